#include "MiejscePytania.h"

#include <algorithm>
#include <cstdint>

#include "PolozenieBajtu.h"

namespace kwizor {

Polozenie MiejscePytania::miejsce(std::size_t offset) const {
    Polozenie m = PolozenieBajtu(dane_, poz_, offset, Kodowanie::Utf8);
    if (m.wiersz == 1) m.kolumna = static_cast<int>(std::min<std::size_t>(m.kolumna + kolumna_, INT32_MAX));
    m.wiersz += wiersz_ - 1;
    return m;
}

}  // namespace kwizor
