// PNG bytes from a canvas, written through libpng with straight (not premultiplied) alpha that
// we compute ourselves, so that the colour of faint edge pixels is under our control.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/art/art_canvas.h"

namespace art {

enum class tBlackPixels {
  // Images the game may load as masked treat pure black as see-through: a visible pixel that
  // would come out as (0, 0, 0), usually the faint rim of a dark shape, is written as (1, 1, 1).
  lift,
  keep,
};

std::vector<std::uint8_t> encodePng(const tCanvas& canvas, tBlackPixels black = tBlackPixels::lift);

}  // namespace art
