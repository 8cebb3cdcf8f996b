#pragma once

#include <cstddef>

#include "Wektory.h"

// The byte-lane operations the loader's vector loops are written in, once
// for SSE2 (sixteen bytes) and once for AVX2 (thirty-two), under the same
// names, so that a loop is written once and included in both namespaces
// (see ZwyklePytaniaPetla.inc, KrokiUtf8.inc, KrokiCp1250.inc). The AVX2 ones carry
// KWIZOR_CEL_AVX2 and may only run where MoznaAvx2() allows.
//   Wczytaj(p), Zapisz(p, x)     unaligned load and store
//   Bajt(c), Zero()              every lane c, every lane 0
//   Mniejsze(a, b)               a < b as signed bytes: all ones, else zero
//   Rowne(a, b), Oraz, Lub, Xor, Dodaj, Odejmij
//   Maska(x)                     the high bit of each lane, as bits
//   CzyZero(x)                   whether every lane of a compare's result is zero
//   SumaBajtow(x)                the sum of all lanes, as unsigned bytes

namespace kwizor {

#if defined(KWIZOR_SSE2)
namespace wektory_sse2 {

using Wektor = __m128i;
inline constexpr int Szerokosc = 16;
inline Wektor Wczytaj(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void Zapisz(void* p, Wektor x) { _mm_storeu_si128(static_cast<__m128i*>(p), x); }
inline Wektor Bajt(char c) { return _mm_set1_epi8(c); }
inline Wektor Zero() { return _mm_setzero_si128(); }
inline Wektor Mniejsze(Wektor a, Wektor b) { return _mm_cmplt_epi8(a, b); }
inline Wektor Rowne(Wektor a, Wektor b) { return _mm_cmpeq_epi8(a, b); }
inline Wektor Oraz(Wektor a, Wektor b) { return _mm_and_si128(a, b); }
inline Wektor Lub(Wektor a, Wektor b) { return _mm_or_si128(a, b); }
inline Wektor Xor(Wektor a, Wektor b) { return _mm_xor_si128(a, b); }
inline Wektor Dodaj(Wektor a, Wektor b) { return _mm_add_epi8(a, b); }
inline Wektor Odejmij(Wektor a, Wektor b) { return _mm_sub_epi8(a, b); }
inline unsigned Maska(Wektor x) { return static_cast<unsigned>(_mm_movemask_epi8(x)); }
// Compare results are all ones or zero in each lane, so their high bits tell.
inline bool CzyZero(Wektor x) { return _mm_movemask_epi8(x) == 0; }
inline std::size_t SumaBajtow(Wektor x) {
    const __m128i sumy = _mm_sad_epu8(x, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(sumy) + _mm_extract_epi16(sumy, 4));
}

}  // namespace wektory_sse2
#endif

#if defined(KWIZOR_AVX2)
namespace wektory_avx2 {

using Wektor = __m256i;
inline constexpr int Szerokosc = 32;
KWIZOR_CEL_AVX2 inline Wektor Wczytaj(const void* p) { return _mm256_loadu_si256(static_cast<const __m256i*>(p)); }
KWIZOR_CEL_AVX2 inline void Zapisz(void* p, Wektor x) { _mm256_storeu_si256(static_cast<__m256i*>(p), x); }
KWIZOR_CEL_AVX2 inline Wektor Bajt(char c) { return _mm256_set1_epi8(c); }
KWIZOR_CEL_AVX2 inline Wektor Zero() { return _mm256_setzero_si256(); }
KWIZOR_CEL_AVX2 inline Wektor Mniejsze(Wektor a, Wektor b) { return _mm256_cmpgt_epi8(b, a); }
KWIZOR_CEL_AVX2 inline Wektor Rowne(Wektor a, Wektor b) { return _mm256_cmpeq_epi8(a, b); }
KWIZOR_CEL_AVX2 inline Wektor Oraz(Wektor a, Wektor b) { return _mm256_and_si256(a, b); }
KWIZOR_CEL_AVX2 inline Wektor Lub(Wektor a, Wektor b) { return _mm256_or_si256(a, b); }
KWIZOR_CEL_AVX2 inline Wektor Xor(Wektor a, Wektor b) { return _mm256_xor_si256(a, b); }
KWIZOR_CEL_AVX2 inline Wektor Dodaj(Wektor a, Wektor b) { return _mm256_add_epi8(a, b); }
KWIZOR_CEL_AVX2 inline Wektor Odejmij(Wektor a, Wektor b) { return _mm256_sub_epi8(a, b); }
KWIZOR_CEL_AVX2 inline unsigned Maska(Wektor x) { return static_cast<unsigned>(_mm256_movemask_epi8(x)); }
KWIZOR_CEL_AVX2 inline bool CzyZero(Wektor x) { return _mm256_testz_si256(x, x) != 0; }
KWIZOR_CEL_AVX2 inline std::size_t SumaBajtow(Wektor x) {
    const __m256i sumy = _mm256_sad_epu8(x, _mm256_setzero_si256());
    return static_cast<std::size_t>(_mm256_extract_epi64(sumy, 0) + _mm256_extract_epi64(sumy, 1) +
                                    _mm256_extract_epi64(sumy, 2) + _mm256_extract_epi64(sumy, 3));
}
// Each lane of `x` looked up by its low four bits in `tablica` (the same
// sixteen bytes in both halves); a lane from 0x80 up gives 0.
KWIZOR_CEL_AVX2 inline Wektor ZTablicy(Wektor tablica, Wektor x) { return _mm256_shuffle_epi8(tablica, x); }

}  // namespace wektory_avx2
#endif

}  // namespace kwizor
