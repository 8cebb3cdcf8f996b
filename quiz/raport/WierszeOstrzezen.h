#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ostrzezenie.h"
#include "WczytajZestaw.h"

namespace kwizor {

// Lines in the form that editors and IDEs jump to, each ending in a line
// break, made safe for a terminal:
//   PLIK:WIERSZ:KOLUMNA: ostrzeżenie (pytanie nr N): opis. Poprawka: …
//   PLIK:WIERSZ:KOLUMNA: błąd: komunikat programu    (PLIK: błąd: ... without a place)
std::string WierszOstrzezenia(std::string_view plik, const kwizor::Ostrzezenie& o);
std::string WierszBledu(std::string_view plik, const kwizor::BladWczytania& blad,
                        const std::vector<kwizor::Ostrzezenie>& ostrzezenia);

// A set's refusal as its author sees it: the program's own message, made
// safe for a terminal.
std::string WidocznyOpisBledu(const kwizor::BladWczytania& blad, std::string_view plik);

// What to do about a refused set whose lines have semicolons or tabs and no
// commas, as the refusal's line ends with it; empty for any other set.
std::string WskazowkaSeparatora(const std::vector<kwizor::Ostrzezenie>& ostrzezenia);

}  // namespace kwizor
