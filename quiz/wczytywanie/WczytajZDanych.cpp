#include "WczytajZDanych.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "Cp1250.h"
#include "CzytnikPozycji.h"
#include "PolozenieBajtu.h"
#include "RozpoznajKodowanie.h"
#include "TekstUtf8.h"
#include "Utf16i32.h"
#include "Utf8.h"
#include "ZwyklePytania.h"

namespace kwizor {
namespace {

constexpr int PolaTekstowe = 5;

// What a loaded table owns: the block with its texts, and per slot five
// offsets into it and the number of the right answer.
struct TekstyZestawu {
    BlokPamieci blok;
    std::unique_ptr<std::uint32_t[]> granice;
    std::unique_ptr<std::uint8_t[]> poprawne;
};

bool Unicode(Kodowanie k) {
    return k == Kodowanie::Utf16LE || k == Kodowanie::Utf16BE || k == Kodowanie::Utf32LE || k == Kodowanie::Utf32BE;
}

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
// first decoded into UTF-8 as a whole (see dekoduj), so that the texts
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
        std::string_view dane(s_.blok.dane() + s_.poczatek, s_.rozmiar);
        kod_ = RozpoznajKodowanie(dane);
        wynik_.kodowanie = kod_.kodowanie;
        wynik_.poczatekTekstu = kod_.poczatekTekstu;
        wynik_.poprawneUtf8 = kod_.poprawneUtf8;
        if (Unicode(kod_.kodowanie)) {
            if (!przekoduj()) return BrakPamieci();
        }
        if (kod_.kodowanie == Kodowanie::Windows1250 && !dekoduj()) return BrakPamieci();
        // From here on the text is UTF-8, broken only in a file marked as
        // UTF-8 (kod_.poprawneUtf8).
        dane = {s_.blok.dane() + s_.poczatek, s_.rozmiar};
        const std::size_t przyrost = PrzyrostWUtf8(dane.substr(kod_.poczatekTekstu), Kodowanie::Utf8, kod_.poprawneUtf8);
        if (przyrost > s_.poczatek + kod_.poczatekTekstu && !zrobMiejsce(przyrost)) return BrakPamieci();
        dane_ = {s_.blok.dane() + s_.poczatek, s_.rozmiar};
        poczatekTekstow_ = s_.poczatek + kod_.poczatekTekstu - przyrost;

        // A question takes at least six bytes, so this many slots always
        // do. They start from what a set of questions of 64 bytes needs and
        // grow when the file holds shorter ones: slots for every six bytes
        // would take several times the file's size, and even a small set
        // would get a mapping of memory of its own, which costs a fresh
        // process more to set up and give back than the few pages of the
        // heap that it needs.
        maksSlotow_ = std::min<std::size_t>(MaksIloscPytan, (s_.rozmiar - kod_.poczatekTekstu) / 6 + 1) + 1;
        zmienSloty(std::min(maksSlotow_, s_.rozmiar / 64 + 64), 0);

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
    // A UTF-16 or UTF-32 file is turned into UTF-8 in a block of its own;
    // from then on it is read as a valid UTF-8 file without a mark.
    bool przekoduj() {
        const std::string_view tekst =
            std::string_view(s_.blok.dane() + s_.poczatek, s_.rozmiar).substr(kod_.poczatekTekstu);
        SuroweDane utf8;
        if (!utf8.blok.zmien(MaksDlugoscUtf8(tekst.size(), kod_.kodowanie) + DopelnienieBloku)) return false;
        utf8.rozmiar = PrzekodujNaUtf8(tekst, kod_.kodowanie, utf8.blok.dane());
        std::memset(utf8.blok.dane() + utf8.rozmiar, 0, DopelnienieBloku);
        s_ = std::move(utf8);
        kod_ = {Kodowanie::Utf8, 0, true};
        return true;
    }

    // A Windows-1250 file is turned into UTF-8 at once, in place, in one
    // stream over its bytes, and from then on read as a valid UTF-8 file:
    // every byte that matters to the items is ASCII and stays as it was, and
    // each byte becomes one character, so the places named in messages
    // (lines, and columns counted in characters) come out the same.
    // The UTF-8 is written into the room left before the file's bytes, from
    // as far back as the growth of the first 64 KB, taken for the whole
    // file with a margin, says it needs: pages that the writing does not
    // reach stay untouched. Written from the start of the room, it would
    // touch all of it (kwizor-bench-pamiec, 32,767 questions: 1.29x the
    // file's size with the sample, 1.35x from the start). If the letters
    // outgrow that room after all, the growth of the rest is counted and
    // the rest moved up.
    bool dekoduj() {
        char* d = s_.blok.dane();
        const std::size_t probka = std::min<std::size_t>(s_.rozmiar, 65536);
        // The growth of the sample in proportion, and a little more: every
        // byte of room beyond what the letters take is memory touched for
        // nothing, and too little costs only a move of what is left.
        std::size_t szacunek = 4096 + 64;
        if (probka > 0) {
            const std::size_t przyrost = PrzyrostWUtf8({d + s_.poczatek, probka}, Kodowanie::Windows1250, true);
            const auto wPliku = static_cast<std::size_t>(static_cast<double>(przyrost) *
                                                         static_cast<double>(s_.rozmiar) / static_cast<double>(probka));
            szacunek += wPliku + wPliku / 64;
        }
        const std::size_t start = s_.poczatek > szacunek ? s_.poczatek - szacunek : 0;
        // The pages of this room come as they are written, unlike those the
        // file is read into: for 32,767 questions they are about 70, and
        // getting them at once measured within noise (kwizor-bench-swiezy).
        std::size_t przeczytane = 0;
        std::size_t n = DekodujCp1250ZaOdczytem({d + s_.poczatek, s_.rozmiar}, d + start, przeczytane);
        if (przeczytane < s_.rozmiar) {
            const std::size_t dlugosc = s_.rozmiar - przeczytane;
            std::size_t reszta = s_.poczatek + przeczytane;
            // The writing runs sixteen bytes at a step, so it stays that far
            // behind the reading.
            const std::size_t potrzebne =
                start + n + PrzyrostWUtf8({d + reszta, dlugosc}, Kodowanie::Windows1250, true) + 16;
            if (reszta < potrzebne) {
                if (!s_.blok.zmien(potrzebne + dlugosc + DopelnienieBloku)) return false;
                d = s_.blok.dane();
                std::memmove(d + potrzebne, d + reszta, dlugosc);
                reszta = potrzebne;
            }
            n += DekodujCp1250({d + reszta, dlugosc}, d + start + n);
        }
        s_.poczatek = start;
        s_.rozmiar = n;
        std::memset(d + start + n, 0, DopelnienieBloku);
        kod_ = {Kodowanie::Utf8, 0, true};
        return true;
    }

    // Room for `sloty` slots, keeping the first `wypelnione` of them. Their
    // pages come as the questions are written: for 32,767 questions about
    // 130 of them, which getting at once ahead saved within noise
    // (kwizor-bench-swiezy, and the CPU time of a load in a fresh process).
    void zmienSloty(std::size_t sloty, std::size_t wypelnione) {
        auto granice = std::make_unique_for_overwrite<std::uint32_t[]>(PolaTekstowe * sloty + 1);
        auto poprawne = std::make_unique_for_overwrite<std::uint8_t[]>(sloty);
        if (wypelnione > 0) {
            std::memcpy(granice.get(), granice_.get(), PolaTekstowe * wypelnione * sizeof(std::uint32_t));
            std::memcpy(poprawne.get(), poprawne_.get(), wypelnione);
        }
        granice_ = std::move(granice);
        poprawne_ = std::move(poprawne);
        sloty_ = sloty;
    }

    // The bytes move up, so that the texts have `przyrost` bytes to grow into.
    bool zrobMiejsce(std::size_t przyrost) {
        if (!s_.blok.zmien(przyrost + s_.rozmiar + DopelnienieBloku)) return false;
        std::memmove(s_.blok.dane() + przyrost, s_.blok.dane() + s_.poczatek, s_.rozmiar + DopelnienieBloku);
        s_.poczatek = przyrost;
        return true;
    }

    // The place of byte `offset`, which lies in the question being read or
    // after it.
    Polozenie miejsce(std::size_t offset) const {
        Polozenie m = PolozenieBajtu(dane_, pozPytania_, offset, Kodowanie::Utf8);
        if (m.wiersz == 1)
            m.kolumna = static_cast<int>(std::min<std::size_t>(m.kolumna + kolumnaPytania_, INT32_MAX));
        m.wiersz += wierszPytania_ - 1;
        return m;
    }

    // Moves the place of the question's start past a question that ends at
    // `pozycja`, before its bytes are overwritten. Line breaks only ever end
    // items, so `konce` of them were read, the last ending at `poOstatnim`.
    void przesunMiejsce(std::size_t pozycja, int konce, std::size_t poOstatnim) {
        if (konce > 0 && poOstatnim == pozycja) {  // the usual question, ending its line
            wierszPytania_ += konce;
            kolumnaPytania_ = 0;
        } else if (konce > 0) {
            wierszPytania_ += konce;
            kolumnaPytania_ = LiczbaZnakow(dane_.substr(poOstatnim, pozycja - poOstatnim), Kodowanie::Utf8);
        } else {
            kolumnaPytania_ += LiczbaZnakow(dane_.substr(pozPytania_, pozycja - pozPytania_), Kodowanie::Utf8);
        }
        pozPytania_ = pozycja;
    }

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
        pozPytania_ = kod_.poczatekTekstu;
        char* const baza = s_.blok.dane() + poczatekTekstow_;
        char* cel = baza;
        std::uint32_t* g = granice_.get();
        std::uint8_t* p = poprawne_.get();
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
                const std::size_t ile = std::min<std::size_t>(sloty_ - 1 - static_cast<std::size_t>(ilosc),
                                                              static_cast<std::size_t>(MaksIloscPytan - ilosc));
                if (const std::size_t k = CzytajZwyklePytania(dane_.data(), dane_.size(), poz, ile, z); k > 0) {
                    ilosc = static_cast<std::int16_t>(ilosc + static_cast<std::int16_t>(k));
                    cel = z.cel;
                    g = z.granice;
                    p = z.poprawne;
                    // Each of them took one line.
                    wierszPytania_ += static_cast<int>(k);
                    kolumnaPytania_ = 0;
                    pozPytania_ = poz;
                    czytnik.przejdzDo(poz);
                }
            }
            const std::size_t poczatek = czytnik.nastepnyZnak();
            if (poczatek == dane_.size()) break;
            const int numer = ilosc + 1;
            if (ilosc == MaksIloscPytan) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LimitPytan, numer, miejsce(poczatek), {}};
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
                wynik_.pominieto = Pominiecie{PowodPominiecia::NiepelnePytanie, numer, miejsce(poczatek), {}};
                break;
            }
            const OdczytanaLiczba liczba = CzytajLiczbe(t[PolaTekstowe]);
            if (liczba.pozaZakresem) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LiczbaPozaZakresem, numer,
                                              miejsce(czytnik.poczatekPozycji()), doKomunikatu(t[PolaTekstowe])};
                break;
            }
            ++ilosc;
            if (!wynik_.blad && (liczba.wartosc < 0 || liczba.wartosc > 255))
                wynik_.blad = BladWczytania{RodzajBledu::PoprawnaPozaZakresem, numer,
                                            miejsce(czytnik.poczatekPozycji()), doKomunikatu(t[PolaTekstowe])};
            przesunMiejsce(czytnik.pozycja(), konce, poOstatnim);
            if (wynik_.blad) continue;

            if (static_cast<std::size_t>(numer) == sloty_) {
                zmienSloty(std::min(maksSlotow_, 2 * sloty_), static_cast<std::size_t>(numer));
                g = granice_.get() + PolaTekstowe * static_cast<std::size_t>(numer);
                p = poprawne_.get() + numer;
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
        auto teksty = std::make_shared<TekstyZestawu>();
        teksty->blok = std::move(s_.blok);
        teksty->granice = std::move(granice_);
        teksty->poprawne = std::move(poprawne_);
        const char* baza = teksty->blok.dane() + poczatekTekstow_;
        const std::uint32_t* g = teksty->granice.get();
        const std::uint8_t* p = teksty->poprawne.get();
        wynik_.pytania = Pytania(std::move(teksty), baza, g, p, static_cast<std::size_t>(ilosc) + 1);
        wynik_.IloscPytan = ilosc;
    }

    SuroweDane s_;
    RozpoznaneKodowanie kod_;
    std::string_view dane_;            // the file's bytes, as the items are read from them
    std::size_t poczatekTekstow_ = 0;  // where in the block the texts start
    std::size_t dlugoscTekstow_ = 0;
    std::unique_ptr<std::uint32_t[]> granice_;  // five offsets a slot, and the end of the last text
    std::unique_ptr<std::uint8_t[]> poprawne_;
    std::size_t sloty_ = 0;
    std::size_t maksSlotow_ = 0;
    WynikWczytania wynik_;

    // The place in the file where the question being read starts: its byte
    // offset, line, and the characters before it in that line.
    std::size_t pozPytania_ = 0;
    int wierszPytania_ = 1;
    std::size_t kolumnaPytania_ = 0;
};

}  // namespace

WynikWczytania WczytajZDanych(SuroweDane dane) { return Wczytywanie(std::move(dane)).wykonaj(); }

}  // namespace kwizor
