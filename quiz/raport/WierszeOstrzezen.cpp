#include "WierszeOstrzezen.h"

#include <algorithm>

#include "Komunikaty.h"
#include "Widoczne.h"

namespace kwizor {

namespace {

// Built by appending to one string: a literal put in front of a temporary
// ("\":\" + std::to_string(...)) moves the temporary's bytes along, and GCC 12
// cannot tell that the copy does not overlap (-Wrestrict in Release builds).
std::string Poczatek(std::string_view plik, const kwizor::Miejsce& m) {
    std::string s = Widoczny(plik);
    if (m.wiersz > 0) {
        s += ':';
        s += std::to_string(m.wiersz);
        s += ':';
        s += std::to_string(m.kolumna);
    }
    s += ": ";
    return s;
}

}  // namespace

std::string WidocznyOpisBledu(const kwizor::BladWczytania& blad, std::string_view plik) {
    kwizor::BladWczytania b = blad;
    b.tekst = Widoczny(b.tekst);
    return kwizor::OpisBledu(b, Widoczny(plik));
}

std::string WierszOstrzezenia(std::string_view plik, const kwizor::Ostrzezenie& o) {
    // The question's number has its place before the text, which may well
    // end in a bracket of its own.
    std::string s = Poczatek(plik, o.miejsce) + "ostrzeżenie";
    if (o.pytanie > 0) {
        s += " (pytanie nr ";
        s += std::to_string(o.pytanie);
        s += ')';
    }
    s += ": ";
    s += Widoczny(o.opis);
    return s + "\n";
}

std::string WskazowkaSeparatora(const std::vector<kwizor::Ostrzezenie>& ostrzezenia) {
    // A set saved with semicolons or tabs is most often refused for that.
    const bool separator = std::any_of(ostrzezenia.begin(), ostrzezenia.end(), [](const kwizor::Ostrzezenie& o) {
        return o.rodzaj == kwizor::RodzajOstrzezenia::InnySeparator;
    });
    if (separator) {
        std::string s = "W tym pliku pozycje rozdzielają średniki albo tabulatory, a nie przecinki. Poprawka: ";
        s += kwizor::Poprawka(kwizor::RodzajOstrzezenia::InnySeparator);
        s += '.';
        return s;
    }
    return {};
}

std::string WierszBledu(std::string_view plik, const kwizor::BladWczytania& blad,
                        const std::vector<kwizor::Ostrzezenie>& ostrzezenia) {
    std::string s = Poczatek(plik, blad.miejsce) + "błąd: " + WidocznyOpisBledu(blad, plik);
    if (const std::string wskazowka = WskazowkaSeparatora(ostrzezenia); !wskazowka.empty()) {
        s += ' ';
        s += wskazowka;
    }
    return s + "\n";
}

}  // namespace kwizor
