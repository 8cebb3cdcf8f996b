#pragma once

#include <QString>

#include <string_view>

namespace kwizor {

// The core's UTF-8 texts as the author's window shows them.

// A UTF-8 text made a QString.
inline QString ZUtf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A file's name (in the form NazwySystemu.h tells) as the window's title and
// labels show it: written as kwizor-check writes names to a terminal
// (Widoczny), so that a control character shows as "\x1b" and not as an
// empty box, and a mark that turns the direction of text shows as "\u202e"
// and cannot turn "zestaw.tst" round.
QString NazwaWOknie(const QString& nazwa);

// A sentence of the core that starts a line of its own: its first letter
// made a capital ("program odrzuci…" → "Program odrzuci…").
QString ZWielkiej(QString zdanie);

// A question's or answer's text for a list: "(pusto)" for an empty one, a
// very long one cut to what a window can show, ending in "…", and the
// characters that would break its line or act on the screen made visible.
QString TekstDoListy(std::string_view utf8);

}  // namespace kwizor
