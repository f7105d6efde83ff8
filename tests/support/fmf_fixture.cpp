// Small font files for tests: uncompressed PNGs and glyph records.
#include "support/fmf_fixture.h"

#include <array>

namespace {

// Standard CRC-32 with the reflected polynomial and all-ones start and final xor, over data from
// index from to the end. The table is built once, on the first call.
std::uint32_t crc32Of(const std::vector<std::uint8_t>& data, std::size_t from) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < data.size(); ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Most significant byte first, the order PNG lengths and CRCs and the zlib checksum use.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
  putBigEndian(png, std::uint32_t(data.size()));
  // The chunk CRC covers type and data but not the length field, so it starts here.
  const std::size_t typeStart = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  putBigEndian(png, crc32Of(png, typeStart));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
  // 0x78 selects deflate with a 32K window, and 0x7801 is 31 × 991, so the header check passes.
  std::vector<std::uint8_t> out = {0x78, 0x01};
  std::size_t pos = 0;
  // A do-while, so empty input still yields one final stored block of length 0. Each block holds
  // at most 65535 bytes, and its first byte is 1 only on the last.
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
    const bool last = pos + n == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(std::uint8_t(n)), out.push_back(std::uint8_t(n >> 8));
    // LEN, then its ones' complement NLEN, both low byte first, as stored deflate blocks require.
    out.push_back(std::uint8_t(~n)), out.push_back(std::uint8_t(~n >> 8));
    out.insert(out.end(), raw.begin() + std::ptrdiff_t(pos), raw.begin() + std::ptrdiff_t(pos + n));
    pos += n;
  } while (pos < raw.size());
  // Adler-32 of the uncompressed bytes (sums modulo 65521), written big-endian after the blocks.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  putBigEndian(out, (b << 16) | a);
  return out;
}

}  // namespace

// Writes the signature, an IHDR, one IDAT and an empty IEND. Each row is a 0 filter byte followed
// by RGBA bytes, so a 2×1 picture gives 9 raw bytes.
std::vector<std::uint8_t> encodeTestPng(const TPixmap& picture) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  putBigEndian(header, std::uint32_t(picture.width()));
  putBigEndian(header, std::uint32_t(picture.height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  putChunk(png, "IHDR", header);
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < picture.height(); ++y) {
    raw.push_back(0);  // no row filter
    for (int x = 0; x < picture.width(); ++x) {
      const tPixel p = picture.ReadPixel(x, y);
      raw.insert(raw.end(), {pixelRed(p), pixelGreen(p), pixelBlue(p), pixelAlpha(p)});
    }
  }
  putChunk(png, "IDAT", storedZlib(raw));
  putChunk(png, "IEND", {});
  return png;
}

// A row of width w takes 1 + 4w bytes, which is odd, so 64 data bytes match only width 0. Any
// non-empty claimed size therefore disagrees with the data.
std::vector<std::uint8_t> pngClaimingSize(std::uint32_t width, std::uint32_t height) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  putBigEndian(header, width);
  putBigEndian(header, height);
  header.insert(header.end(), {8, 6, 0, 0, 0});
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", storedZlib(std::vector<std::uint8_t>(64, 0)));
  putChunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> solidPng(int width, int height, tPixel colour) {
  return encodeTestPng(TPixmap(width, height, colour));
}

// Font-file ints are written low byte first, unlike the big-endian PNG fields.
void tFmfBuilder::writeInt(std::int32_t v) {
  for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(std::uint8_t(std::uint32_t(v) >> shift));
}

void tFmfBuilder::writeText(const std::string& text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

tFmfBuilder& tFmfBuilder::record(std::int32_t code, const std::string& layer, const std::vector<std::uint8_t>& image,
                                 const tGlyphMetrics& m, const std::string& lineEnd) {
  writeInt(code);
  writeText(layer + lineEnd);
  writeInt(-7);  // unused; any value
  bytes_.insert(bytes_.end(), image.begin(), image.end());
  writeText("ignored" + lineEnd);
  writeInt(12345);  // unused
  // The five metrics follow in this fixed order, each a little-endian 32-bit int.
  for (std::int32_t v : {m.offsetX, m.offsetY, m.width, m.height, m.advance}) writeInt(v);
  writeText(lineEnd);
  return *this;
}

// Records are written shadow, border, face; the face call's result is returned for chaining.
tFmfBuilder& tFmfBuilder::glyph(std::int32_t code, const tGlyphMetrics& face, const tGlyphMetrics& border,
                                const tGlyphMetrics& shadow) {
  record(code, "SHADOW", solidPng(shadow.width, shadow.height, FIXTURE_SHADOW), shadow);
  record(code, "BORDER", solidPng(border.width, border.height, FIXTURE_BORDER), border);
  return record(code, "FACE", solidPng(face.width, face.height, FIXTURE_FACE), face);
}

tFmfBuilder& tFmfBuilder::dropLastBytes(std::size_t n) {
  // n is clamped to the buffer size, so dropping more bytes than exist empties the file instead of
  // running past its start.
  bytes_.erase(bytes_.end() - std::ptrdiff_t(std::min(n, bytes_.size())), bytes_.end());
  return *this;
}
