/*
 * Builds the summary text for one file, starting with its name made safe for a terminal. A refused
 * set gets only its reason on an indented line. Otherwise the summary gives the question count and
 * the encoding, then the questions whose right answer no button gives, then where and why reading
 * stopped early.
 */
#include "Podsumowanie.h"

#include "Komunikaty.h"
#include "Odmiana.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

// Odmiana picks one of the three noun forms by n, and a space joins the number to it.
std::string LiczbaPytan(int n) { return std::to_string(n) + " " + std::string(Odmiana(n, "pytanie", "pytania", "pytań")); }

}  // namespace

std::string Podsumowanie(std::string_view plik, const kwizor::WynikWczytania& wynik) {
    std::string s = Widoczny(plik);
    s += ": ";
    // A refused set gets no count, encoding or question list, only the reason.
    if (wynik.blad) {
        s += "program odrzuci ten zestaw.\n  ";
        s += WidocznyOpisBledu(*wynik.blad, plik);
        s += '\n';
        return s;
    }
    s += LiczbaPytan(wynik.IloscPytan) + ", kodowanie " + std::string(kwizor::NazwaKodowaniaWTekscie(wynik.kodowanie)) +
         ".\n";

    std::string bezOdpowiedzi;
    for (int i = 1; i <= wynik.IloscPytan; ++i) {
        const int p = wynik.pytania[static_cast<std::size_t>(i)].Poprawna;
        // Only 1 to 4 name a button, so any other number is listed with the question. A question 3
        // marked 0, for example, reads "nr 3 (numer 0)".
        if (p >= 1 && p <= 4) continue;
        bezOdpowiedzi += bezOdpowiedzi.empty() ? "nr " : ", nr ";
        bezOdpowiedzi += std::to_string(i);
        bezOdpowiedzi += " (numer ";
        bezOdpowiedzi += std::to_string(p);
        bezOdpowiedzi += ')';
    }
    if (!bezOdpowiedzi.empty())
        s += "  Pytania bez poprawnej odpowiedzi (żaden przycisk nie da punktu): " + bezOdpowiedzi + ".\n";

    if (const auto& p = wynik.pominieto) {
        s += "  " + OpisPominiecia(*p, Widoczny(p->tekst), FormaPominiecia::WPodsumowaniu) + "\n";
    }
    return s;
}

}  // namespace kwizor
