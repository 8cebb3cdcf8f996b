#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "Ostrzezenie.h"

#include "WczytajZestaw.h"

namespace kwizor {

// What the program loads from one file, as one line holding one JSON object
// with the keys "plik", "kodowanie", "IloscPytan", "Pytania", "pominieto",
// "blad" and "ostrzezenia" (each {"wiersz", "kolumna", "pytanie", "rodzaj",
// "opis"}, "pytanie" null where no question is concerned). Written out as it
// goes, a piece of a text at a time, so that a set of one huge text costs
// little on top of the table, not a whole JSON document and its dump.
void PiszRaportJson(std::ostream& wyjscie, std::string_view plik, const kwizor::WynikWczytania& wynik,
                    const std::vector<kwizor::Ostrzezenie>& ostrzezenia);

}  // namespace kwizor
