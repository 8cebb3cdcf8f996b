#pragma once

#include <QString>

#include <string_view>

namespace kwizor {

// The most characters of one question or answer that the window hands to its
// widgets: far more than its box or a tooltip lets anyone read, and few
// enough that laying the text out stays quick whatever the set holds.
inline constexpr qsizetype NajwiecejZnakowNaEkranie = 4000;

// A UTF-8 text of the quiz as the window shows it: whole when it has at most
// NajwiecejZnakowNaEkranie characters (UTF-16 units), otherwise its
// beginning followed by "…". Reads only that beginning of `utf8`, so the work
// is bounded however long the text is, and showing the result again gives
// the same result.
QString DoPokazania(std::string_view utf8);

}  // namespace kwizor
