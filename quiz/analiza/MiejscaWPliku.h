#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Kodowanie.h"
#include "Miejsce.h"

namespace kwizor {

// Where each line of a set file's text starts, and the place (line, and
// column in characters) of any byte of it, for the warnings.
//
// A column is counted in characters from the start of its line, and one line
// may be the whole file. So that asking for places in any order stays linear
// in the file, the column is also remembered at a point every few kilobytes
// of a long line, laid once as far as places have been asked for; each place
// is then counted from the nearest such point before it.
class MiejscaWPliku {
public:
    MiejscaWPliku() = default;
    // `dane` from `start` on (after a byte order mark), written in `k`
    // (Windows-1250 or UTF-8).
    MiejscaWPliku(std::string_view dane, std::size_t start, Kodowanie k);

    // The place of byte `offset`.
    Miejsce miejsce(std::size_t offset) const;

    // The offset of each line's first byte, in order; the first is `start`.
    const std::vector<std::size_t>& poczatkiWierszy() const { return wiersze_; }

    // How far apart the remembered points of a long line lie, in bytes.
    static constexpr std::size_t Krok = 4096;

private:
    struct Punkt {
        std::size_t offset = 0;   // the first byte of a character
        std::size_t kolumna = 1;  // its column in its line
    };

    void dolicz(std::size_t offset) const;

    std::string_view d_;
    Kodowanie k_ = Kodowanie::Utf8;
    std::vector<std::size_t> wiersze_;

    // The points laid so far, in order, and where laying them stands: a
    // character's first byte, its column, and the index of its line.
    mutable std::vector<Punkt> punkty_;
    mutable Punkt stan_;
    mutable std::size_t wierszStanu_ = 0;
};

}  // namespace kwizor
