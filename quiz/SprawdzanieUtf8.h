#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KWIZOR_SSE2 1
#endif

// For the few functions that run for every item or block of a file: inlined
// wherever they are called, so that the state they work on stays in
// registers.
#if defined(__GNUC__)
#define KWIZOR_WSTAW [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define KWIZOR_WSTAW __forceinline
#else
#define KWIZOR_WSTAW inline
#endif

namespace kwizor {

// Checks that bytes are valid UTF-8, 64 at a time, so that the loader can
// check each block of a file while it holds it for reading the items, and
// the file's bytes are gone through once. Sequences may run from one block
// into the next; overlong forms, surrogates and values past U+10FFFF are
// not valid.
class SprawdzanieUtf8 {
public:
    // Checks the 64 bytes at `blok`, the next ones after those checked so
    // far. The data end at `koniec`; when that is before the block's end,
    // the block's bytes after it are zero.
    void sprawdz(const unsigned char* blok, const unsigned char* koniec);

#if defined(KWIZOR_SSE2)
    // The same, for a block already loaded into x0..x3.
    void sprawdz(const unsigned char* blok, const unsigned char* koniec, __m128i x0, __m128i x1, __m128i x2,
                 __m128i x3);
#endif

    bool poprawne() const { return poprawne_; }
    // Whether any byte beyond ASCII was seen (in valid UTF-8: a sequence of
    // more than one byte).
    bool wielobajtowe() const { return wielobajtowe_; }

private:
    // The block byte by byte, from where the checking stands.
    void powoli(const unsigned char* blok, const unsigned char* koniec);

    unsigned przeniesienie_ = 0;  // bytes at the start of the next block already checked, as part of a sequence
    bool poprawne_ = true;
    bool wielobajtowe_ = false;
};

#if defined(KWIZOR_SSE2)

// Sixty-four bytes that hold nothing but ASCII and two-byte sequences (the
// Polish letters) are checked at once: every lead byte C2..DF must be
// followed by a continuation byte 80..BF, and every continuation byte must
// follow such a lead. A byte that is neither ASCII nor a continuation must
// then be such a lead: bytes from E0 up are caught by a saturating
// subtraction that leaves them above zero, C0 and C1 by a compare. Anything
// else goes byte by byte.
KWIZOR_WSTAW void SprawdzanieUtf8::sprawdz(const unsigned char* blok, const unsigned char* koniec, __m128i x0, __m128i x1,
                                     __m128i x2, __m128i x3) {
    if (!poprawne_) return;
    const __m128i wszystkie = _mm_or_si128(_mm_or_si128(x0, x1), _mm_or_si128(x2, x3));
    if (przeniesienie_ == 0 && _mm_movemask_epi8(wszystkie) == 0) return;
    wielobajtowe_ = true;
    if (przeniesienie_ <= 1) {
        const __m128i granicaKontynuacji = _mm_set1_epi8(-64);  // 80..BF lie below, as signed bytes
        const __m128i odE0 = _mm_set1_epi8(static_cast<char>(0xDF));
        const __m128i bezBitu0 = _mm_set1_epi8(static_cast<char>(0xFE));
        const __m128i c0 = _mm_set1_epi8(static_cast<char>(0xC0));
        const __m128i x[4] = {x0, x1, x2, x3};
        std::uint64_t wysokie = 0, kontynuacje = 0;
        __m128i zle = _mm_setzero_si128();
        for (int i = 0; i < 4; ++i) {
            wysokie |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(x[i]))) << (16 * i);
            kontynuacje |= static_cast<std::uint64_t>(
                               static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(x[i], granicaKontynuacji))))
                           << (16 * i);
            zle = _mm_or_si128(zle, _mm_or_si128(_mm_subs_epu8(x[i], odE0),
                                                 _mm_cmpeq_epi8(_mm_and_si128(x[i], bezBitu0), c0)));
        }
        const std::uint64_t leady = wysokie & ~kontynuacje;
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(zle, _mm_setzero_si128())) == 0xFFFF &&
            kontynuacje == ((leady << 1) | przeniesienie_)) {
            // A lead at the block's end has its continuation in the next.
            przeniesienie_ = static_cast<unsigned>(leady >> 63);
            if (przeniesienie_ != 0 && (koniec - blok <= 64 || (blok[64] & 0xC0) != 0x80)) poprawne_ = false;
            return;
        }
    }
    powoli(blok, koniec);
}

KWIZOR_WSTAW void SprawdzanieUtf8::sprawdz(const unsigned char* blok, const unsigned char* koniec) {
    const auto* v = reinterpret_cast<const __m128i*>(blok);
    sprawdz(blok, koniec, _mm_loadu_si128(v), _mm_loadu_si128(v + 1), _mm_loadu_si128(v + 2),
            _mm_loadu_si128(v + 3));
}

#else

KWIZOR_WSTAW void SprawdzanieUtf8::sprawdz(const unsigned char* blok, const unsigned char* koniec) {
    if (poprawne_) powoli(blok, koniec);
}

#endif

}  // namespace kwizor
