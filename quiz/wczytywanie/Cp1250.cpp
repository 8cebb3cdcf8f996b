// Windows-1250, the code page of the sets written on Polish Windows systems,
// decoded to UTF-8: a whole file in place (DekodujCp1250ZaOdczytem,
// DekodujCp1250), and single texts (Cp1250.h); and the way back for one
// character (BajtCp1250), for sets that are written.

#include "Cp1250.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "Ascii.h"
#include "OperacjeWektorow.h"
#include "Utf8.h"
#include "Wektory.h"

namespace kwizor {
namespace {

// Windows-1250, bytes 0x80..0xFF; the five bytes the code page leaves
// undefined map to U+FFFD.
constexpr std::array<char16_t, 128> Cp1250 = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// A byte from 0x80 up as UTF-8: two or three bytes.
struct Cp1250WUtf8 {
    std::uint8_t dlugosc;
    char bajty[3];
};

constexpr std::array<Cp1250WUtf8, 128> Cp1250Utf8 = [] {
    std::array<Cp1250WUtf8, 128> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
        char bajty[4]{};
        t[i].dlugosc = static_cast<std::uint8_t>(ZapiszZnakUtf8(Cp1250[i], bajty));
        for (std::size_t j = 0; j < 3; ++j) t[i].bajty[j] = bajty[j];
    }
    return t;
}();

// The Windows-1250 bytes from 0x80 up, as sorted for counting their growth:
// the ten letters among 0x80..0x9F take two bytes in UTF-8, the other marks
// there three, and every byte from 0xA0 up two.
constexpr unsigned char Maska4 = 0xEC, Litery4 = 0x8C;  // 8C..8F, 9C..9F
constexpr unsigned char Maska2 = 0xEF, Litery2 = 0x8A;  // 8A, 9A
constexpr bool DwubajtowyWsrodTypograficznych(unsigned b) { return (b & Maska4) == Litery4 || (b & Maska2) == Litery2; }
static_assert([] {
    for (unsigned b = 0x80; b < 0xA0; ++b)
        if ((Cp1250Utf8[b - 0x80].dlugosc == 2) != DwubajtowyWsrodTypograficznych(b)) return false;
    for (unsigned b = 0xA0; b < 0x100; ++b)
        if (Cp1250Utf8[b - 0x80].dlugosc != 2) return false;
    return true;
}());

// The Windows-1250 bytes as UTF-8, for the letters one four-byte word each:
// the UTF-8 bytes first, the highest byte how many more the letter takes than
// its one byte in the file, so that a letter is written with one store (its
// last byte lands where the next write goes). Indexed by the byte itself.
constexpr std::array<std::uint32_t, 256> Cp1250Slowa = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::size_t i = 0; i < 128; ++i) {
        const Cp1250WUtf8& z = Cp1250Utf8[i];
        t[0x80 + i] = static_cast<std::uint32_t>(static_cast<unsigned char>(z.bajty[0])) |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(z.bajty[1])) << 8 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(z.bajty[2])) << 16 |
                      static_cast<std::uint32_t>(z.dlugosc - 1) << 24;
    }
    return t;
}();
// The characters of the code page from 0x80 up with their bytes, sorted by
// character, for the way back.
struct ZnakIBajt {
    char16_t znak;
    unsigned char bajt;
};
constexpr std::size_t ZdefiniowaneCp1250 = 123;  // 128 less the five undefined
constexpr std::array<ZnakIBajt, ZdefiniowaneCp1250> Cp1250Odwrotnie = [] {
    std::array<ZnakIBajt, ZdefiniowaneCp1250> t{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Cp1250.size(); ++i) {
        if (Cp1250[i] == 0xFFFD) continue;
        const ZnakIBajt z{Cp1250[i], static_cast<unsigned char>(0x80 + i)};
        std::size_t j = n++;
        for (; j > 0 && t[j - 1].znak > z.znak; --j) t[j] = t[j - 1];
        t[j] = z;
    }
    return t;
}();
static_assert(Cp1250Odwrotnie.back().znak != 0, "every defined byte is in the table");

#if defined(KWIZOR_SSE2)
static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");
#endif

#define KWIZOR_PETLE "KrokiCp1250.inc"
#include "WersjeWektorowe.inc"

// Decodes the Windows-1250 bytes from `p` to `cel`, which lies before them,
// for as long as the writing stays `odstep` (at least sixteen) bytes behind
// the reading and sixteen bytes are left: in windows while the room allows,
// then in steps of sixteen bytes, each ended by the first letter. A step
// writes at most two bytes more than it reads.
void KrokiCp1250(const char*& p, const char* koniec, char*& cel, std::ptrdiff_t odstep) {
#if defined(KWIZOR_SSE2)
#if defined(KWIZOR_AVX2)
    if (MoznaAvx2()) avx2::OknaCp1250(p, koniec, cel, odstep);
#endif
    sse2::OknaCp1250(p, koniec, cel, odstep);
    while (koniec - p >= 16 && p - cel >= odstep) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel), x);
        const auto maska = static_cast<unsigned>(_mm_movemask_epi8(x));
        if (maska == 0) {
            p += 16;
            cel += 16;
            continue;
        }
        const auto ascii = static_cast<std::size_t>(std::countr_zero(maska));
        p += ascii;
        cel += ascii;
        const std::uint32_t slowo = Cp1250Slowa[static_cast<unsigned char>(*p++)];
        std::memcpy(cel, &slowo, sizeof slowo);
        cel += 1 + (slowo >> 24);
    }
#else
    // Without vectors, a byte at a step under the same bounds.
    while (koniec - p >= 16 && p - cel >= odstep) {
        const auto b = static_cast<unsigned char>(*p++);
        if (b < 0x80) {
            *cel++ = static_cast<char>(b);
            continue;
        }
        const Cp1250WUtf8& z = Cp1250Utf8[b - 0x80];
        for (std::uint8_t i = 0; i < z.dlugosc; ++i) *cel++ = z.bajty[i];
    }
#endif
}

}  // namespace

std::optional<unsigned char> BajtCp1250(char32_t kod) {
    if (kod < 0x80) return static_cast<unsigned char>(kod);
    const auto it = std::lower_bound(Cp1250Odwrotnie.begin(), Cp1250Odwrotnie.end(), kod,
                                     [](const ZnakIBajt& z, char32_t k) { return z.znak < k; });
    if (it == Cp1250Odwrotnie.end() || it->znak != kod) return std::nullopt;
    return it->bajt;
}

std::size_t PrzyrostCp1250WUtf8(const unsigned char* p, const unsigned char* koniec) {
    std::size_t przyrost = 0;
#if defined(KWIZOR_AVX2)
    if (MoznaAvx2()) przyrost += avx2::PrzyrostCp1250(p, koniec);
#endif
#if defined(KWIZOR_SSE2)
    przyrost += sse2::PrzyrostCp1250(p, koniec);
#endif
    for (; p < koniec; ++p)
        if (*p >= 0x80) przyrost += Cp1250Utf8[*p - 0x80].dlugosc - 1u;
    return przyrost;
}

std::size_t DlugoscCp1250JakoUtf8(const unsigned char* p, const unsigned char* koniec) {
    std::size_t dlugosc = 0;
    while (p < koniec) {
        const std::size_t ascii = DlugoscAscii(p, koniec);
        dlugosc += ascii;
        p += ascii;
        for (; p < koniec && *p >= 0x80; ++p) dlugosc += Cp1250Utf8[*p - 0x80].dlugosc;
    }
    return dlugosc;
}

std::size_t ZapiszCp1250JakoUtf8(const unsigned char* p, const unsigned char* koniec, char* cel) {
    char* const poczatek = cel;
    while (p < koniec) {
#if defined(KWIZOR_SSE2)
        // Sixteen bytes are stored at once and only their ASCII start is
        // kept: each byte left to read writes at least one, so the room
        // ahead is never less than sixteen bytes.
        if (koniec - p >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cel), x);
            const auto maska = static_cast<unsigned>(_mm_movemask_epi8(x));
            const std::size_t ascii = maska == 0 ? 16 : static_cast<std::size_t>(std::countr_zero(maska));
            p += ascii;
            cel += ascii;
            if (ascii == 16) continue;
        } else
#endif
            if (std::endian::native == std::endian::little && koniec - p >= 8) {
            // The same with eight bytes, for the end of a text (the lowest
            // byte of the word is the first in memory).
            std::uint64_t slowo;
            std::memcpy(&slowo, p, sizeof slowo);
            std::memcpy(cel, &slowo, sizeof slowo);
            const std::uint64_t wysokie = slowo & 0x8080808080808080ULL;
            const std::size_t ascii = wysokie == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(wysokie)) / 8;
            p += ascii;
            cel += ascii;
            if (ascii == 8) continue;
        }
        for (; p < koniec && *p < 0x80; ++p) *cel++ = static_cast<char>(*p);
        for (; p < koniec && *p >= 0x80; ++p) {
            const Cp1250WUtf8& z = Cp1250Utf8[*p - 0x80];
            cel[0] = z.bajty[0];
            cel[1] = z.bajty[1];
            if (z.dlugosc == 3) cel[2] = z.bajty[2];
            cel += z.dlugosc;
        }
    }
    return static_cast<std::size_t>(cel - poczatek);
}

std::size_t DekodujCp1250(std::string_view tekst, char* cel) {
    const char* p = tekst.data();
    const char* const koniec = p + tekst.size();
    char* const poczatek = cel;
    KrokiCp1250(p, koniec, cel, 16);
    auto reszta = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::size_t>(cel - poczatek) +
           ZapiszCp1250JakoUtf8(reszta, reinterpret_cast<const unsigned char*>(koniec), cel);
}

std::size_t DekodujCp1250ZaOdczytem(std::string_view tekst, char* cel, std::size_t& przeczytane) {
    const char* p = tekst.data();
    char* const poczatek = cel;
    KrokiCp1250(p, p + tekst.size(), cel, 48);
    przeczytane = static_cast<std::size_t>(p - tekst.data());
    return static_cast<std::size_t>(cel - poczatek);
}

}  // namespace kwizor
