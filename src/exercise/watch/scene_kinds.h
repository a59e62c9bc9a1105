#pragma once
// The three families of scenes, as WatchScene draws them for one moment.
#include "exercise/watch/watch_scene.h"

namespace curvata {

struct SceneMoment {
  const SceneRow& row;
  WatchMoment now;
  double run;        // the distance that drives the whole road
  double area;       // the area at the graph's top
  double stop;       // how far along the road the story's own graph stands still first, 0 to 1
  bool rising;       // whether the graph goes up here: the side of the wheel the seat is on
  Color color;
};

inline void Ground(LineArt& art) { art.Line(Role::Scenery, kBlack, {{20, kGroundY}, {380, kGroundY}}); }

// The road, the hill, the slope and the circle, with a speedometer.
void DrawMotion(LineArt& art, const SceneMoment& m);
// The candle, the tree, the castle, the tub, the river, the ferris wheel and the yo-yo.
void DrawLevel(LineArt& art, const SceneMoment& m);
// The square, the fuel and the money.
void DrawQuantity(LineArt& art, const SceneMoment& m);

}  // namespace curvata
