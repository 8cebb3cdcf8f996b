#include "Podsumowanie.h"

#include "Komunikaty.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

// "1 pytanie", "3 pytania", "5 pytań", "22 pytania", "112 pytań".
std::string LiczbaPytan(int n) {
    const int jednosci = n % 10;
    const int dziesiatki = n % 100;
    const char* slowo = "pytań";
    if (n == 1)
        slowo = "pytanie";
    else if (jednosci >= 2 && jednosci <= 4 && (dziesiatki < 12 || dziesiatki > 14))
        slowo = "pytania";
    return std::to_string(n) + " " + slowo;
}

std::string Miejsce(const kwizor::Polozenie& m) {
    return "wiersz " + std::to_string(m.wiersz) + ", kolumna " + std::to_string(m.kolumna);
}

}  // namespace

std::string Podsumowanie(std::string_view plik, const kwizor::WynikWczytania& wynik) {
    std::string s = Widoczny(plik);
    s += ": ";
    if (wynik.blad) {
        s += "program odrzuci ten zestaw.\n  ";
        s += WidocznyOpisBledu(*wynik.blad, plik);
        s += '\n';
        return s;
    }
    s += LiczbaPytan(wynik.IloscPytan) + ", kodowanie " + std::string(kwizor::NazwaKodowania(wynik.kodowanie)) + ".\n";

    std::string bezOdpowiedzi;
    int ileBez = 0;
    for (int i = 1; i <= wynik.IloscPytan; ++i) {
        const int p = wynik.pytania[static_cast<std::size_t>(i)].Poprawna;
        if (p >= 1 && p <= 4) continue;
        if (ileBez++ > 0) bezOdpowiedzi += ", ";
        bezOdpowiedzi += std::to_string(i) + " (" + std::to_string(p) + ")";
    }
    if (ileBez > 0)
        s += "  Bez poprawnej odpowiedzi (numer spoza 1..4), żaden przycisk nie da punktu: pytania nr " +
             bezOdpowiedzi + ".\n";

    if (const auto& p = wynik.pominieto) {
        s += "  Wczytywanie kończy się przed pytaniem nr " + std::to_string(p->pytanie) + " (" +
             Miejsce(p->miejsce) + "): " + std::string(kwizor::OpisPowodu(p->powod));
        if (!p->tekst.empty()) s += " („" + Widoczny(p->tekst) + "”)";
        s += ". Dalsza część pliku zostanie pominięta.\n";
    }
    return s;
}

}  // namespace kwizor
