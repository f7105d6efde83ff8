// The additive row: SSE2 for four pixels at a time, the same sums one pixel at a time for the rest
// (and on processors without SSE2). Every product v * w / 255 is floored, as the blitter's are.
#include "platform/draw_queue_light_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// floor(x / 255) for 0 <= x <= 255 * 255, without dividing.
constexpr unsigned by255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

inline tPixel lightOf(tPixel t, const tLightModulation& mod) {
  const unsigned a = by255(pixelAlpha(t) * unsigned(mod.alpha));
  const unsigned r = by255(by255(pixelRed(t) * unsigned(mod.red)) * a);
  const unsigned g = by255(by255(pixelGreen(t) * unsigned(mod.green)) * a);
  const unsigned b = by255(by255(pixelBlue(t) * unsigned(mod.blue)) * a);
  return r << 16 | g << 8 | b;
}

inline unsigned saturated(unsigned v) { return v > 255 ? 255 : v; }

inline tPixel addedTo(tPixel to, tPixel add) {
  const unsigned r = saturated(pixelRed(to) + pixelRed(add));
  const unsigned g = saturated(pixelGreen(to) + pixelGreen(add));
  const unsigned b = saturated(pixelBlue(to) + pixelBlue(add));
  return (to & 0xFF000000u) | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
// by255 on eight 16-bit lanes.
inline __m128i by255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels widened to 16-bit lanes (blue, green, red, alpha each): their light.
inline __m128i lightOfTwo(__m128i pixels, __m128i mod) {
  const __m128i modulated = by255(_mm_mullo_epi16(pixels, mod));
  __m128i alpha = _mm_shufflelo_epi16(modulated, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  return by255(_mm_mullo_epi16(modulated, alpha));
}

int addFours(tPixel* to, const tPixel* from, int count, const tLightModulation& m) {
  const __m128i mod = _mm_setr_epi16(m.blue, m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha);
  const __m128i colourOnly = _mm_set1_epi32(0x00FFFFFF);
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    const __m128i low = lightOfTwo(_mm_unpacklo_epi8(source, zero), mod);
    const __m128i high = lightOfTwo(_mm_unpacklo_epi8(_mm_srli_si128(source, 8), zero), mod);
    const __m128i light = _mm_and_si128(_mm_packus_epi16(low, high), colourOnly);
    __m128i* target = reinterpret_cast<__m128i*>(to + x);
    _mm_storeu_si128(target, _mm_adds_epu8(_mm_loadu_si128(target), light));
  }
  return x;
}
#else
int addFours(tPixel*, const tPixel*, int, const tLightModulation&) { return 0; }
#endif

}  // namespace

void AddLightRow(tPixel* to, const tPixel* from, int count, tLightModulation mod) {
  for (int x = addFours(to, from, count, mod); x < count; ++x) {
    const tPixel add = lightOf(from[x], mod);
    if (add) to[x] = addedTo(to[x], add);
  }
}
