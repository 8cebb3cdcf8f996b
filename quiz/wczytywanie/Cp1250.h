#pragma once

#include <cstddef>
#include <optional>

namespace kwizor {

// The pieces of the Windows-1250 decoding (DekodujCp1250.cpp) that the
// writing of single texts as UTF-8 (TekstUtf8.cpp) uses too, and the one
// character back, for the sets written from a spreadsheet (quiz/arkusz).

// How many bytes longer the Windows-1250 text [p, koniec) becomes as UTF-8.
std::size_t PrzyrostCp1250WUtf8(const unsigned char* p, const unsigned char* koniec);

// Length in UTF-8 of the Windows-1250 text [p, koniec).
std::size_t DlugoscCp1250JakoUtf8(const unsigned char* p, const unsigned char* koniec);

// Writes the Windows-1250 text [p, koniec) as UTF-8 at `cel`, which has room
// for DlugoscCp1250JakoUtf8 bytes; returns how many it wrote.
std::size_t ZapiszCp1250JakoUtf8(const unsigned char* p, const unsigned char* koniec, char* cel);

// The Windows-1250 byte of a character; empty for one the code page lacks.
std::optional<unsigned char> BajtCp1250(char32_t kod);

}  // namespace kwizor
