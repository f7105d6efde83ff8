// SFMT-19937 (SIMD-oriented Fast Mersenne Twister), written in plain C++ from the published
// algorithm, and the game's mapping of its 64-bit draws to numbers in a range.
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The state holds 312 64-bit draws, which is 156 blocks of 128 bits or 624 words of 32 bits. Block
// k is words 4k to 4k+3.
constexpr int kBlocks = tSFMT::N64 / 2;  // 128-bit blocks in the state
constexpr int kWords = tSFMT::N64 * 2;   // 32-bit words in the state
// regenerate pairs block i with block i + kPos1, wrapped past the end. The first 156 - 122 = 34
// blocks take a partner not yet rewritten in this pass, and the rest take one already rewritten.
constexpr int kPos1 = 122;
constexpr int kSl1 = 18;
// kSl2 and kSr2 count bytes of a whole-block shift, while kSl1 and kSr1 count bits of a shift
// within each 32-bit word.
constexpr int kSl2 = 1;  // bytes
constexpr int kSr1 = 11;
constexpr int kSr2 = 1;  // bytes
constexpr std::uint32_t kMask[4] = {0xdfffffefU, 0xddfecb7fU, 0xbffaffffU, 0xbffffff6U};
constexpr std::uint32_t kParity[4] = {0x00000001U, 0x00000000U, 0x00000000U, 0x13c9e684U};

void splitBlock(const std::uint32_t* in, std::uint64_t& high, std::uint64_t& low) {
  high = (static_cast<std::uint64_t>(in[3]) << 32) | in[2];
  low = (static_cast<std::uint64_t>(in[1]) << 32) | in[0];
}

void joinBlock(std::uint32_t* out, std::uint64_t high, std::uint64_t low) {
  out[0] = static_cast<std::uint32_t>(low);
  out[1] = static_cast<std::uint32_t>(low >> 32);
  out[2] = static_cast<std::uint32_t>(high);
  out[3] = static_cast<std::uint32_t>(high >> 32);
}

// The 128-bit block shifted right by whole bytes, as one little-endian number.
void shiftRight128(std::uint32_t* out, const std::uint32_t* in, int bytes) {
  std::uint64_t high, low;
  splitBlock(in, high, low);
  // bytes must lie in 1..7, because 0 or 8 would shift a 64-bit half by 64 bits, which C++ leaves
  // undefined. With bytes = 1, low keeps its top 56 bits and gains high's lowest 8 bits at its
  // top.
  const int bits = bytes * 8;
  joinBlock(out, high >> bits, (low >> bits) | (high << (64 - bits)));
}

void shiftLeft128(std::uint32_t* out, const std::uint32_t* in, int bytes) {
  std::uint64_t high, low;
  splitBlock(in, high, low);
  const int bits = bytes * 8;
  joinBlock(out, (high << bits) | (low >> (64 - bits)), low << bits);
}

// r may be the same block as a, as regenerate passes it: x is taken from a before any word of r is
// written, and r[i] reads only a[i].
void recursion(std::uint32_t* r, const std::uint32_t* a, const std::uint32_t* b, const std::uint32_t* c,
               const std::uint32_t* d) {
  std::uint32_t x[4], y[4];
  shiftLeft128(x, a, kSl2);
  shiftRight128(y, c, kSr2);
  for (int i = 0; i < 4; ++i) r[i] = a[i] ^ x[i] ^ ((b[i] >> kSr1) & kMask[i]) ^ y[i] ^ (d[i] << kSl1);
}

}  // namespace

void tSFMT::seed32(std::uint32_t seed) {
  state_[0] = seed;
  for (int i = 1; i < kWords; ++i) {
    state_[i] = 1812433253U * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
  }
  // Period certification: make sure the state lies on the full-period orbit.
  std::uint32_t inner = 0;
  for (int i = 0; i < 4; ++i) inner ^= state_[i] & kParity[i];
  // The folds by 16, 8, 4, 2 and 1 gather the parity of every masked bit into bit 0. An even
  // parity is made odd by flipping the first bit set in kParity, scanning from word 0 upward.
  for (int shift = 16; shift > 0; shift >>= 1) inner ^= inner >> shift;
  if ((inner & 1) == 0) {
    bool fixed = false;
    for (int i = 0; i < 4 && !fixed; ++i) {
      for (std::uint32_t bit = 1; bit != 0 && !fixed; bit <<= 1) {
        if (bit & kParity[i]) {
          state_[i] ^= bit;
          fixed = true;
        }
      }
    }
  }
  // Setting index_ to N64 makes the next draw regenerate first, so the seeded words themselves are
  // never handed out.
  index_ = N64;
}

void tSFMT::regenerate() {
  std::uint32_t* s = state_.data();
  auto block = [s](int i) { return s + 4 * i; };
  // r1 and r2 start as the last two blocks from before this pass, then trail the two blocks just
  // rewritten, so the state is renewed in place.
  std::uint32_t* r1 = block(kBlocks - 2);
  std::uint32_t* r2 = block(kBlocks - 1);
  for (int i = 0; i < kBlocks; ++i) {
    const int partner = i < kBlocks - kPos1 ? i + kPos1 : i + kPos1 - kBlocks;
    recursion(block(i), block(i), block(partner), r1, r2);
    r1 = r2;
    r2 = block(i);
  }
}

std::uint64_t tSFMT::next64() {
  if (index_ >= N64) {
    regenerate();
    index_ = 0;
  }
  // Word 2k is the low half of draw k and word 2k + 1 its high half.
  const std::uint64_t low = state_[2 * index_];
  const std::uint64_t high = state_[2 * index_ + 1];
  ++index_;
  return low | (high << 32);
}

double DrawToUnit(std::uint64_t draw) { return static_cast<double>(draw) * 0x1p-64; }

int ScaleDrawToInt(std::uint64_t draw, int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // The span is taken in 64 bits, so lo = INT_MIN and hi = INT_MAX give 2^32 without overflow. For
  // 1..6, a draw of half of 2^64 gives trunc(0.5 * 6) = 3, so the result is 4.
  const std::int64_t span = static_cast<std::int64_t>(hi) - lo + 1;
  // A draw within 2^10 of 2^64 rounds to 1.0 as a double and would give hi + 1.
  const std::int64_t offset = static_cast<std::int64_t>(std::trunc(DrawToUnit(draw) * static_cast<double>(span)));
  return static_cast<int>(lo + std::min(offset, span - 1));
}

// There is no swap here: with hi below lo the result runs downward from lo.
double ScaleDrawToDouble(std::uint64_t draw, double lo, double hi) { return lo + DrawToUnit(draw) * (hi - lo); }

tSFMT& SharedRandomGenerator() {
  // Every Random function draws from this one generator, which is built on first use with seed 0
  // until SeedRandom reseeds it.
  static tSFMT generator;
  return generator;
}

void SeedRandom(std::uint32_t seed) { SharedRandomGenerator().seed32(seed); }

double RandomUnit() { return DrawToUnit(SharedRandomGenerator().next64()); }

int RandomInt(int lo, int hi) { return ScaleDrawToInt(SharedRandomGenerator().next64(), lo, hi); }

double RandomDouble(double lo, double hi) { return ScaleDrawToDouble(SharedRandomGenerator().next64(), lo, hi); }
