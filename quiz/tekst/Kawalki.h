#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "Utf8.h"

// Hands `tekst` to `pisz` in pieces of about 64 KB, so that a text of
// megabytes is never copied whole. A piece never ends before a UTF-8
// continuation byte: a character, or the bytes of a broken one, stay in one
// piece, and each piece starts where a character may.
template <class Pisz>
void PoKawalkach(std::string_view tekst, Pisz&& pisz) {
    constexpr std::size_t Kawalek = std::size_t{1} << 16;
    while (!tekst.empty()) {
        std::size_t n = std::min(Kawalek, tekst.size());
        while (n < tekst.size() && kwizor::JestDalszymBajtemUtf8(static_cast<unsigned char>(tekst[n]))) ++n;
        pisz(tekst.substr(0, n));
        tekst.remove_prefix(n);
    }
}
