// The award position table: where each award's plaque and its keepsake sit in the headquarters
// office picture (1024 x 768). Headquarters composes its trophy wall from it and the asset
// generator draws the office around the same numbers, so both compile this one file.
#pragma once

#include <array>

namespace awardplaques {

inline constexpr int kAwardCount = 20;

struct tPlace {
  int x, y;
};

// Read in row order: rows 0-19 the top-left corner of plaque i (award bit i), rows 20-39 the
// top-left corner of award i's keepsake, shown only while the award is owned.
extern const std::array<tPlace, 2 * kAwardCount> kAwardPositionRows;

// Out-of-range awards are a caller's bug; they read the first row rather than beyond the table.
tPlace plaquePlace(int award);
tPlace extraPlace(int award);

}  // namespace awardplaques
