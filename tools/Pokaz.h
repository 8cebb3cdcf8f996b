#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ostrzezenie.h"
#include "WczytajZestaw.h"

// For proofreading: every loaded question as a reader sees it (its number,
// the question, the four answers with the right one marked) and under each
// question its warnings; warnings of no loaded question come last. Safe for
// a terminal.
std::string Pokaz(std::string_view plik, const kwizor::WynikWczytania& wynik,
                  const std::vector<kwizor::Ostrzezenie>& ostrzezenia);
