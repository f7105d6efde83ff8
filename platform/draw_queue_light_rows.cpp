// The additive rows: SSE2 for four pixels at a time (a stretched row eight at a time with AVX2), the
// same sums one pixel at a time for the rest (and on processors without SSE2). Every product v * w / 255 is floored, as the blitter's are; a
// stretched pixel is (mix0 * (128 - frac) + mix1 * frac) >> 14, as the renderer's linear stretch
// rounds it with SSE2 or NEON.
#include "platform/draw_queue_light_rows.h"

#include "platform/by255.h"
#include "platform/processor_fault.h"

namespace {

inline tPixel lightOf(unsigned red, unsigned green, unsigned blue, unsigned alpha, const tLightModulation& mod) {
  const unsigned a = By255(alpha * mod.alpha);
  const unsigned r = By255(By255(red * mod.red) * a);
  const unsigned g = By255(By255(green * mod.green) * a);
  const unsigned b = By255(By255(blue * mod.blue) * a);
  return r << 16 | g << 8 | b;
}

inline tPixel lightOf(tPixel t, const tLightModulation& mod) {
  return lightOf(pixelRed(t), pixelGreen(t), pixelBlue(t), pixelAlpha(t), mod);
}

constexpr int kStretchShift = 14;

// One channel of a stretched pixel from the mixed rows.
inline unsigned stretchedChannel(const std::uint16_t* mixed, int column, int channel, int frac) {
  return (unsigned(128 - frac) * mixed[column * 4 + channel] + unsigned(frac) * mixed[column * 4 + 4 + channel]) >>
         kStretchShift;
}

inline tPixel stretchedLightOf(const std::uint16_t* mixed, int column, int frac, const tLightModulation& mod) {
  return lightOf(stretchedChannel(mixed, column, 2, frac), stretchedChannel(mixed, column, 1, frac),
                 stretchedChannel(mixed, column, 0, frac), stretchedChannel(mixed, column, 3, frac), mod);
}

inline unsigned saturated(unsigned v) { return v > 255 ? 255 : v; }

inline tPixel addedTo(tPixel to, tPixel add) {
  const unsigned r = saturated(pixelRed(to) + pixelRed(add));
  const unsigned g = saturated(pixelGreen(to) + pixelGreen(add));
  const unsigned b = saturated(pixelBlue(to) + pixelBlue(add));
  return (to & 0xFF000000u) | r << 16 | g << 8 | b;
}

#if defined(__SSE2__)
// Two pixels widened to 16-bit lanes (blue, green, red, alpha each): their light.
inline __m128i lightOfTwo(__m128i pixels, __m128i mod) {
  const __m128i modulated = By255(_mm_mullo_epi16(pixels, mod));
  __m128i alpha = _mm_shufflelo_epi16(modulated, _MM_SHUFFLE(3, 3, 3, 3));
  alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
  return By255(_mm_mullo_epi16(modulated, alpha));
}

inline __m128i modulationOf(const tLightModulation& m) {
  return _mm_setr_epi16(m.blue, m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha);
}

// Four pixels' light (two pairs of widened pixels) added onto `to` with saturation, alpha kept.
inline void addLightOfFour(tPixel* to, __m128i firstTwo, __m128i lastTwo, __m128i mod) {
  const __m128i light =
      _mm_and_si128(_mm_packus_epi16(lightOfTwo(firstTwo, mod), lightOfTwo(lastTwo, mod)), _mm_set1_epi32(0x00FFFFFF));
  __m128i* target = reinterpret_cast<__m128i*>(to);
  _mm_storeu_si128(target, _mm_adds_epu8(_mm_loadu_si128(target), light));
}

int addFours(tPixel* to, const tPixel* from, int count, const tLightModulation& m) {
  const __m128i mod = modulationOf(m);
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    addLightOfFour(to + x, _mm_unpacklo_epi8(source, zero), _mm_unpackhi_epi8(source, zero), mod);
  }
  return x;
}

// One stretched pixel's four channels as 32-bit lanes: the picked column and the next one, their
// channels side by side, each pair weighed in one multiply-add.
inline __m128i stretchedPixel(const std::uint16_t* mixed, int column, int frac) {
  const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + column * 4));
  const __m128i pairs = _mm_unpacklo_epi16(both, _mm_srli_si128(both, 8));
  const __m128i weights = _mm_set1_epi32((128 - frac) | frac << 16);
  return _mm_srli_epi32(_mm_madd_epi16(pairs, weights), kStretchShift);
}

int addStretchedFours(tPixel* to, const std::uint16_t* mixed, int firstColumn, const tStretchPick* picks, int count,
                      const tLightModulation& m) {
  const __m128i mod = modulationOf(m);
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const tStretchPick* p = picks + x;
    const __m128i firstTwo = _mm_packs_epi32(stretchedPixel(mixed, p[0].index - firstColumn, p[0].frac),
                                             stretchedPixel(mixed, p[1].index - firstColumn, p[1].frac));
    const __m128i lastTwo = _mm_packs_epi32(stretchedPixel(mixed, p[2].index - firstColumn, p[2].frac),
                                            stretchedPixel(mixed, p[3].index - firstColumn, p[3].frac));
    addLightOfFour(to + x, firstTwo, lastTwo, mod);
  }
  return x;
}

int mixFours(std::uint16_t* mixed, const tPixel* row0, const tPixel* row1, int count, int frac) {
  const __m128i weight0 = _mm_set1_epi16(short(128 - frac)), weight1 = _mm_set1_epi16(short(frac));
  const __m128i zero = _mm_setzero_si128();
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row0 + x));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1 + x));
    const __m128i low = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(a, zero), weight0),
                                      _mm_mullo_epi16(_mm_unpacklo_epi8(b, zero), weight1));
    const __m128i high = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(a, zero), weight0),
                                       _mm_mullo_epi16(_mm_unpackhi_epi8(b, zero), weight1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + x * 4), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + x * 4 + 8), high);
  }
  return x;
}
#else
int addFours(tPixel*, const tPixel*, int, const tLightModulation&) { return 0; }
int addStretchedFours(tPixel*, const std::uint16_t*, int, const tStretchPick*, int, const tLightModulation&) {
  return 0;
}
int mixFours(std::uint16_t*, const tPixel*, const tPixel*, int, int) { return 0; }
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// Eight stretched pixels at a time where the processor has AVX2 (asked once): two pixels share a
// register, each in its own half, through the same sums as the SSE2 rows.
#define QUARRENDEL_LIGHT_AVX2 __attribute__((target("avx2")))
#include <immintrin.h>

// Four pixels widened to 16-bit lanes (in any order): their light.
QUARRENDEL_LIGHT_AVX2 inline __m256i lightOfFour(__m256i pixels, __m256i mod) {
  const __m256i modulated = By255(_mm256_mullo_epi16(pixels, mod));
  const __m256i alpha =
      _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(modulated, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  return By255(_mm256_mullo_epi16(modulated, alpha));
}

// Pixels k (low half) and k + 1 (high half) stretched: four 32-bit channels each.
QUARRENDEL_LIGHT_AVX2 inline __m256i stretchedPair(const std::uint16_t* mixed, int firstColumn, const tStretchPick* p) {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + (p[0].index - firstColumn) * 4));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + (p[1].index - firstColumn) * 4));
  const __m256i both = _mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1);
  const __m256i pairs = _mm256_unpacklo_epi16(both, _mm256_srli_si256(both, 8));
  const __m256i weights = _mm256_inserti128_si256(_mm256_set1_epi32((128 - p[0].frac) | p[0].frac << 16),
                                                  _mm_set1_epi32((128 - p[1].frac) | p[1].frac << 16), 1);
  return _mm256_srli_epi32(_mm256_madd_epi16(pairs, weights), kStretchShift);
}

QUARRENDEL_LIGHT_AVX2 int addStretchedEights(tPixel* to, const std::uint16_t* mixed, int firstColumn,
                                             const tStretchPick* picks, int count, const tLightModulation& m) {
  const __m256i mod = _mm256_setr_epi16(m.blue, m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha, m.blue,
                                        m.green, m.red, m.alpha, m.blue, m.green, m.red, m.alpha);
  // The packs leave pixels 0, 2, 4, 6 in the low half and 1, 3, 5, 7 in the high one.
  const __m256i inOrder = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
  const __m256i colour = _mm256_set1_epi32(0x00FFFFFF);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const tStretchPick* p = picks + x;
    const __m256i first = _mm256_packs_epi32(stretchedPair(mixed, firstColumn, p), stretchedPair(mixed, firstColumn, p + 2));
    const __m256i last =
        _mm256_packs_epi32(stretchedPair(mixed, firstColumn, p + 4), stretchedPair(mixed, firstColumn, p + 6));
    const __m256i light = _mm256_permutevar8x32_epi32(
        _mm256_packus_epi16(lightOfFour(first, mod), lightOfFour(last, mod)), inOrder);
    __m256i* target = reinterpret_cast<__m256i*>(to + x);
    _mm256_storeu_si256(target, _mm256_adds_epu8(_mm256_loadu_si256(target), _mm256_and_si256(light, colour)));
  }
  return x;
}

bool lightRowsHaveAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#else
int addStretchedEights(tPixel*, const std::uint16_t*, int, const tStretchPick*, int, const tLightModulation&) {
  return 0;
}
bool lightRowsHaveAvx2() { return false; }
#endif

}  // namespace

void AddLightRow(tPixel* to, const tPixel* from, int count, tLightModulation mod) {
  for (int x = addFours(to, from, count, mod); x < count; ++x) {
    const tPixel add = WithOneByOneFault(lightOf(from[x], mod), EOneByOneStep::LIGHT, pixelAlpha(from[x]));
    if (add) to[x] = addedTo(to[x], add);
  }
}

void MixSourceRows(std::uint16_t* mixed, const tPixel* row0, const tPixel* row1, int count, int frac) {
  for (int x = mixFours(mixed, row0, row1, count, frac); x < count; ++x)
    for (int channel = 0; channel < 4; ++channel) {
      const unsigned shift = 8 * unsigned(channel);
      mixed[x * 4 + channel] =
          std::uint16_t(((row0[x] >> shift) & 255) * unsigned(128 - frac) + ((row1[x] >> shift) & 255) * unsigned(frac));
    }
}

void AddStretchedLightRow(tPixel* to, const std::uint16_t* mixed, int firstColumn, const tStretchPick* picks,
                          int count, tLightModulation mod) {
  int x = lightRowsHaveAvx2() ? addStretchedEights(to, mixed, firstColumn, picks, count, mod) : 0;
  x += addStretchedFours(to + x, mixed, firstColumn, picks + x, count - x, mod);
  for (; x < count; ++x) {
    const int column = picks[x].index - firstColumn;
    const tPixel add = WithOneByOneFault(stretchedLightOf(mixed, column, picks[x].frac, mod),
                                         EOneByOneStep::STRETCHED_LIGHT, stretchedChannel(mixed, column, 3, picks[x].frac));
    if (add) to[x] = addedTo(to[x], add);
  }
}
