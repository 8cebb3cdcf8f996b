#include "ZwyklePytania.h"

#include <bit>
#include <cstring>

#include "Wektory.h"

namespace kwizor {
namespace {

#if defined(KWIZOR_SSE2)
namespace sse2 {

#define KWIZOR_CEL
constexpr std::size_t Szerokosc = 16;

inline unsigned Maska(const char* p, char znak) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i trafione = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(znak)),
                                          _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\r')),
                                                       _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))));
    return static_cast<unsigned>(_mm_movemask_epi8(trafione));
}
inline unsigned MaskaCudzyslowu(const char* p) { return Maska(p, '"'); }
inline unsigned MaskaPrzecinka(const char* p) { return Maska(p, ','); }

inline void Kopiuj(const char* z, std::size_t n, char* cel) {
    for (std::size_t i = 0; i < n; i += Szerokosc)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel + i), _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i)));
}

#include "ZwyklePytaniaPetla.inc"
#undef KWIZOR_CEL

}  // namespace sse2
#endif

#if defined(KWIZOR_AVX2)
namespace avx2 {

#define KWIZOR_CEL KWIZOR_CEL_AVX2
constexpr std::size_t Szerokosc = 32;

// One table lookup finds all three bytes: each lane's low four bits pick an
// entry, and the byte matches when it equals that entry. The entries not
// looked for hold bytes that no byte with those low bits can equal (a byte
// from 80 up looks up zero, and entry 0 is not zero).
KWIZOR_CEL inline unsigned MaskaZTablicy(const char* p, char znak) {
    const auto z = static_cast<char>(0xFF);
    const __m256i tablica = _mm256_setr_epi8(z, z, znak == '"' ? '"' : z, z, z, z, z, z, z, z, '\n', z,
                                             znak == ',' ? ',' : z, '\r', z, z, z, z, znak == '"' ? '"' : z, z, z, z,
                                             z, z, z, z, '\n', z, znak == ',' ? ',' : z, '\r', z, z);
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(tablica, x), x)));
}
KWIZOR_CEL inline unsigned MaskaCudzyslowu(const char* p) { return MaskaZTablicy(p, '"'); }
KWIZOR_CEL inline unsigned MaskaPrzecinka(const char* p) { return MaskaZTablicy(p, ','); }

KWIZOR_CEL inline void Kopiuj(const char* z, std::size_t n, char* cel) {
    for (std::size_t i = 0; i < n; i += Szerokosc)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(cel + i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(z + i)));
}

#include "ZwyklePytaniaPetla.inc"
#undef KWIZOR_CEL

}  // namespace avx2
#endif

}  // namespace

std::size_t CzytajZwyklePytania(const char* d, std::size_t n, std::size_t& poz, std::size_t ile, ZapisPytan& zapis) {
#if defined(KWIZOR_AVX2)
    if (MoznaAvx2()) return avx2::Petla(d, n, poz, ile, zapis);
#endif
#if defined(KWIZOR_SSE2)
    return sse2::Petla(d, n, poz, ile, zapis);
#else
    // Without vectors every question goes through the general reader.
    (void)d, (void)n, (void)poz, (void)ile, (void)zapis;
    return 0;
#endif
}

}  // namespace kwizor
