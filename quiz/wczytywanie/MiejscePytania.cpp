/*
 * Shifts a place counted from the current question's start by the line and column where that
 * question starts.
 */
#include "MiejscePytania.h"

#include <algorithm>
#include <cstdint>

#include "MiejsceBajtu.h"

namespace kwizor {

Miejsce MiejscePytania::miejsce(std::size_t offset) const {
    Miejsce m = MiejsceBajtu(dane_, poz_, offset, Kodowanie::Utf8);
    if (m.wiersz == 1) m.kolumna = static_cast<int>(std::min<std::size_t>(m.kolumna + kolumna_, INT32_MAX));
    m.wiersz += wiersz_ - 1;
    return m;
}

}  // namespace kwizor
