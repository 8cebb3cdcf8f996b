#include "Dekodowanie.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "OperacjeWektorow.h"
#include "Utf8.h"
#include "Wektory.h"

namespace kwizor {
namespace {

constexpr std::string_view ZnacznikUtf8 = "\xEF\xBB\xBF";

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

struct ZnakUtf8 {
    std::uint8_t dlugosc;
    char bajty[3];
};

constexpr ZnakUtf8 KodujUtf8(char16_t z) {
    char bajty[4]{};
    const auto n = static_cast<std::uint8_t>(ZapiszZnakUtf8(z, bajty));
    return {n, {bajty[0], bajty[1], bajty[2]}};
}

constexpr std::array<ZnakUtf8, 128> Cp1250Utf8 = [] {
    std::array<ZnakUtf8, 128> t{};
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = KodujUtf8(Cp1250[i]);
    return t;
}();

// Length of the valid UTF-8 sequence at `p`, or 0 if the bytes there are not
// one (overlong forms, surrogates and values past U+10FFFF are not).
std::size_t DlugoscSekwencji(const unsigned char* p, const unsigned char* koniec) {
    return CzytajZnakUtf8(p, koniec).dlugosc;
}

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
        if (*p >= 0xC2 && *p <= 0xDF && koniec - p >= 2 && (p[1] & 0xC0) == 0x80) {
            p += 2;
            continue;
        }
        const std::size_t n = DlugoscSekwencji(p, koniec);
        if (n == 0) return nullptr;
        p += n;
    }
    return p;
}

// The Windows-1250 bytes from 0x80 up, as sorted for counting their growth:
// the ten letters among 0x80..0x9F take two bytes in UTF-8, the other marks
// there three, and every byte from 0xA0 up two.
constexpr unsigned char Maska4 = 0xEC, Litery4 = 0x8C;  // 8C..8F, 9C..9F
constexpr unsigned char Maska2 = 0xEF, Litery2 = 0x8A;  // 8A, 9A
constexpr bool DwubajtowyWsrodTypograficznych(unsigned b) {
    return (b & Maska4) == Litery4 || (b & Maska2) == Litery2;
}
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
        const ZnakUtf8& z = Cp1250Utf8[i];
        t[0x80 + i] = static_cast<std::uint32_t>(static_cast<unsigned char>(z.bajty[0])) |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(z.bajty[1])) << 8 |
                      static_cast<std::uint32_t>(static_cast<unsigned char>(z.bajty[2])) << 16 |
                      static_cast<std::uint32_t>(z.dlugosc - 1) << 24;
    }
    return t;
}();
#if defined(KWIZOR_SSE2)
static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");
#endif

#if defined(KWIZOR_SSE2)
namespace sse2 {
using namespace wektory_sse2;
#define KWIZOR_CEL
#include "KrokiKodowania.inc"
#undef KWIZOR_CEL
}  // namespace sse2
#endif

#if defined(KWIZOR_AVX2)
namespace avx2 {
using namespace wektory_avx2;
#define KWIZOR_CEL KWIZOR_CEL_AVX2
#include "KrokiKodowania.inc"
#undef KWIZOR_CEL
}  // namespace avx2
#endif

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

// Length in UTF-8 of the Windows-1250 text [p, koniec).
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

// Writes the Windows-1250 text [p, koniec) as UTF-8 at `cel`, which has room
// for DlugoscCp1250JakoUtf8 bytes; returns how many it wrote.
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
            const ZnakUtf8& z = Cp1250Utf8[*p - 0x80];
            cel[0] = z.bajty[0];
            cel[1] = z.bajty[1];
            if (z.dlugosc == 3) cel[2] = z.bajty[2];
            cel += z.dlugosc;
        }
    }
    return static_cast<std::size_t>(cel - poczatek);
}

#if defined(KWIZOR_SSE2)
// ZapiszCp1250JakoUtf8 for a text with room around it (see ZapiszJakoUtf8):
// sixteen bytes are read and stored at every step, even past the text's end,
// so a short text costs no step of its own for its tail.
char* ZapiszCp1250ZZapasem(const unsigned char* p, const unsigned char* koniec, char* cel) {
    while (p < koniec) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cel), x);
        const auto ascii = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(_mm_movemask_epi8(x)) | 0x10000u));
        const auto zostalo = static_cast<std::size_t>(koniec - p);
        if (ascii >= zostalo) return cel + zostalo;
        p += ascii;
        cel += ascii;
        if (ascii == 16) continue;
        do {
            const ZnakUtf8& z = Cp1250Utf8[*p++ - 0x80];
            std::memcpy(cel, z.bajty, sizeof z.bajty);
            cel += z.dlugosc;
        } while (p < koniec && *p >= 0x80);
    }
    return cel;
}
#endif

// Appends the bytes [p, p + n) to `cel`. An empty text is given exactly that
// much memory: a set's texts are stored once and kept for the whole run.
void Dopisz(std::string& cel, const char* p, std::size_t n) {
    if (cel.empty())
        cel.assign(std::string(p, n));
    else
        cel.append(p, n);
}

}  // namespace

std::string_view NazwaKodowania(Kodowanie k) {
    switch (k) {
    case Kodowanie::Windows1250: return "windows-1250";
    case Kodowanie::Utf8: return "utf-8";
    case Kodowanie::Utf16LE: return "utf-16le";
    case Kodowanie::Utf16BE: return "utf-16be";
    case Kodowanie::Utf32LE: return "utf-32le";
    case Kodowanie::Utf32BE: return "utf-32be";
    }
    return {};
}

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

std::size_t PrzyrostWUtf8(std::string_view tekst, Kodowanie k, bool poprawneUtf8) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    std::size_t przyrost = 0;
    if (k == Kodowanie::Windows1250) {
#if defined(KWIZOR_AVX2)
        if (MoznaAvx2()) przyrost += avx2::PrzyrostCp1250(p, koniec);
#endif
#if defined(KWIZOR_SSE2)
        przyrost += sse2::PrzyrostCp1250(p, koniec);
#endif
        for (; p < koniec; ++p)
            if (*p >= 0x80) przyrost += Cp1250Utf8[*p - 0x80].dlugosc - 1u;
    } else if (!poprawneUtf8) {
        // Each byte that is no part of a valid sequence becomes the three
        // bytes of U+FFFD.
        while (p < koniec) {
            p += DlugoscAscii(p, koniec);
            if (p == koniec) break;
            const std::size_t n = DlugoscSekwencji(p, koniec);
            przyrost += n == 0 ? 2 : 0;
            p += n == 0 ? 1 : n;
        }
    }
    return przyrost;
}

namespace {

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
        const ZnakUtf8& z = Cp1250Utf8[b - 0x80];
        for (std::uint8_t i = 0; i < z.dlugosc; ++i) *cel++ = z.bajty[i];
    }
#endif
}

}  // namespace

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

char* ZapiszJakoUtf8(std::string_view tekst, Kodowanie k, bool poprawneUtf8, char* cel, bool zZapasem) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    if (k == Kodowanie::Windows1250) {
#if defined(KWIZOR_SSE2)
        if (zZapasem) return ZapiszCp1250ZZapasem(p, koniec, cel);
#else
        if (zZapasem) return cel + ZapiszCp1250JakoUtf8(p, koniec, cel);
#endif
        for (; p < koniec; ++p) {
            if (*p < 0x80) {
                *cel++ = static_cast<char>(*p);
                continue;
            }
            const ZnakUtf8 z = Cp1250Utf8[*p - 0x80];
            for (std::uint8_t i = 0; i < z.dlugosc; ++i) *cel++ = z.bajty[i];
        }
        return cel;
    }
    if (poprawneUtf8) {
        if (!zZapasem) {
            std::memmove(cel, p, tekst.size());
            return cel + tekst.size();
        }
        // Each step reads its sixteen bytes before it writes them, and the
        // bytes it overwrites have all been read.
        for (std::size_t i = 0; i < tekst.size(); i += 16) {
            char porcja[16];
            std::memcpy(porcja, p + i, sizeof porcja);
            std::memcpy(cel + i, porcja, sizeof porcja);
        }
        return cel + tekst.size();
    }
    // A marked file with broken sequences: rare, so byte by byte.
    while (p < koniec) {
        const std::size_t n = DlugoscSekwencji(p, koniec);
        if (n == 0) {
            *cel++ = '\xEF';
            *cel++ = '\xBF';
            *cel++ = '\xBD';
            ++p;
        } else {
            for (std::size_t i = 0; i < n; ++i) *cel++ = static_cast<char>(*p++);
        }
    }
    return cel;
}

void DopiszJakoUtf8(std::string& cel, std::string_view tekst, Kodowanie k, bool poprawneUtf8) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    if (k == Kodowanie::Utf8 && poprawneUtf8) {
        Dopisz(cel, tekst.data(), tekst.size());
        return;
    }
    if (k == Kodowanie::Windows1250) {
        // Short texts, the usual ones, are decoded on the stack and copied
        // once; longer ones are measured first and decoded in place.
        constexpr std::size_t MaksNaStosie = 256;
        if (tekst.size() <= MaksNaStosie) {
            char bufor[3 * MaksNaStosie];
            const std::size_t n = ZapiszCp1250JakoUtf8(p, koniec, bufor);
            Dopisz(cel, bufor, n);
        } else {
            const std::size_t stara = cel.size();
            cel.resize(stara + DlugoscCp1250JakoUtf8(p, koniec));
            ZapiszCp1250JakoUtf8(p, koniec, cel.data() + stara);
        }
        return;
    }
    // A marked file with broken sequences: rare, so simply appended.
    cel.reserve(cel.size() + tekst.size() + tekst.size() / 4);
    while (p < koniec) {
        const std::size_t ascii = DlugoscAscii(p, koniec);
        cel.append(reinterpret_cast<const char*>(p), ascii);
        p += ascii;
        if (p == koniec) break;
        if (const std::size_t n = DlugoscSekwencji(p, koniec); n > 0) {
            cel.append(reinterpret_cast<const char*>(p), n);
            p += n;
        } else {
            cel.append("\xEF\xBF\xBD");
            ++p;
        }
    }
}

std::size_t LiczbaZnakow(std::string_view tekst, Kodowanie k) {
    if (k == Kodowanie::Windows1250) return tekst.size();
    // As the text is shown: a valid sequence is one character, and so is
    // each byte of a broken one, which shows as U+FFFD.
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    std::size_t n = 0;
    while (p < koniec) {
        const std::size_t ascii = DlugoscAscii(p, koniec);
        n += ascii;
        p += ascii;
        if (p == koniec) break;
        const std::size_t dlugosc = DlugoscSekwencji(p, koniec);
        p += dlugosc == 0 ? 1 : dlugosc;
        ++n;
    }
    return n;
}

}  // namespace kwizor
