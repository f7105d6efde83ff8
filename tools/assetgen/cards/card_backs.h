// Card backs: one frame design in eight colours, and the locked backs with bold lock badges.
#pragma once

#include <cairo.h>

namespace cardart {

constexpr int kBackColours = 8;
// colour 1 to 8; lockKind 0 (plain) or 1 to 5 (door, fuse, car, money, helicopter).
void paintCardBack(cairo_t* cr, int colour, int lockKind);

}  // namespace cardart
