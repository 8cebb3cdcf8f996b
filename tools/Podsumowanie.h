#pragma once

#include <string>
#include <string_view>

#include "WczytajZestaw.h"

namespace kwizor {

// A short Polish summary of what the program will load from one file, for the
// set's author: the number of questions, the encoding, the questions that no
// button can answer right, and where and why reading stopped early. Names
// and texts from the file are shown safe for a terminal.
std::string Podsumowanie(std::string_view plik, const kwizor::WynikWczytania& wynik);

}  // namespace kwizor
