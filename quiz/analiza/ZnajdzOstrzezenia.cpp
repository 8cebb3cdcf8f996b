#include "ZnajdzOstrzezenia.h"
#include "PolozenieW.h"
#include "Dekodowanie.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CzytnikPozycji.h"
#include "Komunikaty.h"
#include "PodobneKodowania.h"
#include "Utf16i32.h"

namespace kwizor {
namespace {

constexpr int Pola = 6;
constexpr std::size_t MaksCytatu = 40;  // characters of a file's text quoted in a warning
constexpr std::size_t IleRodzajow = static_cast<std::size_t>(RodzajOstrzezenia::KoniecWczytywania) + 1;

bool Odstep(char c) { return c == ' ' || c == '\t'; }
bool KoniecWiersza(char c) { return c == '\r' || c == '\n'; }

std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && Odstep(t.front())) t.remove_prefix(1);
    while (!t.empty() && Odstep(t.back())) t.remove_suffix(1);
    return t;
}

// Whether the sixth item is written as a number at all: an optional sign,
// digits and an optional fraction, with spaces around (CzytajLiczbe gives
// 0 for anything else, the same as for "0").
bool JestLiczba(std::string_view t) {
    t = BezOdstepow(t);
    std::size_t i = 0, cyfry = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++cyfry;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++cyfry;
    return cyfry > 0 && i == t.size();
}

using Odpowiedzi = std::array<std::string_view, 4>;

// How many non-empty answers of `a` are also answers of `b`.
int WspolneOdpowiedzi(const Odpowiedzi& a, const Odpowiedzi& b) {
    int n = 0;
    for (const std::string_view x : a)
        n += !x.empty() && std::find(b.begin(), b.end(), x) != b.end();
    return n;
}

// One item as read: where it starts, its text as the loader takes it, and
// what the warnings need to know of its surroundings.
struct Pozycja {
    std::size_t poczatek = 0;  // its first character, or its opening quote
    std::string_view tekst;
    std::size_t koniec = 0;     // where the reader went on after it
    bool pustyWiersz = false;   // the item is a blank line
    bool konczyWiersz = false;  // a line break ends it
};

std::string OpisPustych(int n) {
    if (n == 1)
        return "pusty wiersz to pusta pozycja: przesuwa wszystkie dalsze pozycje o jedną "
               "(pytań nie oddziela się pustymi wierszami)";
    const bool kilka = n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14);
    const std::string liczba = std::to_string(n);
    return liczba + (kilka ? " puste wiersze to " : " pustych wierszy to ") + liczba +
           (kilka ? " puste pozycje" : " pustych pozycji") + ": przesuwają wszystkie dalsze pozycje o " + liczba +
           " (pytań nie oddziela się pustymi wierszami)";
}

class Analiza {
public:
    Analiza(std::string_view dane, const WynikWczytania& wynik) : wynik_(wynik) {
        const RozpoznaneKodowanie r = RozpoznajKodowanie(dane);
        d_ = dane;
        start_ = r.poczatekTekstu;
        k_ = r.kodowanie;
        poprawne_ = r.poprawneUtf8;
        // As in the loader: UTF-16 and UTF-32 are read as the UTF-8 they become.
        if (k_ != Kodowanie::Windows1250 && k_ != Kodowanie::Utf8) {
            utf8_ = PrzekodujNaUtf8(dane.substr(start_), k_);
            d_ = utf8_;
            start_ = 0;
            k_ = Kodowanie::Utf8;
            poprawne_ = true;
        }
        wiersze_.push_back(start_);
        for (std::size_t i = start_; i < d_.size(); ++i) {
            if (d_[i] == '\n' || (d_[i] == '\r' && !(i + 1 < d_.size() && d_[i + 1] == '\n')))
                wiersze_.push_back(i + 1);
        }
    }

    std::vector<Ostrzezenie> wykonaj() && {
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
            std::string opis = "wczytywanie kończy się przed pytaniem nr " + std::to_string(p->pytanie) + ": " +
                               std::string(OpisPowodu(p->powod));
            if (!p->tekst.empty()) opis += " („" + p->tekst + "”)";
            opis += "; dalsza część pliku zostanie pominięta";
            dodaj(RodzajOstrzezenia::KoniecWczytywania, p->miejsce, p->pytanie, [&] { return opis; });
        }
        // The one of each kind that stands for the rest is the one still
        // without a text: the warnings dropped above moved the others.
        for (Ostrzezenie& o : w_) {
            const auto r = static_cast<std::size_t>(o.rodzaj);
            if (!o.opis.empty() || ile_[r] <= MaksOstrzezenJednegoRodzaju) continue;
            o.opis = "to samo jeszcze w " + std::to_string(ile_[r] - MaksOstrzezenJednegoRodzaju) +
                     " miejscach, od tego począwszy (wypisano tylko pierwsze " +
                     std::to_string(MaksOstrzezenJednegoRodzaju) + ")";
        }
        std::stable_sort(w_.begin(), w_.end(), [](const Ostrzezenie& a, const Ostrzezenie& b) {
            return a.miejsce.wiersz != b.miejsce.wiersz ? a.miejsce.wiersz < b.miejsce.wiersz
                                                        : a.miejsce.kolumna < b.miejsce.kolumna;
        });
        return std::move(w_);
    }

private:
    // Places are asked for mostly in the order of the file, so the column
    // is counted on from the last place asked for when it lies earlier in
    // the same line: a line of megabytes with many warnings in it is not
    // counted from its start again for each.
    Polozenie miejsce(std::size_t offset) const {
        const auto it = std::upper_bound(wiersze_.begin(), wiersze_.end(), offset);
        const auto wiersz = static_cast<std::size_t>(it - wiersze_.begin());
        std::size_t od = wiersze_[wiersz - 1];
        std::size_t kolumna = 1;
        if (ostatni_.wiersz == wiersz && ostatni_.offset <= offset && ostatni_.offset >= od) {
            od = ostatni_.offset;
            kolumna = ostatni_.kolumna;
        }
        kolumna += static_cast<std::size_t>(PolozenieW(d_, od, offset, k_).kolumna) - 1;
        ostatni_ = {wiersz, offset, kolumna};
        return {static_cast<int>(std::min<std::size_t>(wiersz, INT32_MAX)),
                static_cast<int>(std::min<std::size_t>(kolumna, INT32_MAX))};
    }

    // The number of the question that the byte at `offset` belongs to; 0
    // before the first one.
    int pytanieW(std::size_t offset) const {
        return static_cast<int>(std::upper_bound(pytania_.begin(), pytania_.end(), offset) - pytania_.begin());
    }

    // Only spaces, tabs and (in a Unicode file) byte order marks, which the
    // reader skips alike, stand before `offset` in its line.
    bool naPoczatkuWiersza(std::size_t offset) const {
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
    std::string cytat(std::string_view t) const {
        std::string s;
        DopiszJakoUtf8(s, t, k_, poprawne_);
        std::size_t znaki = 0, i = 0;
        for (; i < s.size(); ++i) {
            if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
            if (znaki++ == MaksCytatu) break;
        }
        if (i < s.size()) s = s.substr(0, i) + "…";
        return "„" + s + "”";
    }

    // Adds a warning unless enough of its kind have been given; `opis` is
    // only made for those that are.
    template <typename Opis>
    void dodaj(RodzajOstrzezenia r, Polozenie m, int pytanie, Opis&& opis) {
        const auto i = static_cast<std::size_t>(r);
        ++ile_[i];
        if (ile_[i] > MaksOstrzezenJednegoRodzaju + 1) return;
        if (ile_[i] == MaksOstrzezenJednegoRodzaju + 1) {
            w_.push_back({m, pytanie, r, {}});
            return;
        }
        w_.push_back({m, pytanie, r, opis()});
    }

    template <typename Opis>
    void dodaj(RodzajOstrzezenia r, std::size_t offset, int pytanie, Opis&& opis) {
        if (ile_[static_cast<std::size_t>(r)] > MaksOstrzezenJednegoRodzaju) {
            ++ile_[static_cast<std::size_t>(r)];
            return;
        }
        dodaj(r, miejsce(offset), pytanie, std::forward<Opis>(opis));
    }

    Pozycja fakty(const CzytnikPozycji& cz, std::string_view tekst) const {
        Pozycja p;
        p.poczatek = cz.poczatekPozycji();
        p.tekst = tekst;
        p.koniec = cz.pozycja();
        p.konczyWiersz = cz.pozycja() > 0 && KoniecWiersza(d_[cz.pozycja() - 1]);
        p.pustyWiersz = p.poczatek < d_.size() && KoniecWiersza(d_[p.poczatek]) && naPoczatkuWiersza(p.poczatek);
        return p;
    }

    // What one item alone can tell: a blank line and the slips with quotes.
    void sprawdzPozycje(const Pozycja& p, int numer) {
        using enum RodzajOstrzezenia;
        if (p.pustyWiersz) {
            // A run of blank lines is one slip, told once at its first line.
            std::size_t wiersz = p.poczatek;
            while (wiersz > start_ && Odstep(d_[wiersz - 1])) --wiersz;
            if (wiersz == koniecPustych_ && pusteWSerii_ > 0) {
                ++pusteWSerii_;
                if (seriaPustych_ < w_.size() && w_[seriaPustych_].rodzaj == PustyWiersz)
                    w_[seriaPustych_].opis = OpisPustych(pusteWSerii_);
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
                    return "podwójny cudzysłów w pozycji bez cudzysłowu zostaje jak jest: pokaże się " +
                           cytat(p.tekst);
                });
            return;
        }
        if (koniecTekstu >= d_.size() || d_[koniecTekstu] != '"') {
            dodaj(NiezamknietyCudzyslow, p.poczatek, numer, [&] {
                return std::string("brak cudzysłowu zamykającego: pozycja ") + cytat(p.tekst) + " kończy się z " +
                       (koniecTekstu >= d_.size() ? "końcem pliku" : "końcem wiersza");
            });
            return;
        }
        const std::size_t po = koniecTekstu + 1;
        std::size_t koniec = po;
        while (koniec < d_.size() && d_[koniec] != ',' && !KoniecWiersza(d_[koniec])) ++koniec;
        if (po < d_.size() && d_[po] == '"') {
            dodaj(PodwojnyCudzyslow, koniecTekstu, numer, [&] {
                return "„\"\"” kończy pozycję w cudzysłowie: pozycja to " + cytat(p.tekst) + ", a " +
                       cytat(d_.substr(po, koniec - po)) +
                       " jest pomijane (cudzysłowu nie da się zapisać wewnątrz pozycji w cudzysłowie; "
                       "użyj „ ” albo apostrofów)";
            });
            return;
        }
        std::size_t q = po;
        while (q < koniec && Odstep(d_[q])) ++q;
        if (q < koniec)
            dodaj(TekstPoCudzyslowie, q, numer, [&] {
                return "tekst po cudzysłowie zamykającym jest pomijany: " +
                       cytat(BezOdstepow(d_.substr(q, koniec - q))) + " (pozycja to " + cytat(p.tekst) + ")";
            });
    }

    // What a whole question can tell.
    void sprawdzPytanie(const std::array<Pozycja, Pola>& p, int numer, int wartosc) {
        using enum RodzajOstrzezenia;
        if (!p[0].pustyWiersz && BezOdstepow(p[0].tekst).empty())
            dodaj(PustaTresc, p[0].poczatek, numer, [] { return std::string("pusta treść pytania"); });
        for (int j = 1; j <= 4; ++j) {
            if (!p[j].pustyWiersz && BezOdstepow(p[j].tekst).empty())
                dodaj(PustaOdpowiedz, p[j].poczatek, numer,
                      [&] { return "pusta odpowiedź " + std::to_string(j) + " (przycisk bez napisu)"; });
        }

        const Pozycja& n = p[Pola - 1];
        const bool liczba = JestLiczba(n.tekst);
        if (numer > 1) ++(liczba ? dalszeLiczby_ : dalszeNieLiczby_);
        if (!n.pustyWiersz && !liczba) {
            if (numer == 1)
                pierwszyNumer_ = n;
            else
                dodaj(NumerNieLiczba, n.poczatek, numer, [&] {
                    return "numer poprawnej odpowiedzi " + cytat(n.tekst) +
                           " nie jest liczbą: program przyjmie 0 i żaden przycisk nie da punktu";
                });
        } else if (liczba && (wartosc == 0 || (wartosc >= 5 && wartosc <= 255))) {
            dodaj(BrakPoprawnej, n.poczatek, numer, [&] {
                return "numer poprawnej odpowiedzi " + std::to_string(wartosc) +
                       ": odpowiedź wskazują tylko 1, 2, 3 i 4, więc żaden przycisk nie da punktu";
            });
        }

        for (int j = 2; j <= 4; ++j) {
            const std::string_view a = BezOdstepow(p[j].tekst);
            if (a.empty()) continue;
            for (int i = 1; i < j; ++i) {
                if (BezOdstepow(p[i].tekst) != a) continue;
                dodaj(TakieSameOdpowiedzi, p[j].poczatek, numer, [&] {
                    return "odpowiedzi " + std::to_string(i) + " i " + std::to_string(j) + " są takie same (" +
                           cytat(a) + ")";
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
                           " (ta sama treść i te same odpowiedzi)";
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

    // Counts the items of each line, to tell whether the file is written one
    // question to a line.
    void policzWiersz(std::size_t offset) {
        while (wiersz_ + 1 < wiersze_.size() && wiersze_[wiersz_ + 1] <= offset) {
            zamknijWiersz();
            ++wiersz_;
        }
        ++pozycjeWWierszu_;
    }

    void zamknijWiersz() {
        if (pozycjeWWierszu_ == 0) return;
        ++wierszeZPozycjami_;
        if (pozycjeWWierszu_ % Pola == 0) ++wierszeZCalymiPytaniami_;
        pozycjeWWierszu_ = 0;
    }

    void czytajPytania() {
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
                    return "pierwszy wiersz wygląda na nagłówek z arkusza (numer odpowiedzi " + cytat(n.tekst) +
                           " nie jest liczbą, a w dalszych pytaniach jest): program wczyta go jako pytanie nr 1 "
                           "bez poprawnej odpowiedzi; usuń ten wiersz";
                });
            else
                dodaj(NumerNieLiczba, n.poczatek, 1, [&] {
                    return "numer poprawnej odpowiedzi " + cytat(n.tekst) +
                           " nie jest liczbą: program przyjmie 0 i żaden przycisk nie da punktu";
                });
        }
        if (2 * wierszeZCalymiPytaniami_ > wierszeZPozycjami_) {
            for (const auto& [offset, numer] : przesuniecia_)
                dodaj(PytanieWSrodkuWiersza, offset, numer, [] {
                    return std::string("pytanie zaczyna się w środku wiersza, choć pytania zaczynają się na początku "
                                       "wierszy: przed nim brakuje pozycji albo jest o jedną za dużo, więc dalsze "
                                       "pytania są przesunięte");
                });
        }
    }

    // Lines with no comma but with semicolons or tabs between their items:
    // a spreadsheet saved with another separator. Each such line is one
    // item. One warning, at the first of them.
    void sprawdzSeparatory() {
        constexpr int MinSeparatorow = 3;
        std::size_t pierwszy = 0, ile = 0;
        int wierszeZTrescia = 0;
        bool tabulatory = false;
        for (std::size_t w = 0; w < wiersze_.size(); ++w) {
            const std::size_t od = wiersze_[w];
            const std::size_t doo = w + 1 < wiersze_.size() ? wiersze_[w + 1] : d_.size();
            int przecinki = 0, sredniki = 0, taby = 0;
            std::size_t pierwszySrednik = 0, pierwszyTab = 0;
            bool wCudzyslowie = false, tresc = false, czekaTab = false;
            for (std::size_t i = od; i < doo && przecinki == 0; ++i) {
                const char c = d_[i];
                if (c == '"') wCudzyslowie = !wCudzyslowie;
                if (wCudzyslowie && c != '"') continue;
                if (c == ',') {
                    ++przecinki;
                    tresc = true;
                } else if (c == ';') {
                    if (sredniki++ == 0) pierwszySrednik = i;
                } else if (c == '\t') {
                    if (tresc && !czekaTab) {
                        czekaTab = true;
                        if (taby == 0) pierwszyTab = i;
                    }
                } else if (c != ' ' && !KoniecWiersza(c)) {
                    if (czekaTab) ++taby;
                    czekaTab = false;
                    tresc = true;
                }
            }
            if (tresc) ++wierszeZTrescia;
            if (przecinki > 0 || (sredniki < MinSeparatorow && taby < MinSeparatorow)) continue;
            wierszeBezPrzecinka_.push_back(static_cast<int>(w + 1));
            if (ile++ == 0) {
                tabulatory = sredniki < MinSeparatorow;
                pierwszy = tabulatory ? pierwszyTab : pierwszySrednik;
            }
        }
        // A line or two in a set may well be a text with semicolons in it; a
        // spreadsheet's export has them on (nearly) every line.
        if (ile == 0 || 2 * ile < static_cast<std::size_t>(wierszeZTrescia)) {
            wierszeBezPrzecinka_.clear();
            return;
        }
        dodaj(RodzajOstrzezenia::InnySeparator, pierwszy, pytanieW(pierwszy), [&] {
            return std::string("wiersz nie ma ani jednego przecinka, a pozycje rozdzielają ") +
                   (tabulatory ? "tabulatory" : "średniki") +
                   ": pozycje rozdzielają tylko przecinki i końce wierszy, więc cały wiersz to jedna pozycja "
                   "(takich wierszy: " +
                   std::to_string(ile) + "; zapisz arkusz jako CSV rozdzielany przecinkami)";
        });
    }

    void sprawdzKodowanie() {
        if (k_ != Kodowanie::Windows1250) return;
        const auto inne = RozpoznajInneKodowanie(d_.substr(start_));
        if (!inne) return;
        const std::size_t offset = start_ + inne->offset;
        // The word it stands in, to show as it loads and as it was meant.
        auto wSlowie = [&](std::size_t i) {
            const char c = d_[i];
            return c != ',' && c != '"' && c != ' ' && c != '\t' && !KoniecWiersza(c);
        };
        std::size_t od = offset, doo = offset + 1;
        while (od > start_ && offset - od < 20 && wSlowie(od - 1)) --od;
        while (doo < d_.size() && doo - offset < 20 && wSlowie(doo)) ++doo;
        const std::string_view slowo = d_.substr(od, doo - od);
        std::string jest;
        DopiszJakoUtf8(jest, slowo, Kodowanie::Windows1250, true);
        const bool iso = inne->kodowanie == PodobneKodowanie::Iso88592;
        dodaj(iso ? RodzajOstrzezenia::KodowanieIso88592 : RodzajOstrzezenia::KodowanieCp852, offset,
              pytanieW(offset), [&] {
                  return std::string("plik czytany jako Windows-1250 wygląda na zapisany w ") +
                         (iso ? "ISO-8859-2" : "kodowaniu DOS (CP852)") + ": „" + jest + "” to zapewne „" +
                         JakoInneKodowanie(slowo, inne->kodowanie) +
                         "”; zapisz plik w UTF-8 albo w Windows-1250";
              });
    }

    const WynikWczytania& wynik_;
    std::string utf8_;
    std::string_view d_;
    std::size_t start_ = 0;
    Kodowanie k_ = Kodowanie::Windows1250;
    bool poprawne_ = true;
    std::vector<std::size_t> wiersze_;  // where each line starts
    std::vector<std::size_t> pytania_;  // where each question starts
    std::vector<int> wierszeBezPrzecinka_;  // lines split by semicolons or tabs instead

    struct OstatnieMiejsce {
        std::size_t wiersz = 0, offset = 0, kolumna = 1;
    };
    mutable OstatnieMiejsce ostatni_;

    std::vector<Ostrzezenie> w_;
    std::size_t koniecPustych_ = SIZE_MAX;  // where the last blank line ended
    int pusteWSerii_ = 0;
    std::size_t seriaPustych_ = SIZE_MAX;   // its warning, while it is listed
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

}  // namespace

std::vector<Ostrzezenie> ZnajdzOstrzezenia(std::string_view dane, const WynikWczytania& wynik) {
    return Analiza(dane, wynik).wykonaj();
}

}  // namespace kwizor
