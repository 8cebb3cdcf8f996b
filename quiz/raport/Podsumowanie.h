#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "WczytajZestaw.h"

namespace kwizor {

// A short Polish summary of what the program will load from one file, for the
// set's author: the number of questions, the encoding, the questions that no
// button can answer right, and where and why reading stopped early. Names
// and texts from the file are shown safe for a terminal.
std::string Podsumowanie(std::string_view plik, const kwizor::WynikWczytania& wynik);

// The same summary in its sentences, for a window: the first names the
// number of questions and the encoding, or says that the set is refused; each
// of the rest is one sentence of its own (the refusal's message, the
// questions with no right answer: the first ten and how many more, the early
// end).
struct ZdaniaPodsumowania {
    std::string glowne;
    std::vector<std::string> dalsze;
};
ZdaniaPodsumowania Zdania(std::string_view plik, const kwizor::WynikWczytania& wynik);

}  // namespace kwizor
