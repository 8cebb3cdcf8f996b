#pragma once

// The warnings' pass over a set file (Analiza.cpp), shared by the
// files that hold its checks: of single items and whole questions
// (SprawdzPytanie.cpp), and of the whole file (SprawdzCalyPlik.cpp).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CzytnikPozycji.h"
#include "MiejscaWPliku.h"
#include "Ostrzezenie.h"
#include "WczytajZestaw.h"
#include "ZnajdzOstrzezenia.h"

namespace kwizor::analiza {

constexpr int Pola = 6;
constexpr std::size_t IleRodzajow = static_cast<std::size_t>(RodzajOstrzezenia::KoniecWczytywania) + 1;

inline bool Odstep(char c) { return c == ' ' || c == '\t'; }
inline bool KoniecWiersza(char c) { return c == '\r' || c == '\n'; }

inline std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && Odstep(t.front())) t.remove_prefix(1);
    while (!t.empty() && Odstep(t.back())) t.remove_suffix(1);
    return t;
}

// A warning's whole text: what is wrong and what it does, then its fix.
inline std::string ZPoprawka(std::string opis, std::string_view poprawka) {
    if (poprawka.empty()) return opis;
    opis += ". Poprawka: ";
    opis += poprawka;
    opis += '.';
    return opis;
}

using Odpowiedzi = std::array<std::string_view, 4>;

// One item as read: where it starts, its text as the loader takes it, and
// what the warnings need to know of its surroundings.
struct Pozycja {
    std::size_t poczatek = 0;  // its first character, or its opening quote
    std::string_view tekst;
    std::size_t koniec = 0;     // where the reader went on after it
    bool pustyWiersz = false;   // the item is a blank line
    bool konczyWiersz = false;  // a line break ends it
};

class Analiza {
public:
    // `dane` are the bytes the load read, `wynik` what it made of them.
    Analiza(std::string_view dane, const WynikWczytania& wynik);

    std::vector<Ostrzezenie> wykonaj() &&;

private:
    Miejsce miejsce(std::size_t offset) const { return miejsca_.miejsce(offset); }
    int pytanieW(std::size_t offset) const;
    bool naPoczatkuWiersza(std::size_t offset) const;
    std::string cytat(std::string_view t) const;
    std::string opisNumeruNieLiczby(std::string_view numer) const;  // a right-answer number that is no number
    Pozycja fakty(const CzytnikPozycji& cz, std::string_view tekst) const;

    // Adds a warning unless enough of its kind have been given; `opis` is
    // only made for those that are, and its kind's fix is added to it.
    template <typename Opis>
    void dodaj(RodzajOstrzezenia r, Miejsce m, int pytanie, Opis&& opis) {
        const auto i = static_cast<std::size_t>(r);
        ++ile_[i];
        if (ile_[i] > MaksOstrzezenJednegoRodzaju + 1) return;
        if (ile_[i] == MaksOstrzezenJednegoRodzaju + 1) {
            w_.push_back({m, pytanie, r, {}});
            return;
        }
        w_.push_back({m, pytanie, r, ZPoprawka(opis(), Poprawka(r))});
    }

    template <typename Opis>
    void dodaj(RodzajOstrzezenia r, std::size_t offset, int pytanie, Opis&& opis) {
        if (ile_[static_cast<std::size_t>(r)] > MaksOstrzezenJednegoRodzaju) {
            ++ile_[static_cast<std::size_t>(r)];
            return;
        }
        dodaj(r, miejsce(offset), pytanie, std::forward<Opis>(opis));
    }

    void czytajPytania();
    void sprawdzPozycje(const Pozycja& p, int numer);
    void sprawdzPytanie(const std::array<Pozycja, Pola>& p, int numer, int wartosc);
    void policzWiersz(std::size_t offset);
    void zamknijWiersz();
    void sprawdzSeparatory();
    void sprawdzKodowanie();

    const WynikWczytania& wynik_;
    std::string utf8_;
    std::string_view d_;
    std::size_t start_ = 0;
    Kodowanie k_ = Kodowanie::Windows1250;
    bool poprawne_ = true;
    MiejscaWPliku miejsca_;
    std::vector<std::size_t> pytania_;      // where each question starts
    std::vector<int> wierszeBezPrzecinka_;  // lines split by semicolons or tabs instead

    std::vector<Ostrzezenie> w_;
    std::size_t koniecPustych_ = SIZE_MAX;  // where the last blank line ended
    int pusteWSerii_ = 0;
    std::size_t seriaPustych_ = SIZE_MAX;  // its warning, while it is listed
    std::array<int, IleRodzajow> ile_{};

    std::unordered_multimap<std::string_view, std::pair<int, Odpowiedzi>> tresci_;
    std::optional<Pozycja> pierwszyNumer_;  // the first question's sixth item, if it is no number
    int dalszeLiczby_ = 0;
    int dalszeNieLiczby_ = 0;
    bool poprzedniePrzesuniete_ = false;
    std::vector<std::pair<std::size_t, int>> przesuniecia_;
    std::size_t wiersz_ = 0;
    int pozycjeWWierszu_ = 0;
    int wierszeZPozycjami_ = 0;
    int wierszeZCalymiPytaniami_ = 0;
};

}  // namespace kwizor::analiza
