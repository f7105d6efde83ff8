// Angles in degrees as the map's camera and edge pointers use them; the arc tangent takes both
// coordinates, so a target straight above or to the left gets its true direction.
#pragma once

#include <cmath>
#include <numbers>

inline double degreesToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }
inline double directionDegrees(double dy, double dx) { return std::atan2(dy, dx) * 180.0 / std::numbers::pi; }
inline double cosDegrees(double degrees) { return std::cos(degreesToRadians(degrees)); }
inline double sinDegrees(double degrees) { return std::sin(degreesToRadians(degrees)); }
