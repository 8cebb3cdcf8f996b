#pragma once

#include <QString>

namespace kwizor {

// The full path of file `plik` in folder `folder`, with exactly one separator
// between them: a root folder ("/", "C:/") already ends in one. On Windows a
// folder in native form ("C:\", "C:\Zestawy") keeps its backslashes.
QString PolaczSciezke(const QString& folder, const QString& plik);

}  // namespace kwizor
