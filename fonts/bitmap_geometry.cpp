// Rectangles, points and the glyph placement helpers.
#include "fonts/bitmap_geometry.h"

#include <cmath>

TRectangle MakeRectangle(float x, float y, float width, float height) { return {x, y, width, height}; }

TDrawingPoint MakeDrawingPoint(float x, float y) { return {x, y}; }

TDrawingPoint RotatePointAbout(float angle, const TDrawingPoint& point, const TDrawingPoint& origin) {
  if (angle >= -0.01f && angle <= 0.01f) return point;
  // Only the distance from the origin is kept; the point's own direction is dropped. Example:
  // origin (0, 0), point (10, 0) and angle 90 give about (0, 10).
  const double dx = double(point.X) - origin.X;
  const double dy = double(point.Y) - origin.Y;
  const double distance = std::sqrt(dx * dx + dy * dy);
  const double radians = double(angle) * M_PI / 180.0;
  return {float(origin.X + distance * std::cos(radians)), float(origin.Y + distance * std::sin(radians))};
}

std::int32_t RoundHalfAway(double value) {
  const double sign = value > 0 ? 1.0 : (value < 0 ? -1.0 : 0.0);
  // Zero stays zero; -2.4 becomes trunc(-2.9) = -2.
  return std::int32_t(std::trunc(value + 0.5 * sign));
}
