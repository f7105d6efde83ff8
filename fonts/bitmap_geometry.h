// Small value types of the bitmap-font module: rectangles and points, and the rotation and
// rounding helpers that place glyphs.
#pragma once

#include <cstdint>

struct TRectangle {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

struct TDrawingPoint {
  float X = 0, Y = 0;
};

TRectangle MakeRectangle(float x, float y, float width, float height);
TDrawingPoint MakeDrawingPoint(float x, float y);

// Places the point at its distance from the origin along the angle (degrees); near-zero angles
// leave it where it is, so unrotated text keeps its exact positions.
TDrawingPoint RotatePointAbout(float angle, const TDrawingPoint& point, const TDrawingPoint& origin);

// Rounds halves away from zero: 2.5 -> 3, -2.5 -> -3.
std::int32_t RoundHalfAway(double value);
