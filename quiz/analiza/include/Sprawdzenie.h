#pragma once

#include <string_view>
#include <vector>

#include "Ostrzezenie.h"
#include "WczytajZestaw.h"

namespace kwizor {

// One check of a set file, as kwizor-check and the author's window make it:
// what the program loads from the bytes and the warnings about those very
// bytes, so that the two never disagree about a file that changes.
struct Sprawdzenie {
    WynikWczytania wynik;
    std::vector<Ostrzezenie> ostrzezenia;
};

// Whether the load got as far as the file's text; only then is there
// anything to warn about.
bool CzytanoTresc(const WynikWczytania& wynik);

// Loads the bytes (or takes the refusal CzytajBajtyPliku gave) and finds the
// warnings. The bytes are freed before it returns. Running out of memory is
// reported as a refusal for want of memory, with no warnings.
Sprawdzenie SprawdzZestaw(BajtyPliku bajty);

// The same for bytes the caller keeps.
Sprawdzenie SprawdzZestaw(std::string_view dane);

}  // namespace kwizor
