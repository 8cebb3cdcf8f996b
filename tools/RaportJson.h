#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "WczytajZestaw.h"

// What the program loads from one file, as one JSON object with the keys
// "plik", "kodowanie", "IloscPytan", "Pytania", "pominieto" and "blad".
nlohmann::ordered_json RaportJson(std::string_view plik, const kwizor::WynikWczytania& wynik);
