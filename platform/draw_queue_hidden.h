// Which pixels of the back buffer later opaque copies overwrite whatever lay under them, so that
// what an earlier draw would put there can be left out without changing the picture.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

struct tPixelBox {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  long long area() const { return empty() ? 0 : (long long)w * h; }
};

// The pixels both boxes hold (empty when none).
inline tPixelBox BoxIntersection(const tPixelBox& a, const tPixelBox& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return x1 > x0 && y1 > y0 ? tPixelBox{x0, y0, x1 - x0, y1 - y0} : tPixelBox{};
}

// The smallest box holding both (an empty one adds nothing).
inline tPixelBox BoxUnion(const tPixelBox& a, const tPixelBox& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return tPixelBox{x0, y0, x1 - x0, y1 - y0};
}

// One bit per pixel of a width x height buffer; asked about in square cells of CELL pixels.
class tOverwrittenPixels {
 public:
  static constexpr int CELL = 16;

  void reset(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Every pixel of the box (clipped to the buffer) is overwritten.
  void add(const tPixelBox& box);
  void addAll();
  // The parts of the box inside the buffer that still show: disjoint boxes covering every pixel of
  // it that is not overwritten, cut along cells (a cell with one pixel showing goes whole).
  std::vector<tPixelBox> showingParts(const tPixelBox& box) const;
  // The opposite: disjoint boxes holding every overwritten pixel of the box, each found along
  // cells and then shrunk to the overwritten pixels inside it.
  std::vector<tPixelBox> coveredParts(const tPixelBox& box) const;
  // Every pixel of the box that `cover` (of the same size) does not hold is overwritten.
  void addUncovered(const tPixelBox& box, const tOverwrittenPixels& cover);
  // No pixel of the box inside the buffer shows.
  bool hidesWhole(const tPixelBox& box) const;

 private:
  tPixelBox inside(const tPixelBox& box) const;
  // Every pixel of row y from x0 to x1 (exclusive) is overwritten.
  bool rowCovered(int y, int x0, int x1) const;
  void bandSummary(int y0, int y1, int firstWord, int lastWord, std::vector<std::uint64_t>& all,
                   std::vector<std::uint64_t>& any) const;
  // The smallest box holding every overwritten pixel of the box (empty if none).
  tPixelBox coveredBounds(const tPixelBox& box) const;
  template <class tWanted>
  std::vector<tPixelBox> partsWhere(const tPixelBox& box, tWanted wanted) const;

  int width_ = 0, height_ = 0, wordsPerRow_ = 0;
  std::vector<std::uint64_t> bits_;
};

// Hidden draws left out and additive runs added up on the processor, on unless switched off (to
// compare against drawing every command as it stands).
void SetDrawingShortcuts(bool on);
bool DrawingShortcuts();

// Shortcuts taken, counted from the start: draws left out whole, draws cut to their showing
// parts, runs of additive copies added up, 1:1 copies the processor drew itself.
struct tShortcutCounts {
  long long leftOut = 0;
  long long cut = 0;
  long long addedUp = 0;
  long long copied = 0;
  long long total() const { return leftOut + cut + addedUp + copied; }
};
tShortcutCounts ShortcutCounts();
enum class EShortcut { LEFT_OUT, CUT, ADDED_UP, COPIED };
void CountShortcut(EShortcut taken);

// While on, every frame drawn only where it changed is drawn whole once more on the side and the
// two pictures compared, pixel for pixel (slow: for tests that run whole screens).
void SetPartialFrameCheck(bool on);
struct tPartialFrameChecks {
  long long checked = 0;    // frames drawn in parts and compared
  long long differing = 0;  // of those, frames whose picture was not the whole one's
};
tPartialFrameChecks PartialFrameChecks();
