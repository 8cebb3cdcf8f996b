#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace kwizor {

// Whether a character is one that Widoczny writes out instead of printing:
// a control character (C0, DEL, C1), a line or paragraph separator, or a mark
// that turns the direction of text (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069).
bool ZnakNiewidoczny(char32_t z);

// `tekst` made safe to print to a terminal: every control character (C0, DEL
// and C1), every character that turns the direction of text, and every byte
// that is no part of valid UTF-8 is written out visibly ("\t", "\x1b",
// "\u009b", "\u202e", "\xff"), so that a file's name or texts can never
// recolour the terminal, set its title or move its cursor. Everything else,
// Polish letters included, stays as it is.
std::string Widoczny(std::string_view tekst);

// The same written to `wyjscie` a piece at a time, so that a text of
// megabytes is never copied whole.
void PiszWidoczny(std::ostream& wyjscie, std::string_view tekst);

}  // namespace kwizor
