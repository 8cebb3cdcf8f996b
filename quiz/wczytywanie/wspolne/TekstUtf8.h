#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Kodowanie.h"

namespace kwizor {

// A text of a set file written as UTF-8, as the table and the messages hold
// it, and counted in characters, as columns count.

// Appends `tekst`, written in `k`, to `cel` as UTF-8. Windows-1250 bytes that
// the code page leaves undefined, and broken UTF-8 sequences of a marked file,
// become U+FFFD.
void DopiszJakoUtf8(std::string& cel, std::string_view tekst, Kodowanie k, bool poprawneUtf8);

// How many bytes longer than `tekst` (Windows-1250, or UTF-8 with broken
// sequences) it becomes as UTF-8; 0 for valid UTF-8.
std::size_t PrzyrostWUtf8(std::string_view tekst, Kodowanie k, bool poprawneUtf8);

// Writes the UTF-8 `tekst` at `cel` and returns the end of what it wrote;
// with `poprawneUtf8` false, each byte of a broken sequence becomes U+FFFD.
// Only UTF-8 is ever written so: the loader turns every other encoding into
// it before it reads the items. `cel` may lie before or at the text itself,
// and then the text is read before it is overwritten, provided the room ahead
// lasts: `cel` never passes the byte being read by more than PrzyrostWUtf8 of
// what has been read so far. With `zZapasem` the writing works in steps of
// sixteen bytes: it may read up to fifteen bytes past the text and write up
// to fifteen past its end, so it needs that much room on both sides, and at
// least sixteen bytes between `cel` and the byte being read.
char* ZapiszJakoUtf8(std::string_view tekst, bool poprawneUtf8, char* cel, bool zZapasem);

// Number of characters in `tekst` as the program shows it (bytes for
// Windows-1250; for UTF-8 each valid sequence, and each byte of a broken one,
// since that shows as U+FFFD); used for the column of a place in the file.
std::size_t LiczbaZnakow(std::string_view tekst, Kodowanie k);

}  // namespace kwizor
