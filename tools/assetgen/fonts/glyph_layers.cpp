// Face, border and shadow images of one character.
#include "tools/assetgen/fonts/glyph_layers.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/fonts/png_bytes.h"

namespace {

bool hasInk(const tCoverageMap& map) {
  return std::any_of(map.alpha.begin(), map.alpha.end(), [](float a) { return a > 0; });
}

// The face's coverage on a canvas whose (0, 0) is the pen at the line top.
tCoverageMap faceCanvas(const tRasterGlyph& glyph, int lineHeight, bool blank) {
  const tCoverageMap& ink = glyph.ink;
  const int left = std::max(0, ink.originX);
  const int width = blank ? std::max(1, glyph.advance) : std::max(1, left + ink.width);
  const int height = std::max(lineHeight, ink.originY + ink.height);
  tCoverageMap canvas(width, height, 0, 0);
  if (blank) return canvas;
  for (int y = 0; y < ink.height; ++y) {
    const int cy = ink.originY + y;
    if (cy < 0) continue;  // above the line's top: the face cannot reach there
    for (int x = 0; x < ink.width; ++x) canvas.cell(left + x, cy) = ink.at(x, y);
  }
  return canvas;
}

tLayerImage toLayerImage(const tCoverageMap& map, const tLayerLook& look, int advance) {
  std::vector<std::uint32_t> pixels(map.alpha.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const auto alpha = std::uint32_t(std::lround(std::clamp(map.alpha[i] * look.opacity, 0.f, 1.f) * 255.f));
    pixels[i] = (alpha << 24) | (look.colour & 0xFFFFFFu);
  }
  return {encodePng(map.width, map.height, pixels), map.originX, map.originY, map.width, map.height, advance};
}

}  // namespace

tGlyphLayers buildGlyphLayers(const tRasterGlyph& glyph, int lineHeight, const tFontStyle& style) {
  const bool blank = !hasInk(glyph.ink);
  const tCoverageMap face = faceCanvas(glyph, lineHeight, blank);
  const tCoverageMap outline = dilated(face, style.borderRadius);
  tCoverageMap shadow = cropped(blurred(outline, style.shadowBlur));
  shadow.originX += style.shadowOffsetX;
  shadow.originY += style.shadowOffsetY;
  return {toLayerImage(shadow, style.shadow, glyph.advance), toLayerImage(cropped(outline), style.border, glyph.advance),
          toLayerImage(face, style.face, glyph.advance)};
}
