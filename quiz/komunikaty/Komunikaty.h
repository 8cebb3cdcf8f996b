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

// A place in a set file as the messages name it: "wiersz 3, kolumna 14".
std::string OpisMiejsca(const Polozenie& m);

// Where and why reading stops before the end of the file, as kwizor-check
// tells a set's author; `tekst` is the number that did not fit, as it is to
// be shown (empty for none). In a warning it is one clause:
//   wczytywanie kończy się przed pytaniem nr 5: POWÓD („TEKST”); dalsza część pliku zostanie pominięta
// in the summary two sentences that also name the place:
//   Wczytywanie kończy się przed pytaniem nr 5 (wiersz 9, kolumna 1): POWÓD („TEKST”). Dalsza część pliku zostanie pominięta.
enum class FormaPominiecia { WOstrzezeniu, WPodsumowaniu };
std::string OpisPominiecia(const Pominiecie& p, std::string_view tekst, FormaPominiecia forma);

}  // namespace kwizor
