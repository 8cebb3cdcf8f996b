#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace kwizor {

// Windows-1250, the code page of the sets written on Polish Windows systems:
// a file's text decoded to UTF-8 within its own block, the pieces of that which the
// writing of single texts as UTF-8 (TekstUtf8.cpp) uses too, and the one
// character back, for the sets written from a spreadsheet (quiz/arkusz).

// Writes the Windows-1250 `tekst` as UTF-8 at `cel` and returns how many
// bytes it wrote (its length plus PrzyrostWUtf8). `cel` may lie before the
// text itself, which is then read before it is overwritten, provided `cel`
// starts at least sixteen plus PrzyrostWUtf8 bytes before it: the writing
// works in steps of up to sixteen bytes.
std::size_t DekodujCp1250(std::string_view tekst, char* cel);

// As DekodujCp1250 without knowing the growth beforehand: decodes from the
// start of `tekst` to `cel`, which lies at least 48 bytes before it, for as
// long as the writing stays that far behind the reading. Returns how many
// bytes it wrote; `przeczytane` is how many of `tekst` it decoded.
std::size_t DekodujCp1250ZaOdczytem(std::string_view tekst, char* cel, std::size_t& przeczytane);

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
