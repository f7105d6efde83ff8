// What the front end's skyline and the sequences' harbour panorama share: the fixed-seed dice
// that makes every build draw the same city, and the lit windows of a block.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace art {

class tSeededDice {
 public:
  explicit tSeededDice(std::uint32_t seed) : state_(seed) {}
  double unit() {
    state_ = state_ * 1664525u + 1013904223u;
    return double(state_ >> 8) / double(1u << 24);
  }
  double range(double low, double high) { return low + (high - low) * unit(); }
  bool chance(double p) { return unit() < p; }

 private:
  std::uint32_t state_;
};

// Window places start at (left, top) and step across and down while they stay left of right
// and above bottom; each is lit by chance, mostly amber, some paper-white.
struct tWindowGrid {
  double left, top, right, bottom;
  double stepX, stepY;
  double width, height;
};

void drawLitWindows(cairo_t* cr, tSeededDice& dice, const tWindowGrid& grid, double litChance);

}  // namespace art
