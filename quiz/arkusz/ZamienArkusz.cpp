// A spreadsheet's rows written as a set, and what had to change on the way.

#include "ZamienArkusz.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "CzytnikArkusza.h"
#include "PisarzZestawu.h"
#include "Pytanie.h"
#include "Rozpoznanie.h"
#include "TekstUtf8.h"
#include "Utf8.h"

namespace kwizor {
namespace {

using arkusz::Komorka;

// The changes as the conversion finds them: each counted, and kept only
// while fewer than PierwszeZmiany of its kind are, unless all are wanted;
// a sheet of 250,000 quoted cells keeps ten, not 250,000 records.
class Zmiany {
public:
    Zmiany(WynikZamiany& w, bool wszystkie) : w_(w), wszystkie_(wszystkie) {}

    // Whether a change of this kind is kept; it is counted either way.
    bool zachowaj(RodzajZmiany r) {
        int& n = w_.ileZmian[static_cast<std::size_t>(r)];
        return ++n <= PierwszeZmiany || wszystkie_;
    }
    void dodaj(Zmiana z) {
        if (zachowaj(z.rodzaj)) w_.zmiany.push_back(std::move(z));
    }
    void zlyWiersz(ZlyWiersz z) {
        if (++w_.ileZlychWierszy <= PierwszeZmiany || wszystkie_) w_.zleWiersze.push_back(z);
    }

private:
    WynikZamiany& w_;
    bool wszystkie_;
};

void DopiszZmiany(const arkusz::ZmianyKomorki& z, int wiersz, int kolumna, Zmiany& zmiany) {
    if (z.otwierajace + z.zamykajace > 0) {
        Zmiana c{wiersz, kolumna, RodzajZmiany::Cudzyslowy};
        c.ile = z.otwierajace;
        c.ileZamykajacych = z.zamykajace;
        zmiany.dodaj(std::move(c));
    }
    if (z.podzialy > 0) {
        Zmiana p{wiersz, kolumna, RodzajZmiany::PodzialyWierszy};
        p.ile = z.podzialy;
        zmiany.dodaj(std::move(p));
    }
}

void PusteWiersze(int od, int doo, Zmiany& zmiany) {
    if (od == 0) return;
    Zmiana z{od, 0, RodzajZmiany::PusteWiersze};
    z.doWiersza = doo;
    zmiany.dodaj(std::move(z));
}

// Whether a quote that does not close on its own line has taken in the
// rows after it, rather than held a line break as a spreadsheet writes one:
// it never closes, or text follows where it closes (at a quote someone
// typed in a later row), or its row lacks the six cells while a line inside
// it would be a sheet's row of four cells. A cell with a line break in a
// row of six cells stays a cell with a line break.
bool PrzezWiersze(const arkusz::KomorkaPrzezWiersze& k, int komorek) {
    if (k.niezamknieta && k.podzialy > 0) return true;
    if (k.tekstPo && k.podzialy > 0) return true;
    constexpr int SeparatoryWierszaArkusza = 3;
    return komorek != 6 && k.separatoryWLinii >= SeparatoryWierszaArkusza;
}

}  // namespace

bool WynikZamiany::przycieta() const {
    if (ileZlychWierszy > static_cast<int>(zleWiersze.size())) return true;
    int wszystkie = 0;
    for (const int n : ileZmian) wszystkie += n;
    return wszystkie > static_cast<int>(zmiany.size());
}

WynikZamiany ZamienArkusz(std::string_view dane, OpcjeZamiany opcje) {
    WynikZamiany w;
    // The cells are read in the file's own bytes (every byte that separates
    // them is ASCII) and made UTF-8 one piece at a time as they are written:
    // a copy of the whole file in UTF-8 is never made.
    const arkusz::TekstPliku plik = arkusz::TekstDoCzytania(dane);
    const std::string_view tekst = plik.tekst();
    const arkusz::ZrodloTekstu zrodlo{plik.szesnastobitowy() ? Kodowanie::Utf8 : plik.kodowanie.kodowanie,
                                      plik.szesnastobitowy() || plik.kodowanie.poprawneUtf8};
    const auto utf8 = [&zrodlo](std::string_view t) {
        std::string s;
        DopiszJakoUtf8(s, t, zrodlo.kodowanie, zrodlo.poprawneUtf8);
        return s;
    };
    w.arkusz = arkusz::OpiszTekst(tekst, plik.kodowanie.kodowanie, false);
    if (!w.arkusz) {
        w.blad = BladZamiany::NieArkusz;
        return w;
    }
    Zmiany zmiany(w, opcje.wszystkieZmiany);
    if (!plik.kodowanie.poprawneUtf8) zmiany.dodaj({0, 0, RodzajZmiany::NiepoprawneUtf8});

    arkusz::CzytnikArkusza cz(tekst, w.arkusz->separator);
    arkusz::PisarzZestawu pisarz(zrodlo, arkusz::RozmiarZestawu(tekst, MaksIloscPytan));
    arkusz::Wiersz wiersz;
    bool pierwszy = true;
    int pusteOd = 0, pusteDo = 0;
    while (cz.wiersz(wiersz)) {
        const int r = cz.numer();
        if (wiersz.pusty) {
            if (pusteOd == 0) pusteOd = r;
            pusteDo = r;
            continue;
        }
        PusteWiersze(pusteOd, pusteDo, zmiany);
        pusteOd = 0;
        const int n = wiersz.ileKomorek();
        if (const auto& p = wiersz.przezWiersze; p && PrzezWiersze(*p, n)) {
            // Nothing after such a quote is where the author put it.
            w.cudzyslow = OtwartyCudzyslow{r, p->kolumna, p->podzialy, !p->niezamknieta};
            w.blad = BladZamiany::CudzyslowPrzezWiersze;
            w.pytania = 0;
            return w;
        }
        if (std::exchange(pierwszy, false) && w.arkusz->naglowek) {
            if (zmiany.zachowaj(RodzajZmiany::Naglowek)) {
                Zmiana z{r, 0, RodzajZmiany::Naglowek};
                z.tekst = utf8(wiersz[5].tekst());
                w.zmiany.push_back(std::move(z));
            }
            continue;
        }
        if (n != 6) {
            zmiany.zlyWiersz({r, n});
            continue;
        }
        // Past the limit the set will not be written; the rows are only counted.
        if (++w.pytaniaWArkuszu > MaksIloscPytan) continue;
        arkusz::ZmianyKomorki zk[6] = {};
        pisarz.dopisz(wiersz, r, zk);
        for (int k = 0; k < 6; ++k) {
            const Komorka& komorka = wiersz[k];
            if (komorka.niezamknieta) zmiany.dodaj({r, k + 1, RodzajZmiany::NiezamknietaKomorka});
            if (!komorka.poCudzyslowie.empty() && zmiany.zachowaj(RodzajZmiany::TekstPoCudzyslowie)) {
                Zmiana z{r, k + 1, RodzajZmiany::TekstPoCudzyslowie};
                z.tekst = utf8(komorka.poCudzyslowie);
                w.zmiany.push_back(std::move(z));
            }
            DopiszZmiany(zk[k], r, k + 1, zmiany);
        }
        ++w.pytania;
    }
    PusteWiersze(pusteOd, pusteDo, zmiany);

    if (w.pytaniaWArkuszu > MaksIloscPytan) {
        w.blad = BladZamiany::ZaDuzoPytan;
    } else if (w.ileZlychWierszy > 0 && !opcje.pomijajZleWiersze) {
        w.blad = BladZamiany::ZleWiersze;
    } else if (w.pytania == 0) {
        w.blad = BladZamiany::BrakPytan;
    }
    if (w.blad) {
        w.pytania = 0;
        return w;
    }
    w.zestaw = pisarz.zakoncz(w.kodowanie);
    if (const auto& z = pisarz.pozaCp1250()) {
        std::string znak(4, '\0');
        znak.resize(ZapiszZnakUtf8(z->znak, znak.data()));
        Zmiana zmiana{z->wiersz, z->kolumna, RodzajZmiany::ZnakPozaCp1250};
        zmiana.tekst = std::move(znak);
        zmiany.dodaj(std::move(zmiana));
    } else if (w.kodowanie == Kodowanie::Utf8) {
        zmiany.dodaj({0, 0, RodzajZmiany::PrzypadkoweUtf8});
    }
    std::stable_sort(w.zmiany.begin(), w.zmiany.end(), [](const Zmiana& a, const Zmiana& b) {
        return a.wiersz != b.wiersz ? a.wiersz < b.wiersz : a.kolumna < b.kolumna;
    });
    return w;
}

}  // namespace kwizor
