#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Wektory.h"

namespace kwizor {

// Number of plain ASCII bytes at the start of [p, koniec). Set files are
// mostly ASCII even in Polish, so runs of it are skipped sixteen (or eight)
// bytes at a step.
inline std::size_t DlugoscAscii(const unsigned char* p, const unsigned char* koniec) {
    const unsigned char* q = p;
#if defined(KWIZOR_SSE2)
    for (; koniec - q >= 16; q += 16) {
        const auto maska =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(q))));
        if (maska != 0) return static_cast<std::size_t>(q - p) + static_cast<std::size_t>(std::countr_zero(maska));
    }
#else
    for (; koniec - q >= 8; q += 8) {
        std::uint64_t slowo;
        std::memcpy(&slowo, q, sizeof slowo);
        if ((slowo & 0x8080808080808080ULL) != 0) break;
    }
#endif
    while (q < koniec && *q < 0x80) ++q;
    return static_cast<std::size_t>(q - p);
}

}  // namespace kwizor
