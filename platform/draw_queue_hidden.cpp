// The overwritten pixels of the back buffer as a bitmap, and the showing parts of a box as cells.
#include "platform/draw_queue_hidden.h"

#include <algorithm>
#include <bit>

namespace {

bool hiddenDrawsLeftOut = true;
tShortcutCounts counts;

// Bits x0 to x1 (exclusive, both within one word) set.
std::uint64_t bitsBetween(int x0, int x1) {
  const int n = x1 - x0;
  const std::uint64_t ones = n >= 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << n) - 1);
  return ones << (x0 & 63);
}

// Calls visit(word index, the bits of pixels x0 to x1 in that word) for each 64-pixel word those
// pixels of a row fall in, in order; stops, returning false, at the first visit that returns false.
template <class tVisit>
bool eachWord(int x0, int x1, tVisit visit) {
  for (int x = x0; x < x1;) {
    const int end = std::min(x1, (x & ~63) + 64);
    if (!visit(x >> 6, bitsBetween(x, end))) return false;
    x = end;
  }
  return true;
}

}  // namespace

void SetDrawingShortcuts(bool on) { hiddenDrawsLeftOut = on; }
bool DrawingShortcuts() { return hiddenDrawsLeftOut; }

tShortcutCounts ShortcutCounts() { return counts; }

void CountShortcut(EShortcut taken) {
  switch (taken) {
    case EShortcut::LEFT_OUT: ++counts.leftOut; break;
    case EShortcut::CUT: ++counts.cut; break;
    case EShortcut::ADDED_UP: ++counts.addedUp; break;
    case EShortcut::COPIED: ++counts.copied; break;
  }
}

void tOverwrittenPixels::reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  wordsPerRow_ = (width_ + 63) / 64;
  bits_.assign(std::size_t(wordsPerRow_) * std::size_t(height_), 0);
}

tPixelBox tOverwrittenPixels::inside(const tPixelBox& box) const {
  if (box.empty()) return {};
  // In 64 bits: a box far outside must not overflow on its way in.
  const long long x0 = std::max<long long>(box.x, 0), y0 = std::max<long long>(box.y, 0);
  const long long x1 = std::min<long long>((long long)box.x + box.w, width_);
  const long long y1 = std::min<long long>((long long)box.y + box.h, height_);
  if (x1 <= x0 || y1 <= y0) return {};
  return tPixelBox{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
}

void tOverwrittenPixels::add(const tPixelBox& box) {
  const tPixelBox b = inside(box);
  if (b.empty()) return;
  for (int y = b.y; y < b.y + b.h; ++y) {
    std::uint64_t* row = bits_.data() + std::size_t(y) * wordsPerRow_;
    eachWord(b.x, b.x + b.w, [&](int word, std::uint64_t bits) { return (row[word] |= bits, true); });
  }
}

void tOverwrittenPixels::addAll() { add(tPixelBox{0, 0, width_, height_}); }

bool tOverwrittenPixels::rowCovered(int y, int x0, int x1) const {
  const std::uint64_t* row = bits_.data() + std::size_t(y) * wordsPerRow_;
  return eachWord(x0, x1, [&](int word, std::uint64_t wanted) { return (row[word] & wanted) == wanted; });
}

// Over a band of rows, each word's bits set in every row (`all`) and in some row (`any`).
void tOverwrittenPixels::bandSummary(int y0, int y1, int firstWord, int lastWord, std::vector<std::uint64_t>& all,
                                     std::vector<std::uint64_t>& any) const {
  const std::size_t words = std::size_t(lastWord - firstWord + 1);
  all.assign(words, ~std::uint64_t(0));
  any.assign(words, 0);
  for (int y = y0; y < y1; ++y) {
    const std::uint64_t* row = bits_.data() + std::size_t(y) * wordsPerRow_ + firstWord;
    for (std::size_t w = 0; w < words; ++w) {
      all[w] &= row[w];
      any[w] |= row[w];
    }
  }
}

// The cells of the box for which wanted(all, any, mask) holds, merged into boxes: all and any
// are the cell's word summed over its rows as bandSummary does, mask its own bits in that word
// (a cell never spans two words).
template <class tWanted>
std::vector<tPixelBox> tOverwrittenPixels::partsWhere(const tPixelBox& box, tWanted wanted) const {
  static_assert(64 % CELL == 0);
  std::vector<tPixelBox> parts;
  const tPixelBox b = inside(box);
  if (b.empty()) return parts;
  const int right = b.x + b.w, bottom = b.y + b.h;
  const int firstWord = b.x >> 6, lastWord = (right - 1) >> 6;
  std::vector<std::uint64_t> all, any;
  auto cellWanted = [&](int x0, int x1) {
    const std::size_t w = std::size_t((x0 >> 6) - firstWord);
    return wanted(all[w], any[w], bitsBetween(x0, x1));
  };
  // Parts of the band above, by index into `parts`, that the next band may lengthen.
  std::vector<std::size_t> open, stillOpen;
  for (int y0 = b.y; y0 < bottom;) {
    const int y1 = std::min(bottom, (y0 / CELL + 1) * CELL);
    bandSummary(y0, y1, firstWord, lastWord, all, any);
    stillOpen.clear();
    for (int x0 = b.x; x0 < right;) {
      int x1 = std::min(right, (x0 / CELL + 1) * CELL);
      if (!cellWanted(x0, x1)) {
        x0 = x1;
        continue;
      }
      const int runStart = x0;
      while (x1 < right) {
        const int next = std::min(right, (x1 / CELL + 1) * CELL);
        if (!cellWanted(x1, next)) break;
        x1 = next;
      }
      const auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
        return parts[i].x == runStart && parts[i].x + parts[i].w == x1 && parts[i].y + parts[i].h == y0;
      });
      if (above != open.end()) {
        parts[*above].h += y1 - y0;
        stillOpen.push_back(*above);
      } else {
        parts.push_back(tPixelBox{runStart, y0, x1 - runStart, y1 - y0});
        stillOpen.push_back(parts.size() - 1);
      }
      x0 = x1;
    }
    open.swap(stillOpen);
    y0 = y1;
  }
  return parts;
}

std::vector<tPixelBox> tOverwrittenPixels::showingParts(const tPixelBox& box) const {
  return partsWhere(box, [](std::uint64_t all, std::uint64_t, std::uint64_t mask) { return (all & mask) != mask; });
}

std::vector<tPixelBox> tOverwrittenPixels::coveredParts(const tPixelBox& box) const {
  std::vector<tPixelBox> parts =
      partsWhere(box, [](std::uint64_t, std::uint64_t any, std::uint64_t mask) { return (any & mask) != 0; });
  for (tPixelBox& part : parts) part = coveredBounds(part);
  return parts;
}

void tOverwrittenPixels::addUncovered(const tPixelBox& box, const tOverwrittenPixels& cover) {
  const tPixelBox b = inside(box);
  if (b.empty() || cover.width_ != width_ || cover.height_ != height_) return;
  for (int y = b.y; y < b.y + b.h; ++y) {
    std::uint64_t* row = bits_.data() + std::size_t(y) * wordsPerRow_;
    const std::uint64_t* covered = cover.bits_.data() + std::size_t(y) * wordsPerRow_;
    eachWord(b.x, b.x + b.w, [&](int word, std::uint64_t bits) { return (row[word] |= bits & ~covered[word], true); });
  }
}

tPixelBox tOverwrittenPixels::coveredBounds(const tPixelBox& box) const {
  int left = box.x + box.w, right = box.x, top = box.y + box.h, bottom = box.y;
  for (int y = box.y; y < box.y + box.h; ++y) {
    const std::uint64_t* row = bits_.data() + std::size_t(y) * wordsPerRow_;
    eachWord(box.x, box.x + box.w, [&](int word, std::uint64_t bits) {
      if (const std::uint64_t set = row[word] & bits) {
        left = std::min(left, word * 64 + std::countr_zero(set));
        right = std::max(right, word * 64 + 64 - std::countl_zero(set));
        top = std::min(top, y);
        bottom = y + 1;
      }
      return true;
    });
  }
  return right > left ? tPixelBox{left, top, right - left, bottom - top} : tPixelBox{};
}

bool tOverwrittenPixels::hidesWhole(const tPixelBox& box) const {
  const tPixelBox b = inside(box);
  if (b.empty()) return true;
  for (int y = b.y; y < b.y + b.h; ++y)
    if (!rowCovered(y, b.x, b.x + b.w)) return false;
  return true;
}
