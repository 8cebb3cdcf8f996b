#include "Podsumowanie.h"

#include "Komunikaty.h"
#include "Odmiana.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

std::string LiczbaPytan(int n) { return std::to_string(n) + " " + std::string(Odmiana(n, "pytanie", "pytania", "pytań")); }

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
        s += "  " + OpisPominiecia(*p, Widoczny(p->tekst), FormaPominiecia::WPodsumowaniu) + "\n";
    }
    return s;
}

}  // namespace kwizor
