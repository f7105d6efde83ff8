// A small PNG writer: 8-bit RGBA, non-interlaced, a filter chosen per row, zlib at a fixed
// level so that the same picture always gives the same bytes.
#include "tools/assetgen/art/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace art {

namespace {

using tBytes = std::vector<std::uint8_t>;

void putBigEndian32(tBytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void putChunk(tBytes& out, const char type[4], const tBytes& data) {
  putBigEndian32(out, std::uint32_t(data.size()));
  const std::size_t typeStart = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeStart, uInt(out.size() - typeStart));
  putBigEndian32(out, std::uint32_t(crc));
}

// Straight RGBA rows from cairo's premultiplied native-endian ARGB.
std::vector<tBytes> straightRows(const tCanvas& canvas, tBlackPixels black) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  std::vector<tBytes> rows(std::size_t(canvas.height()), tBytes(std::size_t(canvas.width()) * 4));
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* source = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    std::uint8_t* row = rows[std::size_t(y)].data();
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = source[x];
      const unsigned a = p >> 24;
      unsigned rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
      for (unsigned& c : rgb) c = a ? std::min(255u, (c * 255 + a / 2) / a) : 0;
      if (a && black == tBlackPixels::lift && rgb[0] == 0 && rgb[1] == 0 && rgb[2] == 0) rgb[0] = rgb[1] = rgb[2] = 1;
      row[x * 4 + 0] = std::uint8_t(rgb[0]);
      row[x * 4 + 1] = std::uint8_t(rgb[1]);
      row[x * 4 + 2] = std::uint8_t(rgb[2]);
      row[x * 4 + 3] = std::uint8_t(a);
    }
  }
  return rows;
}

std::uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return std::uint8_t(a);
  return std::uint8_t(pb <= pc ? b : c);
}

// The row filtered with the filter (0 to 4) whose output has the smallest sum of magnitudes.
tBytes filteredRow(const tBytes& row, const tBytes* previous) {
  const std::size_t n = row.size();
  tBytes best;
  long bestScore = -1;
  for (std::uint8_t filter = 0; filter <= 4; ++filter) {
    tBytes out(n + 1);
    out[0] = filter;
    long score = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const int left = i >= 4 ? row[i - 4] : 0;
      const int up = previous ? (*previous)[i] : 0;
      const int upLeft = previous && i >= 4 ? (*previous)[i - 4] : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = left;
          break;
        case 2:
          predicted = up;
          break;
        case 3:
          predicted = (left + up) / 2;
          break;
        case 4:
          predicted = paeth(left, up, upLeft);
          break;
        default:
          break;
      }
      out[i + 1] = std::uint8_t(row[i] - predicted);
      score += std::abs(int(std::int8_t(out[i + 1])));
    }
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best.swap(out);
    }
  }
  return best;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const tCanvas& canvas, tBlackPixels black) {
  const std::vector<tBytes> rows = straightRows(canvas, black);
  tBytes raw;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const tBytes filtered = filteredRow(rows[y], y ? &rows[y - 1] : nullptr);
    raw.insert(raw.end(), filtered.begin(), filtered.end());
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  tBytes packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 6) != Z_OK)
    throw std::runtime_error("zlib could not compress a picture");
  packed.resize(packedSize);

  tBytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  tBytes header;
  putBigEndian32(header, std::uint32_t(canvas.width()));
  putBigEndian32(header, std::uint32_t(canvas.height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  putChunk(png, "IHDR", header);
  putChunk(png, "IDAT", packed);
  putChunk(png, "IEND", {});
  return png;
}

}  // namespace art
