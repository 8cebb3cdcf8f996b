#pragma once

#include <string>
#include <string_view>

#include "BladWczytania.h"

namespace kwizor {

// The Polish sentence the program shows when it refuses a set. `plik` is the
// file's name as the user should see it (the windows pass native separators).
std::string OpisBledu(const BladWczytania& blad, std::string_view plik);

// Why counting stopped early, in a few Polish words ("niepełne pytanie", ...).
std::string_view OpisPowodu(PowodPominiecia powod);

}  // namespace kwizor
