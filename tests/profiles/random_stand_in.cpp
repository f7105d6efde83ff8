// Weak stand-ins for the shared generator and the millisecond clock, so these tests link and
// draw reproducibly while the platform's own definitions are absent; real ones replace them.
#include <cstdint>
#include <random>

#include "platform/clock.h"
#include "platform/random.h"

namespace {
std::mt19937& standInGenerator() {
  static std::mt19937 generator(12345);
  return generator;
}
}  // namespace

__attribute__((weak)) void SeedRandom(std::uint32_t seed) { standInGenerator().seed(seed); }

__attribute__((weak)) int RandomInt(int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(standInGenerator());
}

__attribute__((weak)) int GetMillisecs() {
  static int millisecs = 1000;
  return ++millisecs;
}
