#pragma once

#include <string>
#include <string_view>

namespace kwizor {

// How a question reads where its author proofreads it (kwizor-check --pokaz
// and the author's window): the same words in both.

// "Pytanie nr 3".
std::string NaglowekPytania(int numer);

// Stands for an empty question or answer, which would otherwise not be seen.
inline constexpr std::string_view PustyTekst = "(pusto)";

// Marks the right answer.
inline constexpr std::string_view OznaczeniePoprawnej = "poprawna";

// Whether a right-answer number matches a button, so that the question can
// give a point: only 1 to 4 do.
constexpr bool DajePunkt(int poprawna) { return poprawna >= 1 && poprawna <= 4; }

// For a question that gives no point: "żadna odpowiedź nie jest poprawna:
// numer 0".
std::string BezPoprawnejOdpowiedzi(int poprawna);

}  // namespace kwizor
