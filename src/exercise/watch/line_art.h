#pragma once
// A watched scene as plain line art: a list of lines, outlines and filled shapes in a box of
// fixed units, drawn on any drawing surface. Each part says what it is, so that what a scene
// shows can be measured as well as drawn.
#include <cstdint>
#include <vector>

#include "ui/drawing_surface.h"

namespace curvata {

// A scene's box, in its own units; y grows downwards, as on every surface.
inline constexpr float kSceneWidth = 400;
inline constexpr float kSceneHeight = 300;

// What a part shows.
enum class Role : std::uint8_t {
  Scenery,  // what stays: the ground, the road, the hill, the post, the tub
  Subject,  // what moves: the car, the sledder, the seat, the yo-yo
  Measure,  // what the graph's height is: the candle, the tree, the water, the money
  Dial,     // a speedometer's face
  Needle,   // its needle, at the graph's speed
  Quantity, // what the cursor runs along, where it is not time: the side, the distance, the clock
  Curve,    // the watched graph
  Cursor,   // where the sweep is on the graph
};

struct ArtPart {
  Role role;
  bool filled;  // a filled shape; otherwise a line through the points
  Color color;
  std::vector<PointF> points;
};

struct LineArt {
  std::vector<ArtPart> parts;

  void Line(Role role, Color color, std::vector<PointF> points);
  void Fill(Role role, Color color, std::vector<PointF> corners);
  // A box by its corner (left, top) and size.
  void Box(Role role, Color color, PointF corner, PointF size, bool filled);
  void Circle(Role role, Color color, PointF center, float radius, bool filled);
  // Every part of `role`, in the order drawn.
  std::vector<const ArtPart*> PartsOf(Role role) const;
};

// The point at `angle` (radians, clockwise from the right, as y grows downwards) on a circle.
PointF OnCircle(PointF center, double radius, double angle);
// The corners of a circle, enough of them to look round at three times the box's size.
std::vector<PointF> CircleCorners(PointF center, float radius);

// Draws the art on a surface whose drawing units are the art's units.
void DrawArt(const LineArt& art, DrawingSurface& surface);

}  // namespace curvata
