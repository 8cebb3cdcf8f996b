#include "WczytajZDanych.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "CzytnikPozycji.h"
#include "MiejscePytania.h"
#include "PrzekodowanieBloku.h"
#include "TabelaSlotow.h"
#include "TekstUtf8.h"
#include "Utf8.h"
#include "ZwyklePytania.h"

namespace kwizor {
namespace {

constexpr int PolaTekstowe = static_cast<int>(TabelaSlotow::PolaTekstowe);

WynikWczytania BrakPamieci() {
    WynikWczytania w;
    w.blad = BladWczytania::BrakPamieci();
    return w;
}

// One pass over the file's bytes. Each question is read whole (six items),
// and only then are its five texts written, as UTF-8, one after another
// from the start of the block: the texts take less room than the items
// they come from (no quotes, no commas), so the writing never catches up
// with the reading, and the bytes of the question being read are still as
// in the file when a place in it has to be named. A Windows-1250 file is
// first decoded into UTF-8 as a whole (PrzekodujBlok), so that the texts
// are copied alike; only a marked UTF-8 file with broken sequences has its
// texts grow as they are written.
//
// Reading stops at the first question that cannot be stored: incomplete, a
// number beyond 16 bits, or one past the 32,767 a set can hold. The
// questions before it are the set.
class Wczytywanie {
public:
    explicit Wczytywanie(SuroweDane s) : s_(std::move(s)) {}

    WynikWczytania wykonaj() && {
        kod_ = RozpoznajKodowanie({s_.blok.dane() + s_.poczatek, s_.rozmiar});
        wynik_.kodowanie = kod_.kodowanie;
        wynik_.poczatekTekstu = kod_.poczatekTekstu;
        wynik_.poprawneUtf8 = kod_.poprawneUtf8;
        const std::optional<std::size_t> teksty = PrzekodujBlok(s_, kod_);
        if (!teksty) return BrakPamieci();
        dane_ = {s_.blok.dane() + s_.poczatek, s_.rozmiar};
        poczatekTekstow_ = *teksty;

        // A question takes at least six bytes, so this many slots always
        // do. They start from what a set of questions of 64 bytes needs and
        // grow when the file holds shorter ones: slots for every six bytes
        // would take several times the file's size, and even a small set
        // would get a mapping of memory of its own, which costs a fresh
        // process more to set up and give back than the few pages of the
        // heap that it needs.
        const std::size_t maksSlotow =
            std::min<std::size_t>(MaksIloscPytan, (s_.rozmiar - kod_.poczatekTekstu) / 6 + 1) + 1;
        tabela_.zacznij(std::min(maksSlotow, s_.rozmiar / 64 + 64), maksSlotow);

        const std::int16_t ilosc = czytaj();
        if (ilosc == 0) {
            BladWczytania b{RodzajBledu::BrakPytan, 1, {}, {}};
            if (wynik_.pominieto) {
                b.miejsce = wynik_.pominieto->miejsce;
                b.tekst = wynik_.pominieto->tekst;
            }
            wynik_.blad = std::move(b);
        }
        if (wynik_.blad) return std::move(wynik_);
        zbudujTabele(ilosc);
        return std::move(wynik_);
    }

private:
    std::string naUtf8(std::string_view t) const {
        std::string s;
        DopiszJakoUtf8(s, t, Kodowanie::Utf8, kod_.poprawneUtf8);
        return s;
    }

    // The offending text, as a message quotes it: a number written with
    // megabytes of digits or spaces is cut short, so that the message stays
    // readable and small.
    std::string doKomunikatu(std::string_view t) const {
        constexpr std::size_t Maks = 40;
        if (t.size() <= Maks) return naUtf8(t);
        std::size_t n = Maks;
        while (n > 0 && JestDalszymBajtemUtf8(static_cast<unsigned char>(t[n]))) --n;
        return naUtf8(t.substr(0, n)) + "…";
    }

    // Reads and stores the questions; returns how many the file holds. After
    // a right-answer number outside 0..255 nothing more is stored (the set
    // will be refused), but the count goes on, so that the refusal also
    // says where the set would have ended.
    std::int16_t czytaj() {
        CzytnikPozycji czytnik(dane_, kod_.poczatekTekstu, true);
        MiejscePytania miejscePytania(dane_, kod_.poczatekTekstu);
        char* const baza = s_.blok.dane() + poczatekTekstow_;
        char* cel = baza;
        std::uint32_t* g = tabela_.granice(0);
        std::uint8_t* p = tabela_.poprawne(0);
        for (int k = 0; k < PolaTekstowe; ++k) *g++ = 0;  // slot 0
        *p++ = 0;

        // Questions of the usual shape are read in one go where their texts
        // are copied as they are: valid UTF-8.
        const bool kopiuj = kod_.poprawneUtf8;
        std::int16_t ilosc = 0;
        std::string_view t[PolaTekstowe + 1];
        for (;;) {
            // Runs of questions of the usual shape are read in one go; the
            // general reader below takes any other, and then the run goes on.
            if (kopiuj && !wynik_.blad && ilosc < MaksIloscPytan &&
                dane_.data() + czytnik.pozycja() - cel >= static_cast<std::ptrdiff_t>(ZapasZwyklychPytan)) {
                ZapisPytan z{baza, cel, g, p};
                std::size_t poz = czytnik.pozycja();
                const std::size_t ile = std::min<std::size_t>(tabela_.sloty() - 1 - static_cast<std::size_t>(ilosc),
                                                              static_cast<std::size_t>(MaksIloscPytan - ilosc));
                if (const std::size_t k = CzytajZwyklePytania(dane_.data(), dane_.size(), poz, ile, z); k > 0) {
                    ilosc = static_cast<std::int16_t>(ilosc + static_cast<std::int16_t>(k));
                    cel = z.cel;
                    g = z.granice;
                    p = z.poprawne;
                    miejscePytania.zaWierszami(poz, static_cast<int>(k));
                    czytnik.przejdzDo(poz);
                }
            }
            const std::size_t poczatek = czytnik.nastepnyZnak();
            if (poczatek == dane_.size()) break;
            const int numer = ilosc + 1;
            if (ilosc == MaksIloscPytan) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LimitPytan, numer, miejscePytania.miejsce(poczatek), {}};
                break;
            }
            int konce = 0;
            std::size_t poOstatnim = 0;
            int k = 0;
            for (; k <= PolaTekstowe && czytnik.czytaj(t[k]); ++k) {
                if (czytnik.poKoncuWiersza()) {
                    ++konce;
                    poOstatnim = czytnik.pozycja();
                }
            }
            if (k <= PolaTekstowe) {
                wynik_.pominieto =
                    Pominiecie{PowodPominiecia::NiepelnePytanie, numer, miejscePytania.miejsce(poczatek), {}};
                break;
            }
            const OdczytanaLiczba liczba = CzytajLiczbe(t[PolaTekstowe]);
            if (liczba.pozaZakresem) {
                wynik_.pominieto =
                    Pominiecie{PowodPominiecia::LiczbaPozaZakresem, numer,
                               miejscePytania.miejsce(czytnik.poczatekPozycji()), doKomunikatu(t[PolaTekstowe])};
                break;
            }
            ++ilosc;
            if (!wynik_.blad && (liczba.wartosc < 0 || liczba.wartosc > 255))
                wynik_.blad =
                    BladWczytania{RodzajBledu::PoprawnaPozaZakresem, numer,
                                  miejscePytania.miejsce(czytnik.poczatekPozycji()), doKomunikatu(t[PolaTekstowe])};
            miejscePytania.zaPytaniem(czytnik.pozycja(), konce, poOstatnim);
            if (wynik_.blad) continue;

            if (static_cast<std::size_t>(numer) == tabela_.sloty()) {
                tabela_.powieksz(static_cast<std::size_t>(numer));
                g = tabela_.granice(static_cast<std::size_t>(numer));
                p = tabela_.poprawne(static_cast<std::size_t>(numer));
            }
            // From the fourth question on, at least eighteen items lie
            // behind, each of which left at least its delimiter unwritten:
            // room enough to write in steps of sixteen bytes.
            const bool zZapasem = numer > 3;
            for (int j = 0; j < PolaTekstowe; ++j) {
                *g++ = static_cast<std::uint32_t>(cel - baza);
                cel = ZapiszJakoUtf8(t[j], kod_.poprawneUtf8, cel, zZapasem);
            }
            *p++ = static_cast<std::uint8_t>(liczba.wartosc);
        }
        *g = static_cast<std::uint32_t>(cel - baza);
        dlugoscTekstow_ = static_cast<std::size_t>(cel - baza);
        return ilosc;
    }

    void zbudujTabele(std::int16_t ilosc) {
        // What lies past the texts (the rest of the file's bytes) goes back
        // when it is a good part of the block: a set that ends early in a
        // large file. The little left after the texts of a whole set stays,
        // since giving pages back costs more than they are worth.
        const std::size_t uzyte = poczatekTekstow_ + dlugoscTekstow_;
        if (s_.blok.pojemnosc() - uzyte > s_.blok.pojemnosc() / 4) s_.blok.zmien(uzyte);
        wynik_.pytania =
            std::move(tabela_).zbuduj(std::move(s_.blok), poczatekTekstow_, static_cast<std::size_t>(ilosc) + 1);
        wynik_.IloscPytan = ilosc;
    }

    SuroweDane s_;
    RozpoznaneKodowanie kod_;
    std::string_view dane_;            // the file's bytes, as the items are read from them
    std::size_t poczatekTekstow_ = 0;  // where in the block the texts start
    std::size_t dlugoscTekstow_ = 0;
    TabelaSlotow tabela_;
    WynikWczytania wynik_;
};

}  // namespace

WynikWczytania WczytajZDanych(SuroweDane dane) { return Wczytywanie(std::move(dane)).wykonaj(); }

}  // namespace kwizor
