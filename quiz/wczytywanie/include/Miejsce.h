#pragma once

namespace kwizor {

// A place in a set file as a person finds it in an editor: line and column,
// both counted from 1; columns count characters, not bytes.
struct Miejsce {
    int wiersz = 0;
    int kolumna = 0;

    friend bool operator==(const Miejsce&, const Miejsce&) = default;
};

}  // namespace kwizor
