// SDL picks one of two blitters for a blended copy onto an RGB888 surface: with no modulation its
// per-pixel alpha blitter, (s * a >> 8) + (d * (255 - a) >> 8) with a = 0 and a = 255 taken as
// they stand; with any modulation its general one, floor divisions by 255 throughout, source
// colour premultiplied by alpha, and the target's unused top byte cleared.
#include "platform/processor_blend.h"

#include "platform/by255.h"
#include "platform/processor_fault.h"

#include <algorithm>

namespace {

// The alpha byte, the top 8 of a pixel's 32 bits.
constexpr tPixel kAlpha = 0xFF000000u;

inline tPixel byteOf(tPixel p, int shift) { return (p >> shift) & 255; }

// One pixel without modulation. Alpha 0 keeps the target whole and 255 takes the source whole, top
// byte included; the vector steps reproduce these two cases with masks.
tPixel pixelAlphaBlend(tPixel d, tPixel s) {
  const tPixel a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  tPixel out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // The top byte weighs the source's alpha by 255 rather than by itself, so it ends as (a * 255
    // >> 8) + (d * (255 - a) >> 8).
    const tPixel weight = shift == 24 ? 255 : a;
    // Example a = 128, source 200, target 100: (200 * 128 >> 8) = 100 plus (100 * 127 >> 8) = 49
    // gives 149. The two terms together stay at most 254, so no byte carries into the next.
    out |= (((byteOf(s, shift) * weight) >> 8) + ((byteOf(d, shift) * (255 - a)) >> 8)) << shift;
  }
  return out;
}

tPixel modulatedBlend(tPixel d, tPixel s, tBlendModulation mod) {
  // Alpha is modulated first, and that modulated alpha then weighs each modulated colour; unlike
  // pixelAlphaBlend there is no shortcut for alpha 0 or 255.
  const tPixel a = By255(byteOf(s, 24) * mod.alpha);
  const tPixel r = By255(By255(byteOf(s, 16) * mod.red) * a), g = By255(By255(byteOf(s, 8) * mod.green) * a),
               b = By255(By255(byteOf(s, 0) * mod.blue) * a);
  // Nothing is shifted to 24, so the target's top byte comes out zero.
  return (r + By255((255 - a) * byteOf(d, 16))) << 16 | (g + By255((255 - a) * byteOf(d, 8))) << 8 |
         (b + By255((255 - a) * byteOf(d, 0)));
}

#if defined(__SSE2__)
// Two pixels' alpha in all four 16-bit lanes each.
inline __m128i alphaLanes(__m128i twoPixels) {
  // A pixel unpacked to 16-bit lanes fills four of them as blue, green, red, alpha; lane 3 of each
  // half is copied into all four.
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(twoPixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i pixelAlphaTwo(__m128i s, __m128i d) {
  const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255);
  const __m128i a = alphaLanes(s);
  // OR with 255 makes the alpha lane's weight 255 (a never exceeds 255), as the scalar top byte;
  // the colour lanes keep a.
  const __m128i sourceWeight = _mm_or_si128(a, alphaLane);
  // For a from 0 to 255, XOR with 255 is 255 - a.
  const __m128i targetWeight = _mm_xor_si128(a, _mm_set1_epi16(255));
  // Products reach 255 * 255 = 65025, past a signed 16-bit lane, so mullo's low 16 bits are read
  // unsigned and the shift is logical.
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, sourceWeight), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, targetWeight), 8));
}

// Blends whole groups of four and returns how many pixels it did, a multiple of four; the rest is
// left to the caller, so a count under four gives 0.
int pixelAlphaFours(tPixel* to, const tPixel* from, int count) {
  const __m128i zero = _mm_setzero_si128(), alphaMask = _mm_set1_epi32(int(kAlpha));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    __m128i* target = reinterpret_cast<__m128i*>(to + x);
    const __m128i d = _mm_loadu_si128(target);
    // Unpacking against zero widens the first two and the last two pixels' bytes to 16 bits; each
    // sum is at most 254, so packing back never saturates.
    const __m128i blended =
        _mm_packus_epi16(pixelAlphaTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                         pixelAlphaTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
    const __m128i a = _mm_and_si128(s, alphaMask);
    // Masks for alpha 0 and 255, where the shift formula would give d * 255 >> 8 or s * 255 >> 8
    // instead of the scalar step's unchanged target or source; those pixels take d or s whole.
    const __m128i clear = _mm_cmpeq_epi32(a, zero), solid = _mm_cmpeq_epi32(a, alphaMask);
    const __m128i mixed = _mm_andnot_si128(_mm_or_si128(clear, solid), blended);
    _mm_storeu_si128(target, _mm_or_si128(mixed, _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(solid, s))));
  }
  return x;
}

inline __m128i modulatedTwo(__m128i s, __m128i d, __m128i mod) {
  const __m128i modulated = By255(_mm_mullo_epi16(s, mod));
  const __m128i a = alphaLanes(modulated);
  // The alpha lane is multiplied here too, but the colour mask drops its result.
  const __m128i premultiplied = By255(_mm_mullo_epi16(modulated, a));
  const __m128i kept = By255(_mm_mullo_epi16(d, _mm_xor_si128(a, _mm_set1_epi16(255))));
  return _mm_add_epi16(premultiplied, kept);
}

int modulatedFours(tPixel* to, const tPixel* from, int count, tBlendModulation m) {
  const __m128i zero = _mm_setzero_si128(), colourMask = _mm_set1_epi32(int(~kAlpha));
  // Lane order blue, green, red, alpha follows a pixel's bytes in memory, lowest first, as byteOf
  // reads them at shifts 0, 8, 16 and 24.
  const __m128i mod = _mm_setr_epi16(m.blue, m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha);
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    __m128i* target = reinterpret_cast<__m128i*>(to + x);
    const __m128i d = _mm_loadu_si128(target);
    const __m128i blended = _mm_packus_epi16(modulatedTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod),
                                             modulatedTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod));
    // Clearing the top byte matches modulatedBlend, whose result has none.
    _mm_storeu_si128(target, _mm_and_si128(blended, colourMask));
  }
  return x;
}
#else
// Without SSE2 these do no pixels, so every pixel goes through the one-by-one step.
int pixelAlphaFours(tPixel*, const tPixel*, int) { return 0; }
int modulatedFours(tPixel*, const tPixel*, int, tBlendModulation) { return 0; }
#endif
#if defined(__x86_64__) && defined(__GNUC__)
// Eight pixels at a time where the processor has AVX2 (asked once); the same sums as the SSE2 rows.
#define QUARRENDEL_BLEND_AVX2 __attribute__((target("avx2")))
#include <immintrin.h>

// The AVX2 shuffles, unpacks and pack all act within each 128-bit half, so each half runs the SSE2
// sums on its four pixels and every pixel comes back to its place.
QUARRENDEL_BLEND_AVX2 inline __m256i alphaLanesWide(__m256i pixels) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

QUARRENDEL_BLEND_AVX2 inline __m256i pixelAlphaFourWide(__m256i s, __m256i d) {
  const __m256i a = alphaLanesWide(s);
  // 255 in lane 3 of every 64-bit group, the alpha lane, as alphaLane in the SSE2 rows.
  const __m256i sourceWeight = _mm256_or_si256(a, _mm256_set1_epi64x(0x00FF000000000000LL));
  const __m256i targetWeight = _mm256_xor_si256(a, _mm256_set1_epi16(255));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(s, sourceWeight), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d, targetWeight), 8));
}

// Returns a multiple of eight; what is left goes to the four-at-a-time and one-by-one steps.
QUARRENDEL_BLEND_AVX2 int pixelAlphaEights(tPixel* to, const tPixel* from, int count) {
  const __m256i zero = _mm256_setzero_si256(), alphaMask = _mm256_set1_epi32(int(kAlpha));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
    __m256i* target = reinterpret_cast<__m256i*>(to + x);
    const __m256i d = _mm256_loadu_si256(target);
    const __m256i blended =
        _mm256_packus_epi16(pixelAlphaFourWide(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
                            pixelAlphaFourWide(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
    const __m256i a = _mm256_and_si256(s, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(a, zero), solid = _mm256_cmpeq_epi32(a, alphaMask);
    const __m256i mixed = _mm256_andnot_si256(_mm256_or_si256(clear, solid), blended);
    _mm256_storeu_si256(target, _mm256_or_si256(mixed, _mm256_or_si256(_mm256_and_si256(clear, d),
                                                                         _mm256_and_si256(solid, s))));
  }
  return x;
}

QUARRENDEL_BLEND_AVX2 inline __m256i modulatedFourWide(__m256i s, __m256i d, __m256i mod) {
  const __m256i modulated = By255(_mm256_mullo_epi16(s, mod));
  const __m256i a = alphaLanesWide(modulated);
  const __m256i premultiplied = By255(_mm256_mullo_epi16(modulated, a));
  const __m256i kept = By255(_mm256_mullo_epi16(d, _mm256_xor_si256(a, _mm256_set1_epi16(255))));
  return _mm256_add_epi16(premultiplied, kept);
}

QUARRENDEL_BLEND_AVX2 int modulatedEights(tPixel* to, const tPixel* from, int count, tBlendModulation m) {
  const __m256i zero = _mm256_setzero_si256(), colourMask = _mm256_set1_epi32(int(~kAlpha));
  const __m256i mod = _mm256_setr_epi16(m.blue, m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha, m.blue,
                                        m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
    __m256i* target = reinterpret_cast<__m256i*>(to + x);
    const __m256i d = _mm256_loadu_si256(target);
    const __m256i blended =
        _mm256_packus_epi16(modulatedFourWide(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), mod),
                            modulatedFourWide(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), mod));
    _mm256_storeu_si256(target, _mm256_and_si256(blended, colourMask));
  }
  return x;
}

bool hasAvx2() {
  // The function-local static asks the processor only on the first call.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
// Without GCC on x86-64 the eight-at-a-time steps never run.
int pixelAlphaEights(tPixel*, const tPixel*, int) { return 0; }
int modulatedEights(tPixel*, const tPixel*, int, tBlendModulation) { return 0; }
bool hasAvx2() { return false; }
#endif
}  // namespace

// Example, 17 pixels with AVX2: eight-at-a-time does 16, four-at-a-time none of the one left, the
// one-by-one loop the last; without AVX2 four-at-a-time does the 16.
void BlendRowAsSdl(tPixel* to, const tPixel* from, int count, tBlendModulation mod) {
  const bool wide = hasAvx2();
  if (mod.none()) {
    int x = wide ? pixelAlphaEights(to, from, count) : 0;
    x += pixelAlphaFours(to + x, from + x, count - x);
    // Only one-by-one results pass through WithOneByOneFault, given the source alpha, so whatever
    // it changes lands only on pixels that reach this loop.
    for (; x < count; ++x) to[x] = WithOneByOneFault(pixelAlphaBlend(to[x], from[x]), EOneByOneStep::BLEND, from[x] >> 24);
    return;
  }
  int x = wide ? modulatedEights(to, from, count, mod) : 0;
  x += modulatedFours(to + x, from + x, count - x, mod);
  for (; x < count; ++x)
    to[x] = WithOneByOneFault(modulatedBlend(to[x], from[x], mod), EOneByOneStep::BLEND, from[x] >> 24);
}

// Replacing copies each pixel whole, the source's alpha landing in the target's top byte, and
// ignores mod; CopyOnProcessorUnchecked turns down a replacing copy with modulation before
// reaching here.
void CopyRowAsSdl(tPixel* to, const tPixel* from, int count, ECopyBlend blend, tBlendModulation mod) {
  if (blend == ECopyBlend::BLEND)
    BlendRowAsSdl(to, from, count, mod);
  else
    std::copy_n(from, count, to);
}
