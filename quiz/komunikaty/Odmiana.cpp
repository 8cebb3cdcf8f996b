/*
 * Polish noun agreement with counts, and the thousands grouping that counts get in messages.
 */
#include "Odmiana.h"

namespace kwizor {

std::string_view Odmiana(int n, std::string_view jeden, std::string_view kilka, std::string_view wiele) {
    if (n == 1) return jeden;
    const int jednosci = n % 10;
    const int dziesiatki = n % 100;
    if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14)) return kilka;
    return wiele;
}

std::string ZapisLiczby(int n) {
    std::string cyfry = std::to_string(n);
    const std::size_t znak = n < 0 ? 1 : 0;
    // The sign is not counted as a digit, so "-9999" stays as it is.
    if (cyfry.size() - znak < 5) return cyfry;
    // Right to left, three digits at a time: for 32767, i goes 5→2 and gives "32 767", then stops
    // because 2 is not above 3.
    for (std::size_t i = cyfry.size(); i > znak + 3;) {
        i -= 3;
        cyfry.insert(i, "\u00A0");
    }
    return cyfry;
}

std::string Liczebnik(int n, std::string_view jeden, std::string_view kilka, std::string_view wiele) {
    return ZapisLiczby(n) + " " + std::string(Odmiana(n, jeden, kilka, wiele));
}

}  // namespace kwizor
