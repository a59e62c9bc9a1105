#pragma once
// The stories' subjects in line art, each standing on its base at the origin, facing right.
#include <cstdint>

#include "exercise/watch/line_art.h"

namespace curvata {

enum class Figure : std::uint8_t { Car, Wagon, Sledder, Cyclist, Dog, Airplane, Marble };

// Draws `figure` with its base at `at`, turned by `angle` (radians, y downwards) as on a slope;
// `rolled` turns a rolling figure's marks by the distance it went.
void DrawFigure(LineArt& art, Figure figure, PointF at, double angle, double rolled, Color color);

}  // namespace curvata
