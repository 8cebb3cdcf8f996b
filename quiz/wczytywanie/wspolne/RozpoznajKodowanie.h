#pragma once

#include <cstddef>
#include <string_view>

#include "Kodowanie.h"

namespace kwizor {

// What a set file's bytes hold: a file that starts with a UTF-32 or UTF-16
// byte order mark (what Notepad saves as "Unicode") is UTF-32 or UTF-16 of
// that byte order; one that starts with the UTF-8 mark, or that is valid
// UTF-8 with at least one multi-byte sequence, is UTF-8; anything else is
// Windows-1250, the code page of the sets written on Polish Windows systems.
// `poczatekTekstu` is where the text starts (after the mark).
struct RozpoznaneKodowanie {
    Kodowanie kodowanie = Kodowanie::Windows1250;
    std::size_t poczatekTekstu = 0;
    bool poprawneUtf8 = true;  // false only for a marked file with broken sequences
};
RozpoznaneKodowanie RozpoznajKodowanie(std::string_view dane);

}  // namespace kwizor
