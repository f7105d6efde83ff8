// Renders characters of a TrueType font with FreeType into coverage maps placed relative to
// the pen at the top of the line.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tools/assetgen/fonts/coverage_map.h"

struct tRasterGlyph {
  tCoverageMap ink;  // origin relative to the pen at the line's top-left
  int advance = 0;   // whole pixels
};

class tGlyphRasterizer {
 public:
  // emboldenPixels thickens every stroke, so hairlines survive strong downscaling.
  tGlyphRasterizer(const std::string& fontPath, int pixelSize, float emboldenPixels);
  ~tGlyphRasterizer();
  tGlyphRasterizer(const tGlyphRasterizer&) = delete;
  tGlyphRasterizer& operator=(const tGlyphRasterizer&) = delete;

  int ascender() const { return ascender_; }
  int lineHeight() const { return lineHeight_; }
  // Nothing when the font has no glyph for the character.
  std::optional<tRasterGlyph> render(char32_t code) const;

 private:
  struct tFreeType;
  std::unique_ptr<tFreeType> freeType_;
  float embolden_ = 0;
  int ascender_ = 0;
  int lineHeight_ = 0;
};
