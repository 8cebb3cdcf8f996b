#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "Opcje.h"
#include "WczytajZestaw.h"

namespace kwizor {

// Checks one set file as the program would load it and writes what the
// author should know, in the given form. `plik` is the name as given on the
// command line, `sciezka` the file it names. False if the program would
// refuse the set.
bool SprawdzPlik(std::string_view plik, const std::filesystem::path& sciezka, Tryb tryb, std::ostream& wyjscie);

// The same for a file already read (CzytajBajtyPliku, whose refusal it
// reports as the load's): the load, the warnings and all that is written come
// from these bytes alone.
bool SprawdzBajty(std::string_view plik, BajtyPliku bajty, Tryb tryb, std::ostream& wyjscie);

}  // namespace kwizor
