// Writes ".fmf" bitmap font files: per character and layer a record with the layer's name,
// its PNG image and the five metrics, little-endian, no header.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetgen/fonts/glyph_layers.h"

class tFmfWriter {
 public:
  // Shadow, border and face records of one character code (0 to 65535).
  void addGlyph(std::uint16_t code, const tGlyphLayers& layers);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void writeInt(std::int32_t value);
  void writeLine(const char* text);
  void writeRecord(std::uint16_t code, const char* layerName, const tLayerImage& image);

  std::vector<std::uint8_t> bytes_;
};
