#pragma once

#include <cstddef>
#include <string_view>

#include "Kodowanie.h"

namespace kwizor {

// A place in a set file as a person finds it in an editor: line and column,
// both counted from 1; columns count characters, not bytes.
struct Polozenie {
    int wiersz = 0;
    int kolumna = 0;

    friend bool operator==(const Polozenie&, const Polozenie&) = default;
};

// The place of byte `offset` of `dane`, whose text starts at `poczatek` (after
// a byte order mark). CR LF, a lone LF and a lone CR each end a line.
Polozenie PolozenieW(std::string_view dane, std::size_t poczatek, std::size_t offset, Kodowanie k);

}  // namespace kwizor
