// What a set file's bytes are written in: the byte order marks, and the check
// whether the bytes are valid UTF-8.

#include "RozpoznajKodowanie.h"

#include <cstddef>

#include "Ascii.h"
#include "OperacjeWektorow.h"
#include "Utf8.h"
#include "Wektory.h"

namespace kwizor {
namespace {

constexpr std::string_view ZnacznikUtf8 = "\xEF\xBB\xBF";

struct WynikSprawdzenia {
    bool poprawne = true;
    bool wielobajtowe = false;
};

// The exact check, from the start of a sequence at `p` to the first start of
// one at or past `granica`, which it returns; nullptr if a sequence on the way
// is broken.
const unsigned char* SprawdzDokladnie(const unsigned char* p, const unsigned char* granica,
                                      const unsigned char* koniec) {
    while (p < granica) {
        p += DlugoscAscii(p, granica);
        if (p == granica) break;
        // Polish letters are two-byte sequences: take them without the
        // general checks.
        if (*p >= 0xC2 && *p <= 0xDF && koniec - p >= 2 && JestDalszymBajtemUtf8(p[1])) {
            p += 2;
            continue;
        }
        const std::size_t n = CzytajZnakUtf8(p, koniec).dlugosc;
        if (n == 0) return nullptr;
        p += n;
    }
    return p;
}

#define KWIZOR_PETLE "KrokiUtf8.inc"
#include "WersjeWektorowe.inc"

WynikSprawdzenia SprawdzUtf8(std::string_view tekst) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    p += DlugoscAscii(p, koniec);
    if (p == koniec) return {true, false};
    // From here on there is a byte above ASCII, so valid text holds a
    // multi-byte sequence.
    [[maybe_unused]] const bool zAvx2 = MoznaAvx2();
    for (const unsigned char* granica = p + 1;; granica = koniec - p > 64 ? p + 64 : koniec) {
        p = SprawdzDokladnie(p, granica, koniec);
        if (p == nullptr) return {false, true};
        if (p == koniec) return {true, true};
#if defined(KWIZOR_AVX2)
        p = zAvx2 ? avx2::KrokiUtf8(p, koniec) : sse2::KrokiUtf8(p, koniec);
#elif defined(KWIZOR_SSE2)
        p = sse2::KrokiUtf8(p, koniec);
#endif
    }
}

}  // namespace

RozpoznaneKodowanie RozpoznajKodowanie(std::string_view dane) {
    // UTF-32 first: its little-endian mark starts like the UTF-16 one.
    if (dane.starts_with(std::string_view("\xFF\xFE\0\0", 4))) return {Kodowanie::Utf32LE, 4, true};
    if (dane.starts_with(std::string_view("\0\0\xFE\xFF", 4))) return {Kodowanie::Utf32BE, 4, true};
    if (dane.starts_with("\xFF\xFE")) return {Kodowanie::Utf16LE, 2, true};
    if (dane.starts_with("\xFE\xFF")) return {Kodowanie::Utf16BE, 2, true};
    if (dane.starts_with(ZnacznikUtf8)) {
        const auto w = SprawdzUtf8(dane.substr(ZnacznikUtf8.size()));
        return {Kodowanie::Utf8, ZnacznikUtf8.size(), w.poprawne};
    }
    const auto w = SprawdzUtf8(dane);
    if (w.poprawne && w.wielobajtowe) return {Kodowanie::Utf8, 0, true};
    return {Kodowanie::Windows1250, 0, true};
}

}  // namespace kwizor
