#pragma once

#include <string>
#include <vector>

#include "ZamienArkusz.h"

namespace kwizor {

// What a spreadsheet's conversion tells its author, in words, for
// kwizor-check --z-arkusza and the author's window alike.

// "arkusz rozdzielany: średniki, kodowanie Windows-1250, z wierszem nagłówka".
std::string OpisArkuszaSlowami(const OpisArkusza& a);

// The changes and the rows without six cells, one line each, in row order:
// "wiersz 3, kolumna B (odpowiedź 1): …", "wiersz 7 ma 5 komórek …", the
// latter ending ": pominięto go" when such rows were left out.
std::vector<std::string> WierszeZmian(const WynikZamiany& w, bool pominiete);

}  // namespace kwizor
