#pragma once

#include <string_view>
#include <vector>

#include "Ostrzezenie.h"
#include "WczytajZestaw.h"

namespace kwizor {

// Of each kind, this many warnings are given one by one; the next one stands
// for all the rest and says how many there are.
inline constexpr int MaksOstrzezenJednegoRodzaju = 25;

// The warnings about a set file, given its bytes and what the loader made of
// those very bytes (WczytajZestawZDanych): the encoding, and where the text
// starts, are the load's, never found again. The items are read again, by the
// loader's own reader and over the same questions, in a pass of the
// checker's own: the program's load is neither slowed nor changed by it.
// Sorted by place.
std::vector<Ostrzezenie> ZnajdzOstrzezenia(std::string_view dane, const WynikWczytania& wynik);

}  // namespace kwizor
