#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "Ostrzezenie.h"

#include "WczytajZestaw.h"

// What the program loads from one file, as one JSON object with the keys
// "plik", "kodowanie", "IloscPytan", "Pytania", "pominieto", "blad" and
// "ostrzezenia" (each {"wiersz", "kolumna", "pytanie", "rodzaj", "opis"},
// "pytanie" null where no question is concerned).
nlohmann::ordered_json RaportJson(std::string_view plik, const kwizor::WynikWczytania& wynik,
                                  const std::vector<kwizor::Ostrzezenie>& ostrzezenia);
