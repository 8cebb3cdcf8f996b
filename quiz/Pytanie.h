#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kwizor {

// One question of a set, as it stands in the file: the question, four answers
// and the number of the right answer. Only 1..4 can ever match a button; 0 and
// 5..255 load but leave the question without a right answer.
struct Pytanie {
    std::string Tresc;
    std::string Odp1;
    std::string Odp2;
    std::string Odp3;
    std::string Odp4;
    std::uint8_t Poprawna = 0;

    friend bool operator==(const Pytanie&, const Pytanie&) = default;
};

// The question table: slot 0 exists but is never filled, the file's questions
// occupy slots 1..IloscPytan in file order.
using Pytania = std::vector<Pytanie>;

// The count is a signed 16-bit number, so a set holds at most 32,767 questions.
inline constexpr std::int16_t MaksIloscPytan = INT16_MAX;

}  // namespace kwizor
