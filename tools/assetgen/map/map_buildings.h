// The map's buildings: one at every map spot (headquarters with its blue lamp), a house under
// every chimney, and streets of other houses and trees filling the blocks that are left free.
#pragma once

#include <cairo.h>

namespace mapart {

void drawBuildings(cairo_t* cr);

}  // namespace mapart
