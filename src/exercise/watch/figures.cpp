/*
 * Turns a figure's kind, position, angle and rolled distance into line art parts. DrawFigure works
 * out the sine and cosine once, keeps them with the position in a Place, and hands that to one
 * drawing function. The drawing functions write their points in small local coordinates, with
 * negative y above the ground, and pass them through the Place before adding them to the art.
 * Parts are painted in the order they are added, so a detail such as a window has to come after
 * the shape it lies on.
 */
#include "exercise/watch/figures.h"

#include <cmath>
#include <vector>

namespace curvata {
namespace {

// A figure's own points, half as big again, moved to where it stands.
constexpr double kFigureScale = 1.5;

struct Place {
  PointF at;
  double cos;
  double sin;

  // Scales first, then turns about the local origin, then moves, so the origin lands exactly on
  // `at` whatever the angle. With y downwards a positive angle turns clockwise. At angle 0 and
  // `at` (100, 250), local (22, -7) becomes (133, 239.5).
  PointF operator()(double x, double y) const {
    x *= kFigureScale;
    y *= kFigureScale;
    return {static_cast<float>(at.x + x * cos - y * sin), static_cast<float>(at.y + x * sin + y * cos)};
  }
  std::vector<PointF> operator()(std::initializer_list<PointF> local) const {
    std::vector<PointF> placed;
    for (const PointF p : local) placed.push_back((*this)(p.x, p.y));
    return placed;
  }
};

// `hub` and `radius` are in local units. The Place scales points only, so a radius handed straight
// to Circle must be multiplied by kFigureScale, or the rim would be smaller than the spoke
// reaches.
void Wheel(LineArt& art, const Place& place, PointF hub, float radius, double rolled, Color color) {
  const PointF center = place(hub.x, hub.y);
  art.Circle(Role::Subject, color, center, static_cast<float>(radius * kFigureScale), false);
  // A spoke shows the wheel turn: a still wheel's spoke stays put.
  const double turn = rolled / (radius * kFigureScale);
  // Distance over the drawn radius is the turn in radians: a radius of 6 is drawn as 9, so 9 units
  // rolled make one radian. The spoke's end goes through the Place, which adds the slope's angle
  // to the turn.
  art.Line(Role::Subject, color, {center, place(hub.x + radius * std::cos(turn), hub.y + radius * std::sin(turn))});
}

void Car(LineArt& art, const Place& p, double rolled, Color color) {
  art.Fill(Role::Subject, color, p({{-22, -7}, {22, -7}, {22, -17}, {9, -18}, {3, -27}, {-13, -27}, {-18, -18}, {-22, -17}}));
  art.Fill(Role::Subject, kWhite, p({{-11, -19}, {-8, -25}, {1, -25}, {5, -19}}));
  // The hub is as far above the ground as the radius is long, so the rim touches local y = 0;
  // change one and the other must follow.
  for (const float x : {-13.f, 13.f}) Wheel(art, p, {x, -6}, 6, rolled, kBlack);
}

void Wagon(LineArt& art, const Place& p, double rolled, Color color) {
  art.Fill(Role::Subject, color, p({{-18, -9}, {16, -9}, {18, -21}, {-20, -21}}));
  art.Line(Role::Subject, kBlack, p({{16, -15}, {30, -30}}));
  for (const float x : {-11.f, 9.f}) Wheel(art, p, {x, -5}, 5, rolled, kBlack);
}

// A person's head, body and arms above a seat at `seat`.
void Rider(LineArt& art, const Place& p, PointF seat, Color color) {
  art.Circle(Role::Subject, color, p(seat.x + 3, seat.y - 26), static_cast<float>(5 * kFigureScale), true);
  art.Line(Role::Subject, color, p({{seat.x, seat.y}, {seat.x + 3, seat.y - 20}, {seat.x + 12, seat.y - 10}}));
}

void Sledder(LineArt& art, const Place& p, Color color) {
  art.Line(Role::Subject, kBlack, p({{-20, -6}, {16, -6}, {22, -12}}));
  art.Line(Role::Subject, kBlack, p({{-12, -6}, {-12, -10}, {12, -10}, {12, -6}}));
  Rider(art, p, {-4, -11}, color);
  art.Line(Role::Subject, color, p({{-4, -11}, {10, -11}, {14, -7}}));
}

void Cyclist(LineArt& art, const Place& p, double rolled, Color color) {
  for (const float x : {-14.f, 14.f}) Wheel(art, p, {x, -9}, 9, rolled, kBlack);
  art.Line(Role::Subject, kBlack, p({{-14, -9}, {-3, -22}, {10, -22}, {14, -9}}));
  art.Line(Role::Subject, kBlack, p({{-3, -22}, {0, -9}, {10, -22}}));
  Rider(art, p, {-3, -24}, color);
}

void Dog(LineArt& art, const Place& p, Color color) {
  art.Fill(Role::Subject, color, p({{-18, -10}, {10, -10}, {12, -20}, {-18, -20}}));
  art.Circle(Role::Subject, color, p(16, -22), static_cast<float>(7 * kFigureScale), true);
  art.Fill(Role::Subject, color, p({{20, -28}, {26, -24}, {22, -20}}));
  art.Line(Role::Subject, color, p({{-18, -18}, {-26, -24}}));
  for (const float x : {-15.f, -8.f, 3.f, 9.f}) art.Line(Role::Subject, color, p({{x, -10}, {x, 0}}));
}

// Centred on its origin instead of standing on it: the body reaches 3 units to either side of
// local y = 0, so `at` is on its middle line.
void Airplane(LineArt& art, const Place& p, Color color) {
  art.Fill(Role::Subject, color, p({{-24, -3}, {18, -3}, {26, 0}, {18, 3}, {-24, 3}}));
  art.Fill(Role::Subject, color, p({{-2, -3}, {-10, -20}, {-4, -20}, {8, -3}}));
  art.Fill(Role::Subject, color, p({{-2, 3}, {-10, 20}, {-4, 20}, {8, 3}}));
  art.Fill(Role::Subject, color, p({{-24, -3}, {-28, -10}, {-22, -10}, {-18, -3}}));
}

void Marble(LineArt& art, const Place& p, double rolled, Color color) {
  constexpr float kRadius = 10;
  art.Circle(Role::Subject, color, p(0, -kRadius), static_cast<float>(kRadius * kFigureScale), true);
  const double turn = rolled / (kRadius * kFigureScale);
  // The mark stops at 0.8 of the radius to stay inside the disc, and is white and added after it
  // to show up.
  art.Line(Role::Subject, kWhite, {p(0, -kRadius), p(kRadius * 0.8 * std::cos(turn), -kRadius + kRadius * 0.8 * std::sin(turn))});
}

}  // namespace

void DrawFigure(LineArt& art, Figure figure, PointF at, double angle, double rolled, Color color) {
  const Place place{at, std::cos(angle), std::sin(angle)};
  switch (figure) {
    case Figure::Car: Car(art, place, rolled, color); break;
    case Figure::Wagon: Wagon(art, place, rolled, color); break;
    case Figure::Sledder: Sledder(art, place, color); break;
    case Figure::Cyclist: Cyclist(art, place, rolled, color); break;
    case Figure::Dog: Dog(art, place, color); break;
    case Figure::Airplane: Airplane(art, place, color); break;
    case Figure::Marble: Marble(art, place, rolled, color); break;
  }
}

}  // namespace curvata
