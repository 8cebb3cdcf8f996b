#include "Podsumowanie.h"

#include "Komunikaty.h"
#include "Odmiana.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

std::string LiczbaPytan(int n) { return Liczebnik(n, "pytanie", "pytania", "pytań"); }

}  // namespace

ZdaniaPodsumowania Zdania(std::string_view plik, const kwizor::WynikWczytania& wynik) {
    ZdaniaPodsumowania z;
    std::string& s = z.glowne;
    if (wynik.blad) {
        s += "program odrzuci ten zestaw.";
        z.dalsze.push_back(WidocznyOpisBledu(*wynik.blad, plik));
        return z;
    }
    s += LiczbaPytan(wynik.IloscPytan) + ", kodowanie " + std::string(kwizor::NazwaKodowaniaWTekscie(wynik.kodowanie)) +
         ".";

    // The first few are named, the rest counted: a set where no question
    // scores would otherwise make a line of hundreds of kilobytes, in a
    // terminal and in the author's window alike; the warnings name each.
    // Up to two more are named rather than counted: "i 2 inne" would take
    // the room of naming them.
    constexpr int Pierwsze = 10;
    std::string bezOdpowiedzi;
    std::size_t poPierwszych = 0;
    int ile = 0;
    for (int i = 1; i <= wynik.IloscPytan; ++i) {
        const int p = wynik.pytania[static_cast<std::size_t>(i)].Poprawna;
        if (p >= 1 && p <= 4) continue;
        if (++ile > Pierwsze + 2) continue;
        bezOdpowiedzi += bezOdpowiedzi.empty() ? "nr " : ", nr ";
        bezOdpowiedzi += std::to_string(i);
        bezOdpowiedzi += " (numer ";
        bezOdpowiedzi += std::to_string(p);
        bezOdpowiedzi += ')';
        if (ile == Pierwsze) poPierwszych = bezOdpowiedzi.size();
    }
    if (ile > Pierwsze + 2) {
        bezOdpowiedzi.resize(poPierwszych);
        bezOdpowiedzi += " i " + Liczebnik(ile - Pierwsze, "inne", "inne", "innych");
    }
    if (!bezOdpowiedzi.empty())
        z.dalsze.push_back("Pytania bez poprawnej odpowiedzi (żaden przycisk nie da punktu): " + bezOdpowiedzi + ".");

    if (const auto& p = wynik.pominieto) {
        z.dalsze.push_back(OpisPominiecia(*p, Widoczny(p->tekst), FormaPominiecia::WPodsumowaniu));
    }
    return z;
}

std::string Podsumowanie(std::string_view plik, const kwizor::WynikWczytania& wynik) {
    const ZdaniaPodsumowania z = Zdania(plik, wynik);
    std::string s = Widoczny(plik);
    s += ": ";
    s += z.glowne;
    s += '\n';
    for (const std::string& zdanie : z.dalsze) {
        s += "  ";
        s += zdanie;
        s += '\n';
    }
    return s;
}

}  // namespace kwizor
