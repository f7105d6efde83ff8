// Face, border and shadow images of one character.
#include "tools/assetgen/fonts/glyph_layers.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/core/image_output.h"

namespace {

// A glyph counts as blank when no cell has positive coverage, as with a space whose bitmap is
// empty.
bool hasInk(const tCoverageMap& map) {
  return std::any_of(map.alpha.begin(), map.alpha.end(), [](float a) { return a > 0; });
}

// The face's coverage on a canvas whose (0, 0) is the pen at the line top.
tCoverageMap faceCanvas(const tRasterGlyph& glyph, int lineHeight, bool blank) {
  const tCoverageMap& ink = glyph.ink;
  // Ink left of the pen (negative originX) is shifted right to column 0; originX -2 and width 10
  // give left 0 and a 10-pixel-wide canvas.
  const int left = std::max(0, ink.originX);
  // A blank glyph is as wide as its advance, at least one pixel, so a space still takes room;
  // otherwise the canvas ends at the ink's right edge.
  const int width = blank ? std::max(1, glyph.advance) : std::max(1, left + ink.width);
  // At least one line tall, and taller when the ink reaches below lineHeight.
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

// Cairo keeps premultiplied native-endian ARGB.
std::uint32_t premultipliedPixel(const tColour& colour, double alpha) {
  // Each channel is scaled by alpha and then by 255; red 1.0 at alpha 0.5 gives lround(127.5) =
  // 128.
  const auto channel = [alpha](double value) { return std::uint32_t(std::lround(value * alpha * 255.0)); };
  return (std::uint32_t(std::lround(alpha * 255.0)) << 24) | (channel(colour.r) << 16) | (channel(colour.g) << 8) |
         channel(colour.b);
}

tLayerImage toLayerImage(const tCoverageMap& map, const tLayerLook& look, int advance) {
  tSurface surface = makeImageSurface(map.width, map.height);
  // Flushing before writing raw pixels and marking the surface dirty afterwards is the order cairo
  // needs around direct data access.
  cairo_surface_flush(surface.get());
  unsigned char* rows = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < map.height; ++y) {
    // Rows are addressed through the stride, which can be wider than width * 4 bytes.
    auto* row = reinterpret_cast<std::uint32_t*>(rows + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < map.width; ++x) {
      // Opacity scales the coverage, so coverage 0.8 at opacity 0.4 gives alpha 0.32; the clamp
      // keeps alpha within 0 to 1.
      row[x] = premultipliedPixel(look.colour, std::clamp(double(map.at(x, y)) * look.opacity, 0.0, 1.0));
    }
  }
  cairo_surface_mark_dirty(surface.get());
  // The map's origin becomes the image offset, so a moved or trimmed layer keeps its place
  // relative to the pen.
  return {encodePng(surface.get()), map.originX, map.originY, map.width, map.height, advance};
}

}  // namespace

tGlyphLayers buildGlyphLayers(const tRasterGlyph& glyph, int lineHeight, const tFontStyle& style) {
  const bool blank = !hasInk(glyph.ink);
  const tCoverageMap face = faceCanvas(glyph, lineHeight, blank);
  // The border grows out of the face by borderRadius, and the shadow is built from the border
  // rather than the face.
  const tCoverageMap outline = dilated(face, style.borderRadius);
  tCoverageMap shadow = cropped(blurred(outline, style.shadowBlur));
  shadow.originX += style.shadowOffsetX;
  // Shifting the origin only moves where the shadow is placed; its pixels stay the same.
  shadow.originY += style.shadowOffsetY;
  // The face alone keeps its uncropped canvas, and all three layers carry the glyph's advance.
  return {toLayerImage(shadow, style.shadow, glyph.advance), toLayerImage(cropped(outline), style.border, glyph.advance),
          toLayerImage(face, style.face, glyph.advance)};
}
