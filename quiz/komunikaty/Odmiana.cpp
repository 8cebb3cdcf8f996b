#include "Odmiana.h"

namespace kwizor {

std::string_view Odmiana(int n, std::string_view jeden, std::string_view kilka, std::string_view wiele) {
    if (n == 1) return jeden;
    const int jednosci = n % 10;
    const int dziesiatki = n % 100;
    if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14)) return kilka;
    return wiele;
}

}  // namespace kwizor
