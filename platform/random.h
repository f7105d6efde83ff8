// The game's only random source: SFMT-19937 with 64-bit draws, reseedable for reproducible
// characters and scene placement.
#pragma once

#include <array>
#include <cstdint>

class tSFMT {
 public:
  static constexpr int N64 = 312;  // 64-bit words in the state
  explicit tSFMT(std::uint32_t seed = 0) { seed32(seed); }
  void seed32(std::uint32_t seed);
  std::uint64_t next64();

 private:
  void regenerate();
  alignas(16) std::array<std::uint32_t, N64 * 2> state_{};
  int index_ = N64;
};

void SeedRandom(std::uint32_t seed);
// One 64-bit output scaled by 2^-64: [0, 1).
double RandomUnit();
// lo + trunc(x * (hi - lo + 1)), never above hi even when x rounds up. With hi below lo the
// bounds swap: a range such as 1..n/2 for n = 1 draws 0 or 1.
int RandomInt(int lo, int hi);
// lo + x * (hi - lo).
double RandomDouble(double lo, double hi);
tSFMT& SharedRandomGenerator();

// The mappings above applied to one given draw.
double DrawToUnit(std::uint64_t draw);
int ScaleDrawToInt(std::uint64_t draw, int lo, int hi);
double ScaleDrawToDouble(std::uint64_t draw, double lo, double hi);
