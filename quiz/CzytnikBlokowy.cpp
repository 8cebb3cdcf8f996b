/*
 * Builds 64-byte masks of quotes, commas and line breaks for the block reader, using SSE2 when
 * KWIZOR_SSE2 is defined and a byte loop otherwise. When a checker is given, each block is passed
 * to the UTF-8 check while its bytes are loaded. The reader's loop over whole questions is also
 * here.
 */
#include "CzytnikBlokowy.h"

namespace kwizor {

std::uint64_t MaskaBloku(const char* blok, const char* koniec, SprawdzanieUtf8* utf8) {
    const auto* b = reinterpret_cast<const unsigned char*>(blok);
#if defined(KWIZOR_SSE2)
    const auto* v = reinterpret_cast<const __m128i*>(b);
    const __m128i x0 = _mm_loadu_si128(v), x1 = _mm_loadu_si128(v + 1), x2 = _mm_loadu_si128(v + 2),
                  x3 = _mm_loadu_si128(v + 3);
    const __m128i cudzyslow = _mm_set1_epi8('"'), przecinek = _mm_set1_epi8(','), cr = _mm_set1_epi8('\r'),
                  lf = _mm_set1_epi8('\n');
    const auto bity = [&](__m128i x) {
        const __m128i t = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, cudzyslow), _mm_cmpeq_epi8(x, przecinek)),
                                       _mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
        // A matching byte compares to 0xFF, so movemask sets one bit per matching byte.
        return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(t)));
    };
    // For example, a comma at byte 20 sets bit 4 of bity(x1), which the shift by 16 moves to bit
    // 20.
    const std::uint64_t maska = bity(x0) | bity(x1) << 16 | bity(x2) << 32 | bity(x3) << 48;
    if (utf8 != nullptr) utf8->sprawdz(b, reinterpret_cast<const unsigned char*>(koniec), x0, x1, x2, x3);
    return maska;
#else
    std::uint64_t maska = 0;
    for (int i = 0; i < 64; ++i) {
        const unsigned char c = b[i];
        if (c == '"' || c == ',' || c == '\r' || c == '\n') maska |= std::uint64_t{1} << i;
    }
    if (utf8 != nullptr) utf8->sprawdz(b, reinterpret_cast<const unsigned char*>(koniec));
    return maska;
#endif
}

void SprawdzDoKonca(SprawdzanieUtf8& utf8, const char* od, const char* koniec) {
    // Checking stops early once the checker has found invalid bytes.
    for (; od < koniec && utf8.poprawne(); od += 64)
        utf8.sprawdz(reinterpret_cast<const unsigned char*>(od), reinterpret_cast<const unsigned char*>(koniec));
}

std::size_t CzytnikBlokowy::czytajPytania(TekstPozycji* pozycje, std::size_t* poczatki, std::size_t pytania) {
    // A copy of the reader, whose address no other code sees: its state stays
    // in registers, and the stores of the items cannot be taken for changes
    // to it.
    CzytnikBlokowy cz = *this;
    TekstPozycji* p = pozycje;
    for (std::size_t q = 0; q < pytania; ++q) {
        if (cz.nastepnyZnak() == cz.n_) break;
        poczatki[q] = cz.poz_;
        for (int k = 0; k < PozycjiPytania; ++k) {
            if (!cz.czytaj(*p)) {
                *this = cz;
                // The count is in items, not questions: 14 means two whole questions plus two
                // items of a third.
                return static_cast<std::size_t>(p - pozycje);
            }
            ++p;
        }
    }
    *this = cz;
    return static_cast<std::size_t>(p - pozycje);
}

}  // namespace kwizor
