// A spreadsheet's rows written as a set, and what had to change on the way.

#include "ZamienArkusz.h"

#include <algorithm>
#include <array>
#include <utility>

#include "CzytnikArkusza.h"
#include "RozpoznajKodowanie.h"
#include "TekstUtf8.h"
#include "Odmiana.h"
#include "PisarzZestawu.h"
#include "Rozpoznanie.h"
#include "Utf8.h"

namespace kwizor {
namespace {

using arkusz::Komorka;

std::string Cytat(std::string_view s) { return "„" + std::string(s) + "”"; }

// A straight quote opens a quotation at the start of a text, after a space
// or an opening bracket, or right after another opening quote.
bool Otwiera(std::string_view przed) {
    if (przed.empty() || przed.ends_with("„")) return true;
    const char c = przed.back();
    return c == ' ' || c == '\t' || c == '(' || c == '[' || c == '{';
}

struct ZmianyKomorki {
    int otwierajace = 0, zamykajace = 0;  // quotes made „ and ”
    int podzialy = 0;                     // line breaks made spaces
};

// A cell's text as the set can hold it.
std::string DoZestawu(std::string tekst, ZmianyKomorki& z) {
    if (tekst.find_first_of("\"\r\n") == std::string::npos) return tekst;
    std::string w;
    w.reserve(tekst.size() + 8);
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
            w += ' ';
            ++z.podzialy;
        } else if (c == '"') {
            const bool otwiera = Otwiera(w);
            w += otwiera ? "„" : "”";
            ++(otwiera ? z.otwierajace : z.zamykajace);
        } else {
            w += c;
        }
    }
    return w;
}

void OpiszZmiany(const ZmianyKomorki& z, int wiersz, int kolumna, std::vector<Zmiana>& zmiany) {
    if (const int n = z.otwierajace + z.zamykajace; n > 0) {
        const std::string ile = n == 1 ? "znak" : Liczebnik(n, "znak", "znaki", "znaków");
        const char* na = z.otwierajace > 0 && z.zamykajace > 0 ? "„ i ”" : z.otwierajace > 0 ? "„" : "”";
        zmiany.push_back({wiersz, kolumna,
                          "zamieniono " + ile + " \" na " + na + " (w zestawie znak \" kończy tekst)"});
    }
    if (const int n = z.podzialy; n > 0) {
        const std::string ile = n == 1 ? "podział wiersza na spację"
                                       : Liczebnik(n, "podział", "podziały", "podziałów") + " wiersza na spacje";
        zmiany.push_back({wiersz, kolumna, "zamieniono " + ile + " (w zestawie koniec wiersza kończy tekst)"});
    }
}

// The text of a UTF-8 file as it is; of any other as UTF-8.
std::string_view TekstUtf8(const arkusz::TekstPliku& t, std::string& bufor) {
    const RozpoznaneKodowanie& k = t.kodowanie;
    if (t.szesnastobitowy()) return t.tekst();
    if (k.kodowanie == Kodowanie::Utf8 && k.poprawneUtf8) return t.plik;
    DopiszJakoUtf8(bufor, t.plik, k.kodowanie, k.poprawneUtf8);
    return bufor;
}

void PusteWiersze(int od, int doo, std::vector<Zmiana>& zmiany) {
    if (od == 0) return;
    zmiany.push_back({od, 0,
                      od == doo ? std::string("pominięto pusty wiersz")
                                : "pominięto puste wiersze od " + std::to_string(od) + " do " + std::to_string(doo)});
}

std::string BladZlychWierszy(const std::vector<ZlyWiersz>& zle) {
    const int n = static_cast<int>(zle.size());
    const std::string pierwszy = std::to_string(zle.front().wiersz);
    const std::string komorki =
        " dokładnie sześciu komórek (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi), a ";
    if (n == 1)
        return "Wiersz " + pierwszy + " nie ma" + komorki +
               "pytania nie da się z niego ułożyć bez zgadywania. Popraw ten wiersz w arkuszu albo go pomiń.";
    return Liczebnik(n, "wiersz", "wiersze", "wierszy") + " (pierwszy to wiersz " + pierwszy + ")" +
           std::string(Odmiana(n, " nie ma", " nie mają", " nie ma")) + komorki +
           "pytań nie da się z nich ułożyć bez zgadywania. Popraw te wiersze w arkuszu albo je pomiń.";
}

}  // namespace

WynikZamiany ZamienArkusz(std::string_view dane, OpcjeZamiany opcje) {
    WynikZamiany w;
    const arkusz::TekstPliku plik = arkusz::TekstDoCzytania(dane);
    std::string bufor;
    const std::string_view tekst = TekstUtf8(plik, bufor);
    w.arkusz = arkusz::OpiszTekst(tekst, plik.kodowanie.kodowanie, false);
    if (!w.arkusz) {
        w.blad = "To nie wygląda na arkusz zapisany jako tekst: żaden wiersz nie ma choćby czterech komórek "
                 "rozdzielonych średnikami, tabulatorami ani przecinkami.";
        return w;
    }
    if (!plik.kodowanie.poprawneUtf8)
        w.zmiany.push_back({0, 0, "bajty, które nie są poprawnym UTF-8, zamieniono na znak �"});

    arkusz::CzytnikArkusza cz(tekst, w.arkusz->separator);
    arkusz::PisarzZestawu pisarz;
    std::vector<Komorka> komorki;
    std::array<std::string, 6> pozycje;
    bool pierwszy = true;
    int pusteOd = 0, pusteDo = 0;
    while (cz.wiersz(komorki)) {
        const int r = cz.numer();
        if (arkusz::PustyWiersz(komorki)) {
            if (pusteOd == 0) pusteOd = r;
            pusteDo = r;
            continue;
        }
        PusteWiersze(pusteOd, pusteDo, w.zmiany);
        pusteOd = 0;
        if (std::exchange(pierwszy, false) && w.arkusz->naglowek) {
            w.zmiany.push_back({r, 0, "pominięto wiersz nagłówka (jego szósta komórka, " +
                                          Cytat(komorki[5].tekst()) + ", nie jest numerem odpowiedzi)"});
            continue;
        }
        const int n = arkusz::IleKomorek(komorki);
        if (n != 6) {
            w.zleWiersze.push_back({r, n});
            continue;
        }
        for (int k = 0; k < 6; ++k) {
            const Komorka& komorka = komorki[static_cast<std::size_t>(k)];
            ZmianyKomorki z;
            pozycje[static_cast<std::size_t>(k)] = DoZestawu(komorka.tekst(), z);
            if (komorka.niezamknieta)
                w.zmiany.push_back({r, k + 1,
                                    "cudzysłów na początku komórki nie zamyka się aż do końca pliku: "
                                    "cała reszta pliku trafiła do tej komórki"});
            if (!komorka.poCudzyslowie.empty())
                w.zmiany.push_back({r, k + 1,
                                    "tekst po cudzysłowie zamykającym komórkę, " + Cytat(komorka.poCudzyslowie) +
                                        ", dołączono do niej"});
            OpiszZmiany(z, r, k + 1, w.zmiany);
        }
        pisarz.dopisz(pozycje, r);
        ++w.pytania;
    }
    PusteWiersze(pusteOd, pusteDo, w.zmiany);

    if (!w.zleWiersze.empty() && !opcje.pomijajZleWiersze) {
        w.blad = BladZlychWierszy(w.zleWiersze);
        w.pytania = 0;
        return w;
    }
    if (w.pytania == 0) {
        w.blad = "W arkuszu nie ma ani jednego pytania, czyli wiersza z sześcioma komórkami.";
        return w;
    }
    w.zestaw = pisarz.zakoncz(w.kodowanie);
    if (const auto& z = pisarz.pozaCp1250()) {
        std::string znak(4, '\0');
        znak.resize(ZapiszZnakUtf8(z->znak, znak.data()));
        w.zmiany.push_back({z->wiersz, z->kolumna,
                            "znaku " + Cytat(znak) +
                                " nie ma w Windows-1250, więc zestaw zapisano w UTF-8 ze znacznikiem BOM"});
    } else if (w.kodowanie == Kodowanie::Utf8) {
        w.zmiany.push_back({0, 0,
                            "bajty tego zestawu w Windows-1250 tworzą przypadkiem poprawne UTF-8 i program wczytałby "
                            "go jako UTF-8, więc zapisano go w UTF-8 ze znacznikiem BOM"});
    }
    std::stable_sort(w.zmiany.begin(), w.zmiany.end(), [](const Zmiana& a, const Zmiana& b) {
        return a.wiersz != b.wiersz ? a.wiersz < b.wiersz : a.kolumna < b.kolumna;
    });
    return w;
}

}  // namespace kwizor
