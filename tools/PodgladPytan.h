#pragma once

#include <ostream>
#include <string_view>
#include <vector>

#include "Ostrzezenie.h"
#include "WczytajZestaw.h"

namespace kwizor {

// For proofreading: every loaded question as a reader sees it (its number,
// the question, the four answers with the right one marked) and under each
// question its warnings; warnings of no loaded question come last. Safe for
// a terminal. Written out question by question, so that the memory it takes
// beyond the table follows the largest question, not the whole set.
void PiszPodgladPytan(std::ostream& wyjscie, std::string_view plik, const kwizor::WynikWczytania& wynik,
                      const std::vector<kwizor::Ostrzezenie>& ostrzezenia);

}  // namespace kwizor
