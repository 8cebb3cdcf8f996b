#pragma once

#include <cstddef>
#include <string_view>

// One character of UTF-8, read or written. Every place that reads a text
// character by character (the loader's exact check behind its vector steps,
// columns in messages, text made safe for a terminal, file names that are not
// UTF-8) and every place that writes one (Windows-1250, UTF-16 and UTF-32
// decoded, names from the windows) goes through these two, so that they all
// agree on what is a character and what is a broken sequence. Both are
// inline: the loader calls them for each sequence its vector steps leave.

namespace kwizor {

// True for a byte that continues a sequence (10xxxxxx) and so never starts a
// character: a text cut before one would split a character.
constexpr bool JestDalszymBajtemUtf8(unsigned char b) { return (b & 0xC0) == 0x80; }

struct ZnakZUtf8 {
    char32_t kod = 0;
    std::size_t dlugosc = 0;  // bytes it took; 0 for a broken sequence
};

// The character at `p` (before `koniec`). A sequence is broken when it is
// cut off by the end, has a byte that is no continuation where one belongs,
// or is an overlong form, a surrogate or a value past U+10FFFF; a stray
// continuation byte, C0, C1 and F5..FF are broken alone. Whoever shows a
// broken sequence shows its first byte as one U+FFFD and goes on after it.
constexpr ZnakZUtf8 CzytajZnakUtf8(const unsigned char* p, const unsigned char* koniec) {
    const unsigned char b = *p;
    if (b < 0x80) return {b, 1};
    std::size_t n = 0;
    char32_t kod = 0, min = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, kod = b & 0x1Fu, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, kod = b & 0x0Fu, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, kod = b & 0x07u, min = 0x10000;
    } else {
        return {};
    }
    if (static_cast<std::size_t>(koniec - p) < n) return {};
    for (std::size_t i = 1; i < n; ++i) {
        if (!JestDalszymBajtemUtf8(p[i])) return {};
        kod = (kod << 6) | (p[i] & 0x3Fu);
    }
    if (kod < min || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return {};
    return {kod, n};
}

// The character at the start of `tekst`, which is not empty.
inline ZnakZUtf8 CzytajZnakUtf8(std::string_view tekst) {
    const auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    return CzytajZnakUtf8(p, p + tekst.size());
}

// Writes `kod` (at most U+10FFFF, no surrogate) as UTF-8 at `cel`, which has
// room for four bytes, and returns how many it wrote: 1 to 4.
constexpr std::size_t ZapiszZnakUtf8(char32_t kod, char* cel) {
    if (kod < 0x80) {
        cel[0] = static_cast<char>(kod);
        return 1;
    }
    if (kod < 0x800) {
        cel[0] = static_cast<char>(0xC0 | (kod >> 6));
        cel[1] = static_cast<char>(0x80 | (kod & 0x3F));
        return 2;
    }
    if (kod < 0x10000) {
        cel[0] = static_cast<char>(0xE0 | (kod >> 12));
        cel[1] = static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        cel[2] = static_cast<char>(0x80 | (kod & 0x3F));
        return 3;
    }
    cel[0] = static_cast<char>(0xF0 | (kod >> 18));
    cel[1] = static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
    cel[2] = static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
    cel[3] = static_cast<char>(0x80 | (kod & 0x3F));
    return 4;
}

}  // namespace kwizor
