// Lit windows for the city pictures.
#include "tools/assetgen/art/city_drawing.h"

#include "tools/assetgen/core/palette.h"

namespace art {

// Each place rolls once for light and each lit window twice more, so equal dice state and grid
// give equal windows; four in five are amber.
void drawLitWindows(cairo_t* cr, tSeededDice& dice, const tWindowGrid& grid, double litChance) {
  for (double wy = grid.top; wy < grid.bottom; wy += grid.stepY)
    for (double wx = grid.left; wx < grid.right; wx += grid.stepX) {
      if (!dice.chance(litChance)) continue;
      cairo_rectangle(cr, wx, wy, grid.width, grid.height);
      setColour(cr, dice.chance(0.8) ? palette::kAmber : palette::kPaper, dice.range(0.55, 0.95));
      cairo_fill(cr);
    }
}

}  // namespace art
