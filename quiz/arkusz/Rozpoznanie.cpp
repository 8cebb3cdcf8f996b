// Telling a spreadsheet's export from a set, and which separator it uses.

#include "Rozpoznanie.h"

#include "CzytnikArkusza.h"
#include "CzytnikPozycji.h"
#include "Utf16i32.h"

namespace kwizor::arkusz {
namespace {

// A row needs this many cells to count as a spreadsheet's row: a text with a
// semicolon or two in it is not one, and a sheet short of a column still is.
constexpr int MinKomorek = 4;

struct Ocena {
    int wiersze = 0;    // rows that are not blank
    int ksztaltne = 0;  // of them, rows of at least MinKomorek well-formed cells
    // Rows that show at least MinKomorek cells on their first line, though a
    // quote in one of them does not close there or has text after it: a
    // sheet with a slip in its only row is still a sheet, and the slip is
    // what to tell about.
    int zeSlipem = 0;
};

// How many items the program reads from a row's text: a set laid out one
// question to a line has six in each.
int PozycjeZestawu(std::string_view wiersz, bool unicode) {
    CzytnikPozycji cz(wiersz, 0, unicode);
    int n = 0;
    for (std::string_view t; !cz.naKoncu() && n <= 6 && cz.czytaj(t);) ++n;
    return n;
}

Ocena Ocen(std::string_view tekst, char separator, bool unicode, bool bezLiniiZestawu) {
    Ocena o;
    CzytnikArkusza cz(tekst, separator);
    Wiersz w;
    while (o.wiersze < WierszeDoRozpoznania && cz.wiersz(w)) {
        if (w.pusty) continue;
        ++o.wiersze;
        if (w.zleCudzyslowy) {
            if (w.widoczneKomorki() >= MinKomorek) ++o.zeSlipem;
            continue;
        }
        if (w.ile < MinKomorek) continue;
        // A set's line whose texts hold semicolons or tabs still reads as
        // its six items.
        if (bezLiniiZestawu && PozycjeZestawu(cz.surowyWiersz(), unicode) == 6) continue;
        ++o.ksztaltne;
    }
    return o;
}

// Whether a cell holds a number, as the sixth of a question does. A number
// is short; a long cell is not copied to be told it is not one.
bool Liczba(const Komorka& k) {
    constexpr std::size_t NajdluzszaLiczba = 256;
    return k.surowa.size() + k.poCudzyslowie.size() <= NajdluzszaLiczba && JestLiczba(k.tekst());
}

bool BezTekstu(const Komorka& k) {
    const auto odstepy = [](std::string_view t) { return t.find_first_not_of(" \t") == std::string_view::npos; };
    return odstepy(k.surowa) && odstepy(k.poCudzyslowie);
}

// The first row is a header when its sixth cell is a text that is not a
// number while a later row's is a number.
bool MaNaglowek(std::string_view tekst, char separator) {
    CzytnikArkusza cz(tekst, separator);
    Wiersz w;
    bool pierwszy = true;
    int wiersze = 0;
    while (wiersze < WierszeDoRozpoznania && cz.wiersz(w)) {
        if (w.pusty) continue;
        ++wiersze;
        const bool maSzosta = w.ile >= 6;
        if (pierwszy) {
            pierwszy = false;
            if (!maSzosta || BezTekstu(w[5]) || Liczba(w[5])) return false;
        } else if (maSzosta && Liczba(w[5])) {
            return true;
        }
    }
    return false;
}

}  // namespace

TekstPliku TekstDoCzytania(std::string_view dane) {
    TekstPliku t;
    t.kodowanie = RozpoznajKodowanie(dane);
    t.plik = dane.substr(t.kodowanie.poczatekTekstu);
    if (t.szesnastobitowy()) t.przekodowany = PrzekodujNaUtf8(t.plik, t.kodowanie.kodowanie);
    return t;
}

std::optional<OpisArkusza> OpiszTekst(std::string_view tekst, Kodowanie k, bool tylkoPewny) {
    const bool unicode = k != Kodowanie::Windows1250;
    // Semicolons and tabs in at least half of the rows, where the rows do not
    // read as a set's lines; then, for a file known to be a spreadsheet, the
    // separator that makes the most rows, commas among them.
    std::optional<char> wybrany;
    int najwiecej = 0;
    for (const char s : {';', '\t'}) {
        const Ocena o = Ocen(tekst, s, unicode, true);
        if (o.ksztaltne > najwiecej && 2 * o.ksztaltne >= o.wiersze) {
            wybrany = s;
            najwiecej = o.ksztaltne;
        }
    }
    if (!wybrany && !tylkoPewny) {
        // Failing that, the sheet's rows may all have a slip in their quotes.
        std::optional<char> zeSlipem;
        int najwiecejZeSlipem = 0;
        for (const char s : {';', '\t', ','}) {
            const Ocena o = Ocen(tekst, s, unicode, false);
            if (o.ksztaltne > najwiecej) {
                wybrany = s;
                najwiecej = o.ksztaltne;
            }
            if (o.zeSlipem > najwiecejZeSlipem) {
                zeSlipem = s;
                najwiecejZeSlipem = o.zeSlipem;
            }
        }
        if (!wybrany) wybrany = zeSlipem;
    }
    if (!wybrany) return std::nullopt;
    return OpisArkusza{k, *wybrany, MaNaglowek(tekst, *wybrany)};
}

}  // namespace kwizor::arkusz

namespace kwizor {

std::optional<OpisArkusza> RozpoznajArkusz(std::string_view dane) {
    const arkusz::TekstPliku t = arkusz::TekstDoCzytania(dane);
    return arkusz::OpiszTekst(t.tekst(), t.kodowanie.kodowanie, true);
}

std::optional<OpisArkusza> OpiszArkusz(std::string_view dane) {
    const arkusz::TekstPliku t = arkusz::TekstDoCzytania(dane);
    return arkusz::OpiszTekst(t.tekst(), t.kodowanie.kodowanie, false);
}

}  // namespace kwizor
