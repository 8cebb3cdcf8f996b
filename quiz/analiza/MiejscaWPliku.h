#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Kodowanie.h"
#include "Polozenie.h"

namespace kwizor {

// Where each line of a set file's text starts, and the place (line, and
// column in characters) of any byte of it, for the warnings.
class MiejscaWPliku {
public:
    MiejscaWPliku() = default;
    // `dane` from `start` on (after a byte order mark), written in `k`
    // (Windows-1250 or UTF-8).
    MiejscaWPliku(std::string_view dane, std::size_t start, Kodowanie k);

    // The place of byte `offset`.
    Polozenie miejsce(std::size_t offset) const;

    // The offset of each line's first byte, in order; the first is `start`.
    const std::vector<std::size_t>& poczatkiWierszy() const { return wiersze_; }

private:
    std::string_view d_;
    Kodowanie k_ = Kodowanie::Utf8;
    std::vector<std::size_t> wiersze_;

    struct OstatnieMiejsce {
        std::size_t wiersz = 0, offset = 0, kolumna = 1;
    };
    mutable OstatnieMiejsce ostatni_;
};

}  // namespace kwizor
