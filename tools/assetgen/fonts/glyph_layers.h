// Turns one rendered character into the shadow, border and face images of a bitmap font,
// with the metrics that place each image relative to the pen.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/fonts/font_styles.h"
#include "tools/assetgen/fonts/glyph_rasterizer.h"

struct tLayerImage {
  std::vector<std::uint8_t> png;
  int offsetX = 0, offsetY = 0;  // image's top-left relative to the pen at the line top
  int width = 0, height = 0;     // drawn area
  int advance = 0;
};

struct tGlyphLayers {
  tLayerImage shadow, border, face;
};

// The face image starts at the pen (it is drawn there without offset) and is at least one
// line high; ink left of the pen is moved onto it.
tGlyphLayers buildGlyphLayers(const tRasterGlyph& glyph, int lineHeight, const tFontStyle& style);
