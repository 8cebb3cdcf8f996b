#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kwizor {

// How much of a file's text a message quotes: a number written with
// megabytes of digits, or a long answer, keeps the message readable.
inline constexpr std::size_t MaksCytatu = 40;

// A text put in Polish quotes for a message: „tekst”. With `maksZnakow`, a
// longer text keeps its first `maksZnakow` characters and ends in "…". The
// text is UTF-8 and is cut only between characters, never inside one.
std::string Cytat(std::string_view tekst, std::size_t maksZnakow = std::string_view::npos);

}  // namespace kwizor
