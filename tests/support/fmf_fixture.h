// Builds small ".fmf" font files byte by byte for tests, independent of the game's loader and
// of the font generator: tiny uncompressed PNGs and glyph records in the file's layout.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixmap.h"

// A PNG of the picture, stored without compression.
std::vector<std::uint8_t> encodeTestPng(const TPixmap& picture);
// A well-formed PNG whose header claims width x height but whose data holds 64 bytes.
std::vector<std::uint8_t> pngClaimingSize(std::uint32_t width, std::uint32_t height);
// A width x height PNG in one colour (0xAARRGGBB).
std::vector<std::uint8_t> solidPng(int width, int height, tPixel colour);

struct tGlyphMetrics {
  std::int32_t offsetX = 0, offsetY = 0, width = 0, height = 0, advance = 0;
};

class tFmfBuilder {
 public:
  // One record: code, layer tag line, an unused int, the image, a line, an unused int, metrics,
  // a line. lineEnd is what ends every line of the record.
  tFmfBuilder& record(std::int32_t code, const std::string& layer, const std::vector<std::uint8_t>& image,
                      const tGlyphMetrics& metrics, const std::string& lineEnd = "\n");
  // Shadow, border and face records, each a solid block of its own colour and the size given.
  tFmfBuilder& glyph(std::int32_t code, const tGlyphMetrics& face, const tGlyphMetrics& border,
                     const tGlyphMetrics& shadow);
  // Cuts the file short by n bytes.
  tFmfBuilder& dropLastBytes(std::size_t n);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void writeInt(std::int32_t v);
  void writeText(const std::string& text);
  std::vector<std::uint8_t> bytes_;
};

// The colours glyph() paints each layer with.
constexpr tPixel FIXTURE_FACE = makePixel(255, 250, 240, 220);
constexpr tPixel FIXTURE_BORDER = makePixel(255, 20, 20, 160);
constexpr tPixel FIXTURE_SHADOW = makePixel(255, 10, 120, 10);
