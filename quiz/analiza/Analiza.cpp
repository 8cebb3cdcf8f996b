// The warnings' pass: the items read again, question by question, the
// warnings gathered, limited to so many of a kind, and sorted by place.

#include "Analiza.h"
#include "TekstUtf8.h"

#include "Cytat.h"
#include "Komunikaty.h"
#include "Odmiana.h"
#include "Utf16i32.h"
#include "Utf8.h"

namespace kwizor {
namespace analiza {

Analiza::Analiza(std::string_view dane, const WynikWczytania& wynik) : wynik_(wynik) {
    // The encoding as the load found it in these very bytes.
    d_ = dane;
    start_ = std::min(wynik.poczatekTekstu, dane.size());
    k_ = wynik.kodowanie;
    poprawne_ = wynik.poprawneUtf8;
    // As in the loader: UTF-16 and UTF-32 are read as the UTF-8 they become.
    if (k_ != Kodowanie::Windows1250 && k_ != Kodowanie::Utf8) {
        utf8_ = PrzekodujNaUtf8(dane.substr(start_), k_);
        d_ = utf8_;
        start_ = 0;
        k_ = Kodowanie::Utf8;
        poprawne_ = true;
    }
    miejsca_ = MiejscaWPliku(d_, start_, k_);
}

std::vector<Ostrzezenie> Analiza::wykonaj() && {
    czytajPytania();
    sprawdzSeparatory();
    // On a line that is one item because it has no comma, everything
    // else found is a consequence of that; the one warning says it.
    if (!wierszeBezPrzecinka_.empty()) {
        std::erase_if(w_, [&](const Ostrzezenie& o) {
            return o.rodzaj != RodzajOstrzezenia::InnySeparator &&
                   std::binary_search(wierszeBezPrzecinka_.begin(), wierszeBezPrzecinka_.end(), o.miejsce.wiersz);
        });
    }
    sprawdzKodowanie();
    // A set with no question at all is refused, and the refusal already
    // says where its first question breaks off.
    const bool brakPytan = wynik_.blad && wynik_.blad->rodzaj == RodzajBledu::BrakPytan;
    if (const auto& p = wynik_.pominieto; p && !brakPytan) {
        const std::string opis =
            ZPoprawka(OpisPominiecia(*p, p->tekst, FormaPominiecia::WOstrzezeniu), PoprawkaPominiecia(p->powod));
        dodaj(RodzajOstrzezenia::KoniecWczytywania, p->miejsce, p->pytanie, [&] { return opis; });
    }
    // The one of each kind that stands for the rest is the one still
    // without a text: the warnings dropped above moved the others.
    for (Ostrzezenie& o : w_) {
        const auto r = static_cast<std::size_t>(o.rodzaj);
        if (!o.opis.empty() || ile_[r] <= MaksOstrzezenJednegoRodzaju) continue;
        const int reszta = ile_[r] - MaksOstrzezenJednegoRodzaju;
        o.opis = ZPoprawka("to samo jeszcze w " + ZapisLiczby(reszta) + " " +
                               std::string(Odmiana(reszta, "miejscu", "miejscach", "miejscach")) +
                               ", począwszy od tego (wypisano tylko pierwsze " +
                               std::to_string(MaksOstrzezenJednegoRodzaju) + ")",
                           Poprawka(o.rodzaj));
    }
    std::stable_sort(w_.begin(), w_.end(), [](const Ostrzezenie& a, const Ostrzezenie& b) {
        return a.miejsce.wiersz != b.miejsce.wiersz ? a.miejsce.wiersz < b.miejsce.wiersz
                                                    : a.miejsce.kolumna < b.miejsce.kolumna;
    });
    return std::move(w_);
}

// The number of the question that the byte at `offset` belongs to; 0
// before the first one.
int Analiza::pytanieW(std::size_t offset) const {
    return static_cast<int>(std::upper_bound(pytania_.begin(), pytania_.end(), offset) - pytania_.begin());
}

// Only spaces, tabs and (in a Unicode file) byte order marks, which the
// reader skips alike, stand before `offset` in its line.
bool Analiza::naPoczatkuWiersza(std::size_t offset) const {
    for (;;) {
        if (offset > start_ && Odstep(d_[offset - 1])) {
            --offset;
        } else if (k_ == Kodowanie::Utf8 && offset >= start_ + 3 && d_.substr(offset - 3, 3) == "\xEF\xBB\xBF") {
            offset -= 3;
        } else {
            break;
        }
    }
    return offset == start_ || KoniecWiersza(d_[offset - 1]);
}

// A text of the file as a warning quotes it: UTF-8, cut short.
std::string Analiza::cytat(std::string_view t) const {
    std::string s;
    DopiszJakoUtf8(s, t, k_, poprawne_);
    return Cytat(s, MaksCytatu);
}

Pozycja Analiza::fakty(const CzytnikPozycji& cz, std::string_view tekst) const {
    Pozycja p;
    p.poczatek = cz.poczatekPozycji();
    p.tekst = tekst;
    p.koniec = cz.pozycja();
    p.konczyWiersz = cz.pozycja() > 0 && KoniecWiersza(d_[cz.pozycja() - 1]);
    p.pustyWiersz = p.poczatek < d_.size() && KoniecWiersza(d_[p.poczatek]) && naPoczatkuWiersza(p.poczatek);
    return p;
}

// Counts the items of each line, to tell whether the file is written one
// question to a line.
void Analiza::policzWiersz(std::size_t offset) {
    const std::vector<std::size_t>& wiersze = miejsca_.poczatkiWierszy();
    while (wiersz_ + 1 < wiersze.size() && wiersze[wiersz_ + 1] <= offset) {
        zamknijWiersz();
        ++wiersz_;
    }
    ++pozycjeWWierszu_;
}

void Analiza::zamknijWiersz() {
    if (pozycjeWWierszu_ == 0) return;
    ++wierszeZPozycjami_;
    if (pozycjeWWierszu_ % Pola == 0) ++wierszeZCalymiPytaniami_;
    pozycjeWWierszu_ = 0;
}

void Analiza::czytajPytania() {
    CzytnikPozycji cz(d_, start_, k_ == Kodowanie::Utf8);
    std::array<Pozycja, Pola> p;
    int ilosc = 0;
    for (;;) {
        if (cz.nastepnyZnak() == d_.size() || ilosc == MaksIloscPytan) break;
        const int numer = ilosc + 1;
        int k = 0;
        for (std::string_view t; k < Pola && cz.czytaj(t); ++k) {
            p[static_cast<std::size_t>(k)] = fakty(cz, t);
            // Blank lines say nothing of how the questions are laid out.
            if (!p[static_cast<std::size_t>(k)].pustyWiersz) policzWiersz(p[static_cast<std::size_t>(k)].poczatek);
        }
        if (k == 0) break;
        pytania_.push_back(p[0].poczatek);
        for (int j = 0; j < k; ++j) sprawdzPozycje(p[static_cast<std::size_t>(j)], numer);
        if (k < Pola) break;
        const OdczytanaLiczba liczba = CzytajLiczbe(p[Pola - 1].tekst);
        if (liczba.pozaZakresem) break;
        ++ilosc;
        sprawdzPytanie(p, numer, liczba.wartosc);
    }
    zamknijWiersz();

    using enum RodzajOstrzezenia;
    if (pierwszyNumer_) {
        const Pozycja& n = *pierwszyNumer_;
        if (dalszeLiczby_ > dalszeNieLiczby_)
            dodaj(Naglowek, pytania_.front(), 1, [&] {
                return "pierwszy wiersz wygląda na nagłówek z arkusza (jego ostatnia pozycja, " + cytat(n.tekst) +
                       ", nie jest liczbą, a w dalszych pytaniach jest): uczeń dostaje go jako pierwsze pytanie, "
                       "w którym żaden przycisk nie daje punktu";
            });
        else
            dodaj(NumerNieLiczba, n.poczatek, 1, [&] { return opisNumeruNieLiczby(n.tekst); });
    }
    if (2 * wierszeZCalymiPytaniami_ > wierszeZPozycjami_) {
        for (const auto& [offset, numer] : przesuniecia_)
            dodaj(PytanieWSrodkuWiersza, offset, numer, [] {
                return std::string(
                    "to pytanie zaczyna się w środku wiersza, a pozostałe na początku: w pytaniu "
                    "przed nim brakuje jednej części (np. odpowiedzi) albo jest jedna za dużo, "
                    "więc uczeń widzi dalsze pytania pomieszane z odpowiedziami");
            });
    }
}

}  // namespace analiza
}  // namespace kwizor
