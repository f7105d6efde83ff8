// An independent replay of the game's generator for tests that pin random-draw orders: the
// same seeded SFMT stream, with the unit, whole-number and real mappings written out here.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/random.h"

class tDrawReplay {
 public:
  explicit tDrawReplay(std::uint32_t seed) : sfmt_(seed) {}

  double unit() { return double(sfmt_.next64()) / 18446744073709551616.0; }
  // lo + x (hi - lo), x in [0, 1).
  double real(double lo, double hi) { return lo + unit() * (hi - lo); }
  // lo + trunc(x (hi - lo + 1)), clamped to hi when x rounds up.
  int whole(int lo, int hi) {
    const int v = lo + int(std::trunc(unit() * double(hi - lo + 1)));
    return v > hi ? hi : v;
  }

 private:
  tSFMT sfmt_;
};
