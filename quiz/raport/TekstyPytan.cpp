/*
 * Words a question's heading and its missing right answer by appending the number in decimal.
 */
#include "TekstyPytan.h"

namespace kwizor {

std::string NaglowekPytania(int numer) { return "Pytanie nr " + std::to_string(numer); }

std::string BezPoprawnejOdpowiedzi(int poprawna) {
    return "żadna odpowiedź nie jest poprawna: numer " + std::to_string(poprawna);
}

}  // namespace kwizor
