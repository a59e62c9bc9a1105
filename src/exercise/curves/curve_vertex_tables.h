#pragma once
// The fixed polylines the curve shapes are built from, as (across, up) units
// from a base point.
#include <array>

namespace curvata {

struct CurveVertex {
  double across;
  double up;
};

// Climbs 47 units over 68 steps, flat at both ends.
inline constexpr std::array<CurveVertex, 13> kRiseVertices{{
    {0, 0}, {6, 1}, {12, 3}, {18, 6}, {24, 10}, {30, 16}, {36, 25},
    {42, 33}, {48, 38}, {54, 42}, {60, 45}, {66, 47}, {68, 47},
}};

// The mirror image of the rise, with two short level pieces at its start.
inline constexpr std::array<CurveVertex, 14> kFallVertices{{
    {0, 47}, {1, 47}, {2, 47}, {8, 45}, {14, 42}, {20, 38}, {26, 33},
    {32, 25}, {38, 16}, {44, 10}, {50, 6}, {56, 3}, {62, 1}, {68, 0},
}};

// Shape 10's erratic line, in units of 2.87 across and 3.5 up.
inline constexpr std::array<CurveVertex, 37> kErraticVertices{{
    {1, 36},   {2, 34},   {6, 32},   {8, 31},   {10, 32},  {12, 35},  {14, 39},  {18, 41},
    {22, 42},  {26, 44},  {28, 48},  {30, 54},  {36, 55},  {40, 54},  {48, 49},  {58, 44},
    {60, 44},  {63, 49},  {66, 56},  {70, 57},  {76, 53},  {90, 44},  {104, 38}, {106, 38},
    {108, 41}, {110, 44}, {114, 43}, {136, 33}, {138, 33}, {142, 36}, {146, 37}, {148, 35},
    {182, 13}, {186, 12}, {190, 14}, {192, 13}, {198, 7},
}};

}  // namespace curvata
