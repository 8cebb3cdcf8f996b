#pragma once

#include <QString>

namespace kwizor {

// Paths as the system resolves them. Names are in the form NazwySystemu.h
// tells (bytes that are not UTF-8 kept), so none of this goes through
// QFileInfo or QDir.
//
// On Linux ".." after a symbolic link leads to the parent of the link's
// target, not back to the folder the link lies in: "link/../x.tst" may name
// a file far from "./x.tst". Cutting ".." away as text would then open a
// different file from the one the shell, cat or kwizor-check open. Windows
// itself resolves ".." as text, so there the text is the system's answer.

// `sciezka` made absolute the way the system makes it, in Qt's form ("/"
// between names): a relative path is taken from the current folder; "." and
// ".." stay for the system to follow.
QString SciezkaBezwzgledna(const QString& sciezka);

// The absolute path of a folder as the system resolves it: where it holds
// "." or "..", links and ".." are followed, and a folder that does not exist
// gives an empty text; otherwise it is only tidied as text (doubled and
// trailing separators), which names the same folder.
QString RozwiazanyFolder(const QString& sciezka);

}  // namespace kwizor
