#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Pytanie.h"

namespace kwizor {

// What the main window shows of the quiz. The question number and the score
// have no variable of their own: these texts are their only store, and every
// step reads them back as numbers.
struct WidokTestu {
    std::string Pytanko;             // the question text
    std::array<std::string, 4> Odp;  // captions of answer buttons 0..3
    std::array<bool, 4> Wlaczona{};  // answer buttons enabled
    std::string NumerPytania = "1";
    std::string Punkty = "0";

    friend bool operator==(const WidokTestu&, const WidokTestu&) = default;
};

// Starts the loaded set at question 1 with no points and the buttons enabled.
void Rozpocznij(WidokTestu& widok, const Pytania& pytania);

// Shows question n: its text and its four answers. A number outside the table
// changes nothing.
void Pokaż(WidokTestu& widok, const Pytania& pytania, std::int16_t n);

// Takes the answer on button `Index` (0..3): a point when it is the right one,
// then the next question, or after the last one the buttons switched off and
// the number stepped back to the last question.
void Odp_Click(WidokTestu& widok, const Pytania& pytania, std::int16_t IloscPytan, std::int16_t Index);

}  // namespace kwizor
