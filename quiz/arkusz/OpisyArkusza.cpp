// The Polish words for places and rows of a spreadsheet.

#include <array>
#include <string>

#include "Odmiana.h"
#include "ZamienArkusz.h"

namespace kwizor {

// Any character but these three is named "inne znaki".
std::string_view NazwaSeparatora(char separator) {
    switch (separator) {
    case ';': return "średniki";
    case '\t': return "tabulatory";
    case ',': return "przecinki";
    }
    return "inne znaki";
}

// Row 0 names the whole file, and column 0 or less the whole row. Columns up to 26 get a letter,
// and the first six also get their role: (3, 6) gives "wiersz 3, kolumna F (numer poprawnej
// odpowiedzi)".
std::string MiejsceWArkuszu(int wiersz, int kolumna) {
    if (wiersz == 0) return "cały plik";
    std::string s = "wiersz " + std::to_string(wiersz);
    if (kolumna <= 0) return s;
    static constexpr std::array<std::string_view, 6> Kolumny = {
        "pytanie", "odpowiedź 1", "odpowiedź 2", "odpowiedź 3", "odpowiedź 4", "numer poprawnej odpowiedzi"};
    s += ", kolumna ";
    if (kolumna <= 26) {
        s += static_cast<char>('A' + kolumna - 1);
    } else {
        s += std::to_string(kolumna);
    }
    if (kolumna <= 6) {
        s += " (";
        s += Kolumny[static_cast<std::size_t>(kolumna - 1)];
        s += ")";
    }
    return s;
}

// Odmiana is given the three forms of "komórka" to choose by w.komorek.
std::string OpisZlegoWiersza(const ZlyWiersz& w) {
    return "wiersz " + std::to_string(w.wiersz) + " ma " + std::to_string(w.komorek) + " " +
           std::string(Odmiana(w.komorek, "komórkę", "komórki", "komórek")) +
           " zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi)";
}

}  // namespace kwizor
