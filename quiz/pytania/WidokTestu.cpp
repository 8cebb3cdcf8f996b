/*
 * Drives the quiz screen, keeping the question number and the score only as texts in WidokTestu.
 * Each step reads them back as doubles through JakoLiczba and writes them out again with
 * JakoTekst. Rozpocznij resets the view for a set, Odp_Click handles each answer, and both go
 * through Pokaż to fill the question and its captions.
 */
#include <charconv>
#include <cmath>

#include "WidokTestu.h"

namespace kwizor {
namespace {

// The texts written here are always plain decimal whole numbers; anything
// else (a label someone cleared) reads as 0 rather than failing.
double JakoLiczba(const std::string& tekst) {
    double wartosc = 0;
    const auto* koniec = tekst.data() + tekst.size();
    const auto wynik = std::from_chars(tekst.data(), koniec, wartosc);
    // An empty or non-numeric text gives an error code, and a non-finite value is rejected too;
    // both count as 0.
    return wynik.ec == std::errc{} && std::isfinite(wartosc) ? wartosc : 0;
}

// Rounded to the nearest whole number before printing, so no decimal point is ever written.
std::string JakoTekst(double liczba) { return std::to_string(static_cast<long long>(std::llround(liczba))); }

// Slot 0 is left out, and the table's size counts it, so the valid numbers are 1..size()-1.
bool WTabeli(const Pytania& pytania, double n) { return n >= 1 && n < static_cast<double>(pytania.size()); }

}  // namespace

void Rozpocznij(WidokTestu& widok, const Pytania& pytania) {
    for (bool& wlaczona : widok.Wlaczona) wlaczona = true;
    widok.Punkty = JakoTekst(0);
    widok.NumerPytania = JakoTekst(1);
    // If the table has no question 1, Pokaż leaves the texts as they were.
    Pokaż(widok, pytania, 1);
}

void Pokaż(WidokTestu& widok, const Pytania& pytania, std::int16_t n) {
    if (!WTabeli(pytania, n)) return;
    const Pytanie& p = pytania[static_cast<std::size_t>(n)];
    widok.Pytanko = p.Tresc;
    widok.Odp[0] = p.Odp1;
    widok.Odp[1] = p.Odp2;
    widok.Odp[2] = p.Odp3;
    widok.Odp[3] = p.Odp4;
}

void Odp_Click(WidokTestu& widok, const Pytania& pytania, std::int16_t IloscPytan, std::int16_t Index) {
    // A disabled button does nothing, so once the set has ended no more points can be scored.
    if (Index < 0 || Index > 3 || !widok.Wlaczona[static_cast<std::size_t>(Index)]) return;

    const double n = JakoLiczba(widok.NumerPytania);
    // A right-answer number of 0 gives -1, and 5..255 give 4..254, none of which equals a button
    // index 0..3.
    if (WTabeli(pytania, n) && pytania[static_cast<std::size_t>(n)].Poprawna - 1 == Index)
        widok.Punkty = JakoTekst(JakoLiczba(widok.Punkty) + 1);

    widok.NumerPytania = JakoTekst(JakoLiczba(widok.NumerPytania) + 1);
    // Checked against IloscPytan, not the table's size: with IloscPytan 3, answering question 3
    // makes the number 4, so the buttons go off and the number goes back to 3.
    if (JakoLiczba(widok.NumerPytania) > IloscPytan) {
        for (bool& wlaczona : widok.Wlaczona) wlaczona = false;
        widok.NumerPytania = JakoTekst(JakoLiczba(widok.NumerPytania) - 1);
    } else {
        Pokaż(widok, pytania, static_cast<std::int16_t>(JakoLiczba(widok.NumerPytania)));
    }
}

}  // namespace kwizor
