// What single items and whole questions can tell: blank lines, slips with
// quotes, empty texts, right-answer numbers that score nothing, repeated
// answers and questions, questions that start in the middle of a line.

#include "Analiza.h"

#include "Odmiana.h"

namespace kwizor::analiza {
namespace {

// How many non-empty answers of `a` are also answers of `b`.
int WspolneOdpowiedzi(const Odpowiedzi& a, const Odpowiedzi& b) {
    int n = 0;
    for (const std::string_view x : a) n += !x.empty() && std::find(b.begin(), b.end(), x) != b.end();
    return n;
}

std::string OpisPustych(int n) {
    std::string s;
    if (n == 1) {
        s = "pusty wiersz to pusta pozycja, więc wszystkie dalsze pozycje przesuwają się o jedną";
    } else {
        const std::string liczba = ZapisLiczby(n);
        s = liczba + " " + std::string(Odmiana(n, "pusty wiersz", "puste wiersze", "pustych wierszy")) + " to " +
            liczba + " " + std::string(Odmiana(n, "pusta pozycja", "puste pozycje", "pustych pozycji")) +
            ", więc wszystkie dalsze pozycje przesuwają się o " + liczba;
    }
    return s + ": uczeń widzi pytania pomieszane z odpowiedziami";
}

}  // namespace

std::string Analiza::opisNumeruNieLiczby(std::string_view numer) const {
    return "numer poprawnej odpowiedzi, " + cytat(numer) +
           ", nie jest liczbą: program przyjmuje 0, więc żaden przycisk nie daje punktu";
}

// What one item alone can tell: a blank line and the slips with quotes.
void Analiza::sprawdzPozycje(const Pozycja& p, int numer) {
    using enum RodzajOstrzezenia;
    if (p.pustyWiersz) {
        // A run of blank lines is one slip, told once at its first line.
        std::size_t wiersz = p.poczatek;
        while (wiersz > start_ && Odstep(d_[wiersz - 1])) --wiersz;
        if (wiersz == koniecPustych_ && pusteWSerii_ > 0) {
            ++pusteWSerii_;
            if (seriaPustych_ < w_.size() && w_[seriaPustych_].rodzaj == PustyWiersz)
                w_[seriaPustych_].opis = ZPoprawka(OpisPustych(pusteWSerii_), Poprawka(PustyWiersz));
        } else {
            pusteWSerii_ = 1;
            const std::size_t przed = w_.size();
            dodaj(PustyWiersz, p.poczatek, numer, [] { return OpisPustych(1); });
            seriaPustych_ = w_.size() > przed && !w_.back().opis.empty() ? w_.size() - 1 : SIZE_MAX;
        }
        koniecPustych_ = p.koniec;
        return;
    }
    const std::size_t koniecTekstu = static_cast<std::size_t>(p.tekst.data() - d_.data()) + p.tekst.size();
    if (d_[p.poczatek] != '"') {
        if (const std::size_t i = p.tekst.find("\"\""); i != std::string_view::npos)
            dodaj(PodwojnyCudzyslow, p.poczatek + i, numer, [&] {
                return "podwójny cudzysłów w pozycji bez cudzysłowu zostaje jak jest: uczeń widzi " + cytat(p.tekst);
            });
        return;
    }
    if (koniecTekstu >= d_.size() || d_[koniecTekstu] != '"') {
        dodaj(NiezamknietyCudzyslow, p.poczatek, numer, [&] {
            return std::string("brak cudzysłowu zamykającego: pozycja ") + cytat(p.tekst) + " sięga do " +
                   (koniecTekstu >= d_.size() ? "końca pliku, więc przecinki w niej nie rozdzielają pozycji"
                                              : "końca wiersza, więc przecinki w niej nie rozdzielają pozycji, "
                                                "a dalsze pozycje się przesuwają");
        });
        return;
    }
    const std::size_t po = koniecTekstu + 1;
    std::size_t koniec = po;
    while (koniec < d_.size() && d_[koniec] != ',' && !KoniecWiersza(d_[koniec])) ++koniec;
    if (po < d_.size() && d_[po] == '"') {
        dodaj(PodwojnyCudzyslow, koniecTekstu, numer, [&] {
            return "podwójny cudzysłów kończy pozycję w cudzysłowie, bo w jej środku cudzysłowu nie da się "
                   "zapisać: uczeń widzi tylko " +
                   cytat(p.tekst) + ", a " + cytat(d_.substr(po, koniec - po)) + " jest pomijane";
        });
        return;
    }
    std::size_t q = po;
    while (q < koniec && Odstep(d_[q])) ++q;
    if (q < koniec)
        dodaj(TekstPoCudzyslowie, q, numer, [&] {
            return "tekst " + cytat(BezOdstepow(d_.substr(q, koniec - q))) +
                   " po cudzysłowie zamykającym jest pomijany: uczeń widzi tylko " + cytat(p.tekst);
        });
}

// What a whole question can tell.
void Analiza::sprawdzPytanie(const std::array<Pozycja, Pola>& p, int numer, int wartosc) {
    using enum RodzajOstrzezenia;
    if (!p[0].pustyWiersz && BezOdstepow(p[0].tekst).empty())
        dodaj(PustaTresc, p[0].poczatek, numer,
              [] { return std::string("treść pytania jest pusta: uczeń widzi odpowiedzi bez pytania"); });
    for (int j = 1; j <= 4; ++j) {
        if (!p[j].pustyWiersz && BezOdstepow(p[j].tekst).empty())
            dodaj(PustaOdpowiedz, p[j].poczatek, numer,
                  [&] { return "odpowiedź " + std::to_string(j) + " jest pusta: jej przycisk nie ma napisu"; });
    }

    const Pozycja& n = p[Pola - 1];
    const bool liczba = JestLiczba(n.tekst);
    if (numer > 1) ++(liczba ? dalszeLiczby_ : dalszeNieLiczby_);
    if (!n.pustyWiersz && !liczba) {
        if (numer == 1)
            pierwszyNumer_ = n;
        else
            dodaj(NumerNieLiczba, n.poczatek, numer, [&] { return opisNumeruNieLiczby(n.tekst); });
    } else if (liczba && (wartosc == 0 || (wartosc >= 5 && wartosc <= 255))) {
        dodaj(BrakPoprawnej, n.poczatek, numer, [&] {
            return "numer poprawnej odpowiedzi to " + std::to_string(wartosc) +
                   ", a poprawną odpowiedź wskazują tylko liczby 1, 2, 3 i 4: żaden przycisk nie daje punktu";
        });
    }

    for (int j = 2; j <= 4; ++j) {
        const std::string_view a = BezOdstepow(p[j].tekst);
        if (a.empty()) continue;
        for (int i = 1; i < j; ++i) {
            if (BezOdstepow(p[i].tekst) != a) continue;
            dodaj(TakieSameOdpowiedzi, p[j].poczatek, numer, [&] {
                return "odpowiedzi " + std::to_string(i) + " i " + std::to_string(j) + " są takie same (" + cytat(a) +
                       "): dwa przyciski mają ten sam napis";
            });
            break;
        }
    }

    // The same question asked twice: its text and at least two of its
    // answers again. A set may well ask "Które słowo zapisano
    // poprawnie?" of different words; that is no slip.
    if (const std::string_view t = BezOdstepow(p[0].tekst); !t.empty()) {
        Odpowiedzi odp;
        for (int j = 0; j < 4; ++j) odp[static_cast<std::size_t>(j)] = BezOdstepow(p[j + 1].tekst);
        auto [od, doo] = tresci_.equal_range(t);
        // Only the first few questions of one text are compared, so that
        // a file of thousands of them stays linear.
        constexpr int MaksPorownan = 8;
        int porownane = 0;
        for (; od != doo && porownane < MaksPorownan; ++od, ++porownane) {
            if (WspolneOdpowiedzi(od->second.second, odp) < 2) continue;
            const int wczesniejsze = od->second.first;
            dodaj(PowtorzonePytanie, p[0].poczatek, numer, [&] {
                return "pytanie " + cytat(t) + " powtarza pytanie nr " + std::to_string(wczesniejsze) +
                       " (ta sama treść i co najmniej dwie takie same odpowiedzi): uczeń odpowiada na nie dwa razy";
            });
            break;
        }
        if (od == doo && porownane < MaksPorownan) tresci_.emplace(t, std::pair{numer, odp});
    }

    // A question that starts in the middle of a line and runs on into
    // the next: an item is missing before it, or there is one too many.
    // Only where such a run of questions begins; those after it are
    // shifted the same way.
    bool przezWiersz = false;
    for (int j = 0; j < Pola - 1; ++j) przezWiersz = przezWiersz || p[j].konczyWiersz;
    const bool przesuniete = przezWiersz && !naPoczatkuWiersza(p[0].poczatek);
    if (przesuniete && !poprzedniePrzesuniete_ && numer > 1) przesuniecia_.push_back({p[0].poczatek, numer});
    poprzedniePrzesuniete_ = przesuniete;
}

}  // namespace kwizor::analiza
