// Where each pixel of a picture stretched with linear filtering takes its colour from: the
// renderer's own sampling (7-bit fractions, the edges held), so a glow can be stretched and added
// up in one pass over only the pixels that show, with the same pixels as a stretch done first.
#pragma once

#include <vector>

// A target pixel (or row) mixes source `index` with `index + 1`, the latter weighted by `frac`
// out of 128 (0: `index` alone; then `index + 1` is never read past the source's end).
struct tStretchPick {
  int index = 0;
  int frac = 0;
};

// The picks for stretching `sourceSize` pixels across `targetSize` (both 1 to 65535).
std::vector<tStretchPick> LinearStretchPicks(int sourceSize, int targetSize);
