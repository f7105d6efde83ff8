// The ".fmf" record layout.
#include "tools/assetgen/fonts/fmf_writer.h"

#include <cstring>

// Writes four bytes, low byte first, so 258 (0x102) becomes 02 01 00 00; a negative value goes out
// as its two's-complement bits.
void tFmfWriter::writeInt(std::int32_t value) {
  const auto bits = std::uint32_t(value);
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(std::uint8_t(bits >> shift));
}

// Copies the text without its terminator and ends it with a line feed, so an empty text writes a
// lone line feed.
void tFmfWriter::writeLine(const char* text) {
  bytes_.insert(bytes_.end(), text, text + std::strlen(text));
  bytes_.push_back('\n');
}

// The two unused ints are written as 0 and the two unused lines empty.
void tFmfWriter::writeRecord(std::uint16_t code, const char* layerName, const tLayerImage& image) {
  // The 16-bit code is widened to a 32-bit int, so the record starts with four bytes holding 0 to
  // 65535.
  writeInt(code);
  writeLine(layerName);
  writeInt(0);
  bytes_.insert(bytes_.end(), image.png.begin(), image.png.end());
  writeLine("");
  writeInt(0);
  for (std::int32_t metric : {image.offsetX, image.offsetY, image.width, image.height, image.advance}) writeInt(metric);
  writeLine("");
}

// Each character gets three consecutive records, always in the order shadow, border, face.
void tFmfWriter::addGlyph(std::uint16_t code, const tGlyphLayers& layers) {
  writeRecord(code, "SHADOW", layers.shadow);
  writeRecord(code, "BORDER", layers.border);
  writeRecord(code, "FACE", layers.face);
}
