// One glyph of one layer (shadow, border or face) of a bitmap font: its image and placement.
#pragma once

#include <cstdint>

#include "platform/binary_io.h"
#include "platform/image.h"

struct TBitMapChar {
  std::int32_t DrawOffsetX = 0;  // image's top-left corner relative to the pen
  std::int32_t DrawOffsetY = 0;
  std::int32_t DrawWidth = 0;    // size of the glyph's drawn area
  std::int32_t DrawHeight = 0;
  std::int32_t Charwidth = 0;    // pen advance after the character
  TImagePtr Image;

  // The five metrics as the font file stores them.
  void LoadDrawRenderingData(tByteReader& reader);
};
