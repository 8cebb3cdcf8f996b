#pragma once

#include <cstddef>

#include "BlokPamieci.h"

namespace kwizor {

// A set file's bytes as read, ready for the load: [poczatek, poczatek +
// rozmiar) of the block, with `poczatek` bytes of room before them and
// DopelnienieBloku bytes after them.
struct SuroweDane {
    BlokPamieci blok;
    std::size_t poczatek = 0;
    std::size_t rozmiar = 0;
};

// Room after the bytes, filled with zeros: texts are copied, and the bytes
// searched, in steps of up to thirty-two bytes, which may read that far past
// the end.
inline constexpr std::size_t DopelnienieBloku = 32;

// Room worth leaving before the bytes of a file of `rozmiar` bytes: the texts
// of a Windows-1250 file grow as they become UTF-8, by about a byte for each
// Polish letter, and they grow into this room. Too little room costs one move
// of the bytes, never a wrong result.
inline std::size_t ZapasPrzedDanymi(std::size_t rozmiar) { return rozmiar / 8 + 64; }

}  // namespace kwizor
