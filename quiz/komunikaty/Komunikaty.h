#pragma once

#include <string>
#include <string_view>

#include "BladWczytania.h"
#include "Kodowanie.h"

namespace kwizor {

// The Polish sentence the program shows when it refuses a set. `plik` is the
// file's name as the user should see it (the windows pass native separators).
std::string OpisBledu(const BladWczytania& blad, std::string_view plik);

// Why counting stopped early, in a few Polish words ("niepełne pytanie: …").
std::string OpisPowodu(PowodPominiecia powod);

// A place in a set file as the messages name it: "wiersz 3, kolumna 14".
std::string OpisMiejsca(const Miejsce& m);

// Where and why reading stops before the end of the file, as kwizor-check
// tells a set's author; `tekst` is the number that did not fit, as it is to
// be shown (empty for none). In a warning it is one clause about the
// question that the warning's line names:
//   to pytanie jest niepełne (plik kończy się przed numerem poprawnej odpowiedzi) i nie zostanie wczytane
// in the summary a sentence that names the question and the place:
//   Pytanie nr 5 (od wiersza 9, kolumny 1) nie zostanie wczytane: jest niepełne, bo plik kończy się …
enum class FormaPominiecia { WOstrzezeniu, WPodsumowaniu };
std::string OpisPominiecia(const Pominiecie& p, std::string_view tekst, FormaPominiecia forma);

// An encoding as people write it in a sentence: "Windows-1250", "UTF-8",
// "UTF-16 LE"... (NazwaKodowania gives the JSON's lower-case names).
std::string_view NazwaKodowaniaWTekscie(Kodowanie k);

}  // namespace kwizor
