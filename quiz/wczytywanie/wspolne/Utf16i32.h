#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Kodowanie.h"

namespace kwizor {

// Files saved as "Unicode" (UTF-16 or UTF-32 of either byte order) are turned
// into UTF-8 before their items are read: every byte that matters to the item
// syntax is then ASCII again, and columns count characters as before.

// The most bytes of UTF-8 that PrzekodujNaUtf8 can make of `n` bytes in `k`.
std::size_t MaksDlugoscUtf8(std::size_t n, Kodowanie k);

// Writes the UTF-16 or UTF-32 text `dane` (the bytes after the mark) as
// UTF-8 at `cel`, which has room for MaksDlugoscUtf8 bytes, and returns how
// many it wrote. A lone surrogate, a value beyond U+10FFFF and an incomplete
// unit at the end each become one U+FFFD.
std::size_t PrzekodujNaUtf8(std::string_view dane, Kodowanie k, char* cel);

std::string PrzekodujNaUtf8(std::string_view dane, Kodowanie k);

}  // namespace kwizor
