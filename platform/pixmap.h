// CPU-side 32-bit ARGB pictures: what images keep for hit tests and what pixel routines work on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// One pixel as 0xAARRGGBB.
using tPixel = std::uint32_t;

constexpr std::uint8_t pixelAlpha(tPixel p) { return std::uint8_t(p >> 24); }
constexpr std::uint8_t pixelRed(tPixel p) { return std::uint8_t(p >> 16); }
constexpr std::uint8_t pixelGreen(tPixel p) { return std::uint8_t(p >> 8); }
constexpr std::uint8_t pixelBlue(tPixel p) { return std::uint8_t(p); }
constexpr tPixel makePixel(int a, int r, int g, int b) {
  return (tPixel(a & 255) << 24) | (tPixel(r & 255) << 16) | (tPixel(g & 255) << 8) | tPixel(b & 255);
}

class TPixmap {
 public:
  TPixmap() = default;
  TPixmap(int width, int height, tPixel fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }

  // Out-of-range reads give 0 (transparent); out-of-range writes are ignored.
  tPixel ReadPixel(int x, int y) const;
  void WritePixel(int x, int y, tPixel p);

  tPixel* data() { return pixels_.data(); }
  const tPixel* data() const { return pixels_.data(); }

  TPixmap Copy() const { return *this; }
  // A copy in which every pixel whose RGB equals the key colour becomes fully transparent,
  // and every other pixel fully opaque alpha is kept as it is.
  TPixmap MaskedCopy(int keyRed, int keyGreen, int keyBlue) const;
  // The rectangle (x, y, w, h), clipped to the pixmap.
  TPixmap Window(int x, int y, int w, int h) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<tPixel> pixels_;
};

using TPixmapPtr = std::shared_ptr<TPixmap>;

// A copy resized to width x height with bilinear filtering weighted by alpha, so transparent
// pixels lend no colour to their neighbours; empty for a size of 0 or less.
TPixmap ResizePixmap(const TPixmap& source, int width, int height);

// A pixel counts as opaque for every hit test when its alpha is at least this value.
constexpr int OPAQUE_ALPHA_THRESHOLD = 128;
constexpr bool isOpaque(tPixel p) { return pixelAlpha(p) >= OPAQUE_ALPHA_THRESHOLD; }
