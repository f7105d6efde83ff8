/*
 * Checks the SFMT generator against a list of reference 64-bit outputs for one seed, read from a
 * data file, and against the first 32-bit words for another seed. It also checks that reseeding
 * restarts the sequence. The shared generator behind SeedRandom feeds RandomInt, RandomDouble and
 * RandomUnit one draw each, in call order. The pure mapping helpers scale a raw 64-bit draw into
 * an integer or double range, with worked cases at both ends of the draw range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"

namespace {

// The published 64-bit reference outputs for seed 4321, in draw order.
constexpr std::uint32_t kReferenceSeed = 4321;
// Skips blank lines and lines starting with '#', and parses every other line as a decimal number
// with stoull. If the file cannot be opened the vector comes back empty, which the callers' size
// assertions then reject.
std::vector<std::uint64_t> referenceDraws() {
  std::ifstream in(std::string(QUARRENDEL_SOURCE_DIR) + "/tests/platform/data/sfmt19937-uint64-seed4321.txt");
  std::vector<std::uint64_t> values;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    values.push_back(std::stoull(line));
  }
  return values;
}

// ASSERT_EQ stops at the first draw that differs, so the message names exactly where the sequences
// part.
TEST(Sfmt, ReproducesThePublished64BitSequence) {
  const std::vector<std::uint64_t> expected = referenceDraws();
  ASSERT_GE(expected.size(), 100u);
  tSFMT gen(kReferenceSeed);
  for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_EQ(gen.next64(), expected[i]) << "draw " << i;
}

TEST(Sfmt, Seed1234GivesThePublished32BitWordsLowWordFirst) {
  // The published 32-bit outputs for seed 1234 start 3440181298 1564997079 1510669302 2930277156;
  // a 64-bit draw joins two consecutive words, the first as the low half.
  tSFMT gen(1234);
  EXPECT_EQ(gen.next64(), (std::uint64_t{1564997079} << 32) | 3440181298U);
  EXPECT_EQ(gen.next64(), (std::uint64_t{2930277156} << 32) | 1510669302U);
}

// Reseeding with the same seed must replay all 700 earlier draws, and one different seed must
// already change the very first draw.
TEST(Sfmt, ReseedingRestartsTheSequenceAfterAnyNumberOfDraws) {
  tSFMT gen(77);
  std::vector<std::uint64_t> first;
  for (int i = 0; i < 700; ++i) first.push_back(gen.next64());  // crosses two state regenerations
  gen.seed32(77);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(gen.next64(), first[i]) << "draw " << i;
  gen.seed32(78);
  EXPECT_NE(gen.next64(), first[0]);
}

// SeedRandom(4321) makes the shared generator start on the reference list, so expected[0] through
// expected[3] are consumed by the four calls below in order.
TEST(Sfmt, SharedGeneratorFollowsSeedRandom) {
  const std::vector<std::uint64_t> expected = referenceDraws();
  ASSERT_GE(expected.size(), 3u);
  SeedRandom(kReferenceSeed);
  EXPECT_EQ(SharedRandomGenerator().next64(), expected[0]);
  // Each mapped draw consumes exactly one 64-bit output.
  EXPECT_EQ(RandomInt(1, 117), 1 + static_cast<int>(std::trunc(static_cast<double>(expected[1]) * 0x1p-64 * 117)));
  // RandomDouble is lo + unit * (hi - lo): here 0.2 plus the unit value times 0.8.
  EXPECT_DOUBLE_EQ(RandomDouble(0.2, 1.0), 0.2 + static_cast<double>(expected[2]) * 0x1p-64 * 0.8);
  EXPECT_DOUBLE_EQ(RandomUnit(), static_cast<double>(expected[3]) * 0x1p-64);
}

// A raw draw, the bounds given to ScaleDrawToInt in the order passed, and the integer it must
// return.
struct IntMappingCase {
  std::uint64_t draw;
  int lo, hi;
  int expected;
};

class ScaleToInt : public ::testing::TestWithParam<IntMappingCase> {};

TEST_P(ScaleToInt, MapsTheDrawIntoTheRange) {
  const IntMappingCase& c = GetParam();
  EXPECT_EQ(ScaleDrawToInt(c.draw, c.lo, c.hi), c.expected)
      << "draw " << c.draw << " range " << c.lo << ".." << c.hi;
}

// kMax is every bit set; kHalf is 2^63, which maps to exactly 0.5.
constexpr std::uint64_t kMax = ~std::uint64_t{0};
constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;

// Worked cases: kHalf in 1..10 gives 1 + trunc(0.5 * 10) = 6, and kHalf in -10..10 gives -10 +
// trunc(0.5 * 21) = 0. Draws just below a boundary (kHalf - 4096, or a quarter less 4096) fall
// into the lower value.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ScaleToInt,
    ::testing::Values(IntMappingCase{0, 1, 117, 1}, IntMappingCase{kHalf, 0, 1, 1},
                      IntMappingCase{kHalf - 4096, 0, 1, 0}, IntMappingCase{kHalf, 1, 10, 6},
                      IntMappingCase{kHalf, -10, 10, 0}, IntMappingCase{kHalf >> 1, 0, 3, 1},
                      IntMappingCase{(kHalf >> 1) - 4096, 0, 3, 0}, IntMappingCase{0, 5, 5, 5},
                      IntMappingCase{kMax, 5, 5, 5},
                      // the largest draws round to 1.0 as doubles: still the top of the range
                      IntMappingCase{kMax, 1, 117, 117}, IntMappingCase{kMax - 100, 0, 1, 1},
                      IntMappingCase{kMax, -2147483647 - 1, 2147483647, 2147483647},
                      IntMappingCase{0, -2147483647 - 1, 2147483647, -2147483647 - 1},
                      // bounds given the wrong way round swap: 1..0 draws 0 or 1
                      IntMappingCase{0, 1, 0, 0}, IntMappingCase{kMax, 1, 0, 1}, IntMappingCase{kHalf, 1, 0, 1},
                      IntMappingCase{0, 0, -1, -1}, IntMappingCase{kMax, 0, -1, 0}));

// Over 200 shared draws, reversed bounds 1..0 must produce both values and nothing else.
TEST(RandomIntRange, ReversedBoundsDrawBothValues) {
  SeedRandom(5);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomInt(1, 0));
  EXPECT_EQ(seen, (std::set<int>{0, 1}));
}

// All 2000 draws stay within 3..8, and all six values must appear.
TEST(RandomIntRange, StaysInRangeAndReachesBothEnds) {
  SeedRandom(99);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = RandomInt(3, 8);
    ASSERT_GE(v, 3);
    ASSERT_LE(v, 8);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

// kHalf in -1.0..-0.2 gives -1.0 + 0.5 * 0.8 = -0.6. A draw 5000 below the top still maps under
// 1.0.
TEST(RandomDoubleRange, MapsLinearlyFromTheDraw) {
  EXPECT_DOUBLE_EQ(ScaleDrawToDouble(0, 0.2, 1.0), 0.2);
  EXPECT_DOUBLE_EQ(ScaleDrawToDouble(kHalf, 0.0, 360.0), 180.0);
  EXPECT_DOUBLE_EQ(ScaleDrawToDouble(kHalf, -1.0, -0.2), -0.6);
  EXPECT_LT(DrawToUnit(kMax - 5000), 1.0);
  EXPECT_DOUBLE_EQ(DrawToUnit(kHalf), 0.5);
}

}  // namespace
