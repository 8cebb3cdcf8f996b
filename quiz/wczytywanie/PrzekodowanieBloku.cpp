#include "PrzekodowanieBloku.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include "Cp1250.h"
#include "TekstUtf8.h"
#include "Utf16i32.h"

namespace kwizor {
namespace {

bool Unicode(Kodowanie k) {
    return k == Kodowanie::Utf16LE || k == Kodowanie::Utf16BE || k == Kodowanie::Utf32LE || k == Kodowanie::Utf32BE;
}

// A UTF-16 or UTF-32 file is turned into UTF-8 in a block of its own; from
// then on it is read as a valid UTF-8 file without a mark.
bool Przekoduj(SuroweDane& s, RozpoznaneKodowanie& kod) {
    const std::string_view tekst = std::string_view(s.blok.dane() + s.poczatek, s.rozmiar).substr(kod.poczatekTekstu);
    SuroweDane utf8;
    if (!utf8.blok.zmien(MaksDlugoscUtf8(tekst.size(), kod.kodowanie) + DopelnienieBloku)) return false;
    utf8.rozmiar = PrzekodujNaUtf8(tekst, kod.kodowanie, utf8.blok.dane());
    std::memset(utf8.blok.dane() + utf8.rozmiar, 0, DopelnienieBloku);
    s = std::move(utf8);
    kod = {Kodowanie::Utf8, 0, true};
    return true;
}

// A Windows-1250 file is turned into UTF-8 at once, in place, in one stream
// over its bytes, and from then on read as a valid UTF-8 file: every byte
// that matters to the items is ASCII and stays as it was, and each byte
// becomes one character, so the places named in messages (lines, and columns
// counted in characters) come out the same.
// The UTF-8 is written into the room left before the file's bytes, from as
// far back as the growth of the first 64 KB, taken for the whole file with a
// margin, says it needs: pages that the writing does not reach stay
// untouched, where writing from the start of the room would touch all of it
// (kwizor-bench-pamiec; the figures are in bench/README.md).
// If the letters outgrow that room after all, the growth of the rest is
// counted and the rest moved up.
bool Dekoduj(SuroweDane& s, RozpoznaneKodowanie& kod) {
    char* d = s.blok.dane();
    const std::size_t probka = std::min<std::size_t>(s.rozmiar, 65536);
    // The growth of the sample in proportion, and a little more: every byte
    // of room beyond what the letters take is memory touched for nothing,
    // and too little costs only a move of what is left.
    std::size_t szacunek = 4096 + 64;
    if (probka > 0) {
        const std::size_t przyrost = PrzyrostWUtf8({d + s.poczatek, probka}, Kodowanie::Windows1250, true);
        const auto wPliku = static_cast<std::size_t>(static_cast<double>(przyrost) * static_cast<double>(s.rozmiar) /
                                                     static_cast<double>(probka));
        szacunek += wPliku + wPliku / 64;
    }
    const std::size_t start = s.poczatek > szacunek ? s.poczatek - szacunek : 0;
    // The pages of this room come as they are written, unlike those the file
    // is read into: getting them at once did not pay (bench/README.md).
    std::size_t przeczytane = 0;
    std::size_t n = DekodujCp1250ZaOdczytem({d + s.poczatek, s.rozmiar}, d + start, przeczytane);
    if (przeczytane < s.rozmiar) {
        const std::size_t dlugosc = s.rozmiar - przeczytane;
        std::size_t reszta = s.poczatek + przeczytane;
        // The writing runs sixteen bytes at a step, so it stays that far
        // behind the reading.
        const std::size_t potrzebne =
            start + n + PrzyrostWUtf8({d + reszta, dlugosc}, Kodowanie::Windows1250, true) + 16;
        if (reszta < potrzebne) {
            if (!s.blok.zmien(potrzebne + dlugosc + DopelnienieBloku)) return false;
            d = s.blok.dane();
            std::memmove(d + potrzebne, d + reszta, dlugosc);
            reszta = potrzebne;
        }
        n += DekodujCp1250({d + reszta, dlugosc}, d + start + n);
    }
    s.poczatek = start;
    s.rozmiar = n;
    std::memset(d + start + n, 0, DopelnienieBloku);
    kod = {Kodowanie::Utf8, 0, true};
    return true;
}

// The bytes move up, so that the texts have `przyrost` bytes to grow into.
bool ZrobMiejsce(SuroweDane& s, std::size_t przyrost) {
    if (!s.blok.zmien(przyrost + s.rozmiar + DopelnienieBloku)) return false;
    std::memmove(s.blok.dane() + przyrost, s.blok.dane() + s.poczatek, s.rozmiar + DopelnienieBloku);
    s.poczatek = przyrost;
    return true;
}

}  // namespace

std::optional<std::size_t> PrzekodujBlok(SuroweDane& s, RozpoznaneKodowanie& kod) {
    if (Unicode(kod.kodowanie) && !Przekoduj(s, kod)) return std::nullopt;
    if (kod.kodowanie == Kodowanie::Windows1250 && !Dekoduj(s, kod)) return std::nullopt;
    // From here on the text is UTF-8, broken only in a file marked as UTF-8
    // (kod.poprawneUtf8).
    const std::string_view dane(s.blok.dane() + s.poczatek, s.rozmiar);
    const std::size_t przyrost = PrzyrostWUtf8(dane.substr(kod.poczatekTekstu), Kodowanie::Utf8, kod.poprawneUtf8);
    if (przyrost > s.poczatek + kod.poczatekTekstu && !ZrobMiejsce(s, przyrost)) return std::nullopt;
    return s.poczatek + kod.poczatekTekstu - przyrost;
}

}  // namespace kwizor
