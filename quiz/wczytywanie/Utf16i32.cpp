/*
 * Turns UTF-16 and UTF-32 bytes, in either byte order, into UTF-8. PrzekodujNaUtf8 picks the unit
 * width and byte order from the Kodowanie and hands the bytes to ZUtf16 or ZUtf32. These write
 * each decoded character through ZapiszZnak into a buffer the caller sized with MaksDlugoscUtf8;
 * the string overload sizes such a buffer itself and then trims it. Unpaired surrogates, values
 * past U+10FFFF and a trailing incomplete unit each become U+FFFD.
 */
#include "Utf16i32.h"

#include <cstdint>

#include "Utf8.h"

namespace kwizor {
namespace {

constexpr char32_t Zastepczy = 0xFFFD;

char* ZapiszZnak(char32_t z, char* cel) { return cel + ZapiszZnakUtf8(z, cel); }

bool Surogat(char32_t z) { return z >= 0xD800 && z <= 0xDFFF; }

// With `wielki` the first byte of each unit is the high one; otherwise the second is.
char* ZUtf16(const unsigned char* p, std::size_t n, bool wielki, char* cel) {
    const auto jednostka = [p, wielki](std::size_t i) -> char32_t {
        return wielki ? (char32_t{p[i]} << 8 | p[i + 1]) : (char32_t{p[i + 1]} << 8 | p[i]);
    };
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        const char32_t z = jednostka(i);
        if (!Surogat(z)) {
            cel = ZapiszZnak(z, cel);
            continue;
        }
        // A high surrogate followed by a low one is one character; any other
        // surrogate stands alone and shows as U+FFFD.
        if (z <= 0xDBFF && i + 4 <= n) {
            const char32_t niski = jednostka(i + 2);
            if (niski >= 0xDC00 && niski <= 0xDFFF) {
                // For example, D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the
                // extra step of 2 here, with the loop's own, passes both units.
                cel = ZapiszZnak(0x10000 + ((z - 0xD800) << 10) + (niski - 0xDC00), cel);
                i += 2;
                continue;
            }
        }
        cel = ZapiszZnak(Zastepczy, cel);
    }
    if (i < n) cel = ZapiszZnak(Zastepczy, cel);
    return cel;
}

char* ZUtf32(const unsigned char* p, std::size_t n, bool wielki, char* cel) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const char32_t z = wielki
                               ? (char32_t{p[i]} << 24 | char32_t{p[i + 1]} << 16 | char32_t{p[i + 2]} << 8 | p[i + 3])
                               : (char32_t{p[i + 3]} << 24 | char32_t{p[i + 2]} << 16 | char32_t{p[i + 1]} << 8 | p[i]);
        // Values past U+10FFFF and lone surrogate values cannot be written as UTF-8 characters, so
        // they become U+FFFD.
        cel = ZapiszZnak(z > 0x10FFFF || Surogat(z) ? Zastepczy : z, cel);
    }
    if (i < n) cel = ZapiszZnak(Zastepczy, cel);
    return cel;
}

}  // namespace

std::size_t MaksDlugoscUtf8(std::size_t n, Kodowanie k) {
    // A UTF-16 unit gives at most three bytes (a pair of them four), a UTF-32
    // unit at most four; an incomplete unit at the end gives three.
    if (k == Kodowanie::Utf16LE || k == Kodowanie::Utf16BE) return n / 2 * 3 + 3;
    return n + 3;
}

std::size_t PrzekodujNaUtf8(std::string_view dane, Kodowanie k, char* cel) {
    const auto p = reinterpret_cast<const unsigned char*>(dane.data());
    char* koniec = cel;
    switch (k) {
    case Kodowanie::Utf16LE: koniec = ZUtf16(p, dane.size(), false, cel); break;
    case Kodowanie::Utf16BE: koniec = ZUtf16(p, dane.size(), true, cel); break;
    case Kodowanie::Utf32LE: koniec = ZUtf32(p, dane.size(), false, cel); break;
    case Kodowanie::Utf32BE: koniec = ZUtf32(p, dane.size(), true, cel); break;
    // Any other encoding writes nothing, so the length returned is 0.
    default: break;
    }
    return static_cast<std::size_t>(koniec - cel);
}

std::string PrzekodujNaUtf8(std::string_view dane, Kodowanie k) {
    // Allocated at the worst-case length, then shrunk to the bytes actually written.
    std::string s(MaksDlugoscUtf8(dane.size(), k), '\0');
    s.resize(PrzekodujNaUtf8(dane, k, s.data()));
    return s;
}

}  // namespace kwizor
