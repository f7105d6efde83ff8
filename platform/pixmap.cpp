/*
 * Bounds-checked pixel access and copying for row-major pixmaps, where pixel (x, y) sits at index
 * y * width + x. Windows and key-colour masks give new pixmaps and leave the source unchanged.
 */
#include "platform/pixmap.h"

#include <algorithm>

// Negative sizes become 0, giving an empty pixmap with no pixels.
TPixmap::TPixmap(int width, int height, tPixel fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill) {}

tPixel TPixmap::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[std::size_t(y) * width_ + x];
}

void TPixmap::WritePixel(int x, int y, tPixel p) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[std::size_t(y) * width_ + x] = p;
}

TPixmap TPixmap::MaskedCopy(int keyRed, int keyGreen, int keyBlue) const {
  TPixmap out = *this;
  const tPixel key = makePixel(0, keyRed, keyGreen, keyBlue) & 0x00FFFFFFu;
  for (tPixel& p : out.pixels_) {
    // Matching pixels keep their RGB and lose only alpha: with key (255, 0, 255), 0xFFFF00FF
    // becomes 0x00FF00FF. Others are unchanged.
    if ((p & 0x00FFFFFFu) == key) p &= 0x00FFFFFFu;
  }
  return out;
}

TPixmap TPixmap::Window(int x, int y, int w, int h) const {
  // On an 8 x 8 pixmap, Window(-5, 0, 10, 4) clips to x 0..5, giving 5 x 4.
  int x0 = std::clamp(x, 0, width_), y0 = std::clamp(y, 0, height_);
  int x1 = std::clamp(x + w, 0, width_), y1 = std::clamp(y + h, 0, height_);
  TPixmap out(x1 - x0, y1 - y0);
  // Whole rows at a time: strips of many frames are cut this way while the game starts.
  for (int yy = y0; yy < y1; ++yy)
    std::copy_n(pixels_.begin() + std::ptrdiff_t(std::size_t(yy) * width_ + x0), x1 - x0,
                out.pixels_.begin() + std::ptrdiff_t(std::size_t(yy - y0) * out.width_));
  return out;
}
