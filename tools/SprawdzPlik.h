#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "Opcje.h"

namespace kwizor {

// Checks one set file as the program would load it and writes what the
// author should know, in the given form. `plik` is the name as given on the
// command line, `sciezka` the file it names. False if the program would
// refuse the set.
bool SprawdzPlik(std::string_view plik, const std::filesystem::path& sciezka, Tryb tryb, std::ostream& wyjscie);

}  // namespace kwizor
