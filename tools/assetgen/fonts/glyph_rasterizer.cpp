// FreeType rendering of single characters.
#include "tools/assetgen/fonts/glyph_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <stdexcept>

// Owns the FreeType library and face, releasing the face before the library it was created from.
struct tGlyphRasterizer::tFreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~tFreeType() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

namespace {

// FreeType metrics are 26.6 fixed point, 64 units per pixel; 1504 is 23.5 pixels, which lround
// makes 24.
int pixelsFrom26Dot6(FT_Pos value) { return int(std::lround(double(value) / 64.0)); }

}  // namespace

tGlyphRasterizer::tGlyphRasterizer(const std::string& fontPath, int pixelSize, float emboldenPixels)
    : freeType_(std::make_unique<tFreeType>()), embolden_(emboldenPixels) {
  // If a later step throws, the already constructed freeType_ is destroyed, which frees whatever
  // was opened.
  if (FT_Init_FreeType(&freeType_->library) != 0) throw std::runtime_error("FreeType could not start");
  if (FT_New_Face(freeType_->library, fontPath.c_str(), 0, &freeType_->face) != 0) {
    throw std::runtime_error("Cannot open the font " + fontPath + " (is its Debian package installed?)");
  }
  if (FT_Set_Pixel_Sizes(freeType_->face, 0, FT_UInt(pixelSize)) != 0) {
    throw std::runtime_error("Cannot size the font " + fontPath);
  }
  const FT_Size_Metrics& metrics = freeType_->face->size->metrics;
  ascender_ = pixelsFrom26Dot6(metrics.ascender);
  // FreeType's descender is negative, so subtracting it adds the depth: ascender 34 and descender
  // -8 give a line height of 42.
  lineHeight_ = ascender_ - pixelsFrom26Dot6(metrics.descender);
}

tGlyphRasterizer::~tGlyphRasterizer() = default;

std::optional<tRasterGlyph> tGlyphRasterizer::render(char32_t code) const {
  FT_Face face = freeType_->face;
  const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
  // Index 0 is FreeType's missing glyph, so a character the font lacks yields no result.
  if (index == 0) return std::nullopt;
  // NO_BITMAP skips embedded bitmaps, so an outline is loaded that can be emboldened and rendered.
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
  FT_GlyphSlot slot = face->glyph;
  if (embolden_ > 0 && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // Strength is given in 26.6 units; 0.8 pixels becomes 51.
    FT_Outline_Embolden(&slot->outline, FT_Pos(embolden_ * 64));
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;

  tRasterGlyph glyph;
  // The advance grows by the rounded emboldening, so 0.8 adds one pixel.
  glyph.advance = pixelsFrom26Dot6(slot->advance.x) + int(std::lround(embolden_));
  const FT_Bitmap& bitmap = slot->bitmap;
  // bitmap_top counts up from the baseline, and the origin counts down from the line top: ascender
  // 34 and bitmap_top 26 give originY 8.
  glyph.ink = tCoverageMap(int(bitmap.width), int(bitmap.rows), slot->bitmap_left, ascender_ - slot->bitmap_top);
  for (int y = 0; y < int(bitmap.rows); ++y)
    for (int x = 0; x < int(bitmap.width); ++x) {
      // Gray levels 0 to 255 become coverage 0 to 1, and rows are stepped by the bitmap's pitch.
      glyph.ink.cell(x, y) = float(bitmap.buffer[std::ptrdiff_t(y) * bitmap.pitch + x]) / 255.f;
    }
  return glyph;
}
