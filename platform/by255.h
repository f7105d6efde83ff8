// floor(x / 255) without dividing, as SDL's blitters round their products: for one value, for
// eight 16-bit lanes at once where the processor has SSE2, and for sixteen in functions built for
// AVX2. Only platform/ includes this header.
#pragma once

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Exact for 0 <= x <= 255 * 255.
constexpr unsigned By255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

#if defined(__SSE2__)
inline __m128i By255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

__attribute__((target("avx2"))) inline __m256i By255(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}
#endif
