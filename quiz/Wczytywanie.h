#pragma once

#include <cstddef>

#include "BlokPamieci.h"
#include "WczytajZestaw.h"

namespace kwizor {

// A set file's bytes as read, ready for the load: [poczatek, poczatek +
// rozmiar) of the block, with `poczatek` bytes of room before them and
// DopelnienieBloku bytes after them.
struct SuroweDane {
    BlokPamieci blok;
    std::size_t poczatek = 0;
    std::size_t rozmiar = 0;
};

// Room after the bytes: the items are read in blocks of 64 bytes, which may
// reach that far past the end (there they find zeros), and texts are copied
// in steps of sixteen bytes.
inline constexpr std::size_t DopelnienieBloku = 64;

// Room worth leaving before the bytes of a file of `rozmiar` bytes. The texts
// of a Windows-1250 file are written as UTF-8 from the start of the block,
// and grow by about a byte for each Polish letter; what the items lose (their
// quotes and commas) usually makes up for that, and this room covers the
// start. Too little room costs one move of the bytes, never a wrong result.
inline std::size_t ZapasPrzedDanymi(std::size_t rozmiar) { return (rozmiar < 4096 ? rozmiar : 4096) + 64; }

// Loads a set from its bytes in one pass; the table then owns the block, and
// its texts are the file's own bytes (UTF-8) or written into the same block
// (Windows-1250, as UTF-8).
WynikWczytania WczytajZDanych(SuroweDane dane);

}  // namespace kwizor
