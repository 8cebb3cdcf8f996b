// A spreadsheet's rows written as a set, and what had to change on the way.

#include "ZamienArkusz.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "CzytnikArkusza.h"
#include "RozpoznajKodowanie.h"
#include "TekstUtf8.h"
#include "PisarzZestawu.h"
#include "Rozpoznanie.h"
#include "Utf8.h"

namespace kwizor {
namespace {

using arkusz::Komorka;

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

void DopiszZmiany(const ZmianyKomorki& z, int wiersz, int kolumna, std::vector<Zmiana>& zmiany) {
    if (z.otwierajace + z.zamykajace > 0) {
        Zmiana c{wiersz, kolumna, RodzajZmiany::Cudzyslowy};
        c.ile = z.otwierajace;
        c.ileZamykajacych = z.zamykajace;
        zmiany.push_back(std::move(c));
    }
    if (z.podzialy > 0) {
        Zmiana p{wiersz, kolumna, RodzajZmiany::PodzialyWierszy};
        p.ile = z.podzialy;
        zmiany.push_back(std::move(p));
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
    Zmiana z{od, 0, RodzajZmiany::PusteWiersze};
    z.doWiersza = doo;
    zmiany.push_back(std::move(z));
}

Zmiana ZTekstem(int wiersz, int kolumna, RodzajZmiany rodzaj, std::string tekst) {
    Zmiana z{wiersz, kolumna, rodzaj};
    z.tekst = std::move(tekst);
    return z;
}

// Keeps the first PierwszeZmiany changes of each kind and rows without six
// cells, unless every one is wanted; counts them all.
void Przytnij(WynikZamiany& w, bool wszystkie) {
    for (const Zmiana& z : w.zmiany) ++w.ileZmian[static_cast<std::size_t>(z.rodzaj)];
    w.ileZlychWierszy = static_cast<int>(w.zleWiersze.size());
    if (wszystkie) return;
    std::array<int, IleRodzajowZmian> zostaly{};
    std::erase_if(w.zmiany, [&zostaly](const Zmiana& z) {
        return ++zostaly[static_cast<std::size_t>(z.rodzaj)] > PierwszeZmiany;
    });
    if (w.zleWiersze.size() > static_cast<std::size_t>(PierwszeZmiany)) w.zleWiersze.resize(PierwszeZmiany);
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
    const arkusz::TekstPliku plik = arkusz::TekstDoCzytania(dane);
    std::string bufor;
    const std::string_view tekst = TekstUtf8(plik, bufor);
    w.arkusz = arkusz::OpiszTekst(tekst, plik.kodowanie.kodowanie, false);
    if (!w.arkusz) {
        w.blad = BladZamiany::NieArkusz;
        return w;
    }
    if (!plik.kodowanie.poprawneUtf8) w.zmiany.push_back({0, 0, RodzajZmiany::NiepoprawneUtf8});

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
            w.zmiany.push_back(ZTekstem(r, 0, RodzajZmiany::Naglowek, komorki[5].tekst()));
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
            if (komorka.niezamknieta) w.zmiany.push_back({r, k + 1, RodzajZmiany::NiezamknietaKomorka});
            if (!komorka.poCudzyslowie.empty())
                w.zmiany.push_back(
                    ZTekstem(r, k + 1, RodzajZmiany::TekstPoCudzyslowie, std::string(komorka.poCudzyslowie)));
            DopiszZmiany(z, r, k + 1, w.zmiany);
        }
        pisarz.dopisz(pozycje, r);
        ++w.pytania;
    }
    PusteWiersze(pusteOd, pusteDo, w.zmiany);

    if (!w.zleWiersze.empty() && !opcje.pomijajZleWiersze) {
        w.blad = BladZamiany::ZleWiersze;
        w.pytania = 0;
        Przytnij(w, opcje.wszystkieZmiany);
        return w;
    }
    if (w.pytania == 0) {
        w.blad = BladZamiany::BrakPytan;
        Przytnij(w, opcje.wszystkieZmiany);
        return w;
    }
    w.zestaw = pisarz.zakoncz(w.kodowanie);
    if (const auto& z = pisarz.pozaCp1250()) {
        std::string znak(4, '\0');
        znak.resize(ZapiszZnakUtf8(z->znak, znak.data()));
        w.zmiany.push_back(ZTekstem(z->wiersz, z->kolumna, RodzajZmiany::ZnakPozaCp1250, std::move(znak)));
    } else if (w.kodowanie == Kodowanie::Utf8) {
        w.zmiany.push_back({0, 0, RodzajZmiany::PrzypadkoweUtf8});
    }
    std::stable_sort(w.zmiany.begin(), w.zmiany.end(), [](const Zmiana& a, const Zmiana& b) {
        return a.wiersz != b.wiersz ? a.wiersz < b.wiersz : a.kolumna < b.kolumna;
    });
    Przytnij(w, opcje.wszystkieZmiany);
    return w;
}

}  // namespace kwizor
