#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kwizor {

enum class Kodowanie { Windows1250, Utf8 };

// "windows-1250" or "utf-8", as set authors and kwizor-check name them.
std::string_view NazwaKodowania(Kodowanie k);

// What a set file's bytes hold: a file that starts with the UTF-8 byte order
// mark, or that is valid UTF-8 with at least one multi-byte sequence, is UTF-8;
// anything else is Windows-1250, the code page of the sets written on Polish
// Windows systems. `poczatekTekstu` is where the text starts (after the mark).
struct RozpoznaneKodowanie {
    Kodowanie kodowanie = Kodowanie::Windows1250;
    std::size_t poczatekTekstu = 0;
    bool poprawneUtf8 = true;  // false only for a marked file with broken sequences
};
RozpoznaneKodowanie RozpoznajKodowanie(std::string_view dane);

// Appends `tekst`, written in `k`, to `cel` as UTF-8. Windows-1250 bytes that
// the code page leaves undefined, and broken UTF-8 sequences of a marked file,
// become U+FFFD.
void DopiszJakoUtf8(std::string& cel, std::string_view tekst, Kodowanie k, bool poprawneUtf8);

// Number of characters in `tekst` (code points for UTF-8, bytes for
// Windows-1250); used for the column of a place in the file.
std::size_t LiczbaZnakow(std::string_view tekst, Kodowanie k);

}  // namespace kwizor
