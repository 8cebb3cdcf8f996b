#include "SprawdzNiezmienniki.h"
#include "MiejsceBajtu.h"
#include "RozpoznajKodowanie.h"

#include <cstdio>
#include <string_view>

#include <array>

#include "CzytnikPozycji.h"
#include "ZnajdzOstrzezenia.h"
#include "PorownajZwyklePytania.h"
#include "WczytajZestaw.h"
#include "Komunikaty.h"
#include "WidokTestu.h"
#include "Utf16i32.h"

namespace {

using namespace kwizor;

std::string nazwaWejscia = "(dane z pamięci)";

[[noreturn]] void Naruszenie(const char* warunek, int wiersz) {
    std::fprintf(stderr, "SprawdzNiezmienniki.cpp:%d: nie zachodzi %s dla %s\n", wiersz, warunek, nazwaWejscia.c_str());
    std::fflush(stderr);
    __builtin_trap();
}

#define WYMAGAJ(warunek)                                \
    do {                                                \
        if (!(warunek)) Naruszenie(#warunek, __LINE__); \
    } while (0)

// Texts reach the window as UTF-8, so whatever the file held they must be
// well-formed. The rules of well-formed UTF-8 are written out here once more
// on purpose, and not taken from quiz/tekst/Utf8.h: an oracle that shared the
// loader's own reading of UTF-8 would agree with any fault in it.
bool PoprawneUtf8(std::string_view s) {
    auto p = reinterpret_cast<const unsigned char*>(s.data());
    const auto koniec = p + s.size();
    while (p < koniec) {
        const unsigned char b = *p;
        std::size_t n = 0;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (b < 0x80) {
            ++p;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            if (b == 0xE0) min2 = 0xA0;
            if (b == 0xED) max2 = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            if (b == 0xF0) min2 = 0x90;
            if (b == 0xF4) max2 = 0x8F;
        } else {
            return false;
        }
        if (static_cast<std::size_t>(koniec - p) < n || p[1] < min2 || p[1] > max2) return false;
        for (std::size_t i = 2; i < n; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += n;
    }
    return true;
}

// The offending text quoted in a message is cut short, so a message stays
// readable whatever the file holds.
constexpr std::size_t MaksDlugoscKomunikatu = 2000;

void SprawdzMiejsce(const Miejsce& m) {
    WYMAGAJ(m.wiersz >= 1);
    WYMAGAJ(m.kolumna >= 1);
}

// Places found again with the item reader alone: where question `pytanie`
// starts, and where its number stands.
struct MiejscaPytania {
    Miejsce poczatek;
    Miejsce numer;
};
MiejscaPytania Odszukaj(std::string_view bajty, int pytanie) {
    RozpoznaneKodowanie kod = RozpoznajKodowanie(bajty);
    // A UTF-16 or UTF-32 file is read as the UTF-8 text it holds.
    std::string_view dane = bajty;
    std::string utf8;
    if (kod.kodowanie != Kodowanie::Utf8 && kod.kodowanie != Kodowanie::Windows1250) {
        utf8 = PrzekodujNaUtf8(bajty.substr(kod.poczatekTekstu), kod.kodowanie);
        dane = utf8;
        kod = {Kodowanie::Utf8, 0, true};
    }
    CzytnikPozycji czytnik(dane, kod.poczatekTekstu, kod.kodowanie == Kodowanie::Utf8);
    std::string_view t;
    for (int i = 1; i < pytanie; ++i)
        for (int k = 0; k < 6; ++k) czytnik.czytaj(t);
    MiejscaPytania m;
    m.poczatek = MiejsceBajtu(dane, kod.poczatekTekstu, czytnik.nastepnyZnak(), kod.kodowanie);
    for (int k = 0; k < 6; ++k)
        if (!czytnik.czytaj(t)) return m;
    m.numer = MiejsceBajtu(dane, kod.poczatekTekstu, czytnik.poczatekPozycji(), kod.kodowanie);
    return m;
}

void SprawdzOdrzucenie(const WynikWczytania& w, std::string_view dane) {
    WYMAGAJ(w.pytania.empty());
    WYMAGAJ(w.IloscPytan == 0);
    const BladWczytania& b = *w.blad;
    // Bytes in memory can only lack questions or hold a number that does not
    // fit; the other kinds belong to opening a file.
    WYMAGAJ(b.rodzaj == RodzajBledu::BrakPytan || b.rodzaj == RodzajBledu::PoprawnaPozaZakresem);
    if (b.rodzaj == RodzajBledu::BrakPytan) {
        WYMAGAJ(b.pytanie == 1);
        if (b.miejsce.wiersz != 0) {
            SprawdzMiejsce(b.miejsce);
            const MiejscaPytania m = Odszukaj(dane, 1);
            WYMAGAJ(b.miejsce == (b.tekst.empty() ? m.poczatek : m.numer));
        }
    } else {
        WYMAGAJ(b.pytanie >= 1 && b.pytanie <= MaksIloscPytan);
        SprawdzMiejsce(b.miejsce);
        WYMAGAJ(b.miejsce == Odszukaj(dane, b.pytanie).numer);
        // The number as it stood, unless it was too long to quote whole.
        if (!b.tekst.ends_with("…")) {
            const OdczytanaLiczba liczba = CzytajLiczbe(b.tekst);
            WYMAGAJ(!liczba.pozaZakresem && (liczba.wartosc < 0 || liczba.wartosc > 255));
        }
    }
    WYMAGAJ(PoprawneUtf8(b.tekst));
    const std::string opis = OpisBledu(b, "zestaw.tst");
    WYMAGAJ(!opis.empty());
    WYMAGAJ(opis.size() <= MaksDlugoscKomunikatu);
    WYMAGAJ(PoprawneUtf8(opis));
}

void SprawdzTabele(const WynikWczytania& w, std::string_view dane) {
    const std::size_t rozmiar = dane.size();
    WYMAGAJ(w.IloscPytan >= 1 && w.IloscPytan <= MaksIloscPytan);
    WYMAGAJ(w.pytania.size() == static_cast<std::size_t>(w.IloscPytan) + 1);
    WYMAGAJ(w.pytania[0] == Pytanie{});
    // Decoding at most triples a byte (a Windows-1250 letter becomes up to
    // three UTF-8 bytes), so the table can never outgrow the file by more.
    std::size_t tekstu = 0;
    for (std::size_t i = 1; i < w.pytania.size(); ++i) {
        const Pytanie& p = w.pytania[i];
        for (const std::string_view t : {p.Tresc, p.Odp1, p.Odp2, p.Odp3, p.Odp4}) {
            WYMAGAJ(PoprawneUtf8(t));
            tekstu += t.size();
        }
    }
    WYMAGAJ(tekstu <= 3 * rozmiar);
    if (const auto& p = w.pominieto) {
        WYMAGAJ(p->pytanie == w.IloscPytan + 1);
        SprawdzMiejsce(p->miejsce);
        const MiejscaPytania m = Odszukaj(dane, p->pytanie);
        WYMAGAJ(p->miejsce == (p->powod == PowodPominiecia::LiczbaPozaZakresem ? m.numer : m.poczatek));
        WYMAGAJ(!OpisPowodu(p->powod).empty());
        WYMAGAJ(PoprawneUtf8(p->tekst));
        WYMAGAJ(p->tekst.size() <= MaksDlugoscKomunikatu);
        WYMAGAJ((p->powod == PowodPominiecia::LimitPytan) == (w.IloscPytan == MaksIloscPytan));
    }
}

bool PokazujePytanie(const WidokTestu& v, const Pytanie& p) {
    return v.Pytanko == p.Tresc && v.Odp[0] == p.Odp1 && v.Odp[1] == p.Odp2 && v.Odp[2] == p.Odp3 && v.Odp[3] == p.Odp4;
}

bool Wszystkie(const WidokTestu& v, bool wlaczone) {
    for (const bool w : v.Wlaczona)
        if (w != wlaczone) return false;
    return true;
}

// Answers every question with buttons picked by the input's own bytes, some
// of them outside 0..3, and follows the score independently.
void SprawdzQuiz(const WynikWczytania& w, const std::uint8_t* dane, std::size_t rozmiar) {
    const Pytania& t = w.pytania;
    const int ilosc = w.IloscPytan;
    WidokTestu v;
    Rozpocznij(v, t);
    WYMAGAJ(Wszystkie(v, true));
    WYMAGAJ(v.NumerPytania == "1" && v.Punkty == "0");
    WYMAGAJ(PokazujePytanie(v, t[1]));

    int punkty = 0;
    std::size_t bajt = 0;
    for (int n = 1; n <= ilosc;) {
        const int index = static_cast<int>(dane[bajt++ % rozmiar] % 6) - 1;  // -1..4
        const WidokTestu przed = v;
        Odp_Click(v, t, w.IloscPytan, static_cast<std::int16_t>(index));
        if (index < 0 || index > 3) {
            WYMAGAJ(v == przed);
            continue;
        }
        if (t[static_cast<std::size_t>(n)].Poprawna == index + 1) ++punkty;
        WYMAGAJ(v.Punkty == std::to_string(punkty));
        if (n < ilosc) {
            WYMAGAJ(Wszystkie(v, true));
            WYMAGAJ(v.NumerPytania == std::to_string(n + 1));
            WYMAGAJ(PokazujePytanie(v, t[static_cast<std::size_t>(n) + 1]));
        } else {
            WYMAGAJ(Wszystkie(v, false));
            WYMAGAJ(v.NumerPytania == std::to_string(ilosc));
            WYMAGAJ(PokazujePytanie(v, t[static_cast<std::size_t>(ilosc)]));
        }
        ++n;
    }
    WYMAGAJ(punkty <= ilosc);

    // A finished set takes no more answers, and showing a question outside
    // the table changes nothing.
    const WidokTestu koniec = v;
    for (std::int16_t i = 0; i < 4; ++i) Odp_Click(v, t, w.IloscPytan, i);
    Pokaż(v, t, 0);
    if (ilosc < MaksIloscPytan) Pokaż(v, t, static_cast<std::int16_t>(ilosc + 1));
    WYMAGAJ(v == koniec);
}

// kwizor-check's warnings, for any input: in the file, in order, about a
// question that exists (or the one reading stopped before), in well-formed
// UTF-8 of bounded length, at most one more of each kind than are listed.
void SprawdzOstrzezenia(const WynikWczytania& w, std::string_view dane) {
    const std::vector<Ostrzezenie> lista = ZnajdzOstrzezenia(dane, w);
    std::array<int, static_cast<std::size_t>(RodzajOstrzezenia::KoniecWczytywania) + 1> ile{};
    Miejsce poprzednie{1, 1};
    for (const Ostrzezenie& o : lista) {
        SprawdzMiejsce(o.miejsce);
        WYMAGAJ(static_cast<std::size_t>(o.miejsce.wiersz) <= dane.size() + 1);
        WYMAGAJ(o.miejsce.wiersz > poprzednie.wiersz ||
                (o.miejsce.wiersz == poprzednie.wiersz && o.miejsce.kolumna >= poprzednie.kolumna));
        poprzednie = o.miejsce;
        WYMAGAJ(o.pytanie >= 0 && o.pytanie <= MaksIloscPytan + 1);
        if (w.udane()) WYMAGAJ(o.pytanie <= w.IloscPytan + 1);
        WYMAGAJ(!o.opis.empty() && o.opis.size() < MaksDlugoscKomunikatu && PoprawneUtf8(o.opis));
        WYMAGAJ(!NazwaRodzaju(o.rodzaj).empty());
        WYMAGAJ(++ile[static_cast<std::size_t>(o.rodzaj)] <= MaksOstrzezenJednegoRodzaju + 1);
        if (o.rodzaj == RodzajOstrzezenia::KoniecWczytywania) {
            WYMAGAJ(w.pominieto.has_value());
            WYMAGAJ(o.miejsce == w.pominieto->miejsce && o.pytanie == w.pominieto->pytanie);
        }
    }
}

}  // namespace

void UstawNazweWejscia(std::string nazwa) { nazwaWejscia = std::move(nazwa); }

void SprawdzNiezmienniki(const std::uint8_t* dane, std::size_t rozmiar) {
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    // The quick reading of questions of the usual shape must agree with the
    // general reader on any bytes, wherever it stops.
    for (const bool unicode : {false, true}) {
        std::size_t przeczytane = 0;
        const std::string roznica = PorownajZwyklePytania(bajty, unicode, przeczytane);
        if (!roznica.empty()) std::fprintf(stderr, "%s\n", roznica.c_str());
        WYMAGAJ(roznica.empty());
    }
    const WynikWczytania w = WczytajZestawZDanych(bajty);
    if (bajty.starts_with("\xEF\xBB\xBF")) WYMAGAJ(w.kodowanie == Kodowanie::Utf8);
    if (bajty.starts_with("\xFF\xFE")) WYMAGAJ(w.kodowanie == Kodowanie::Utf16LE || w.kodowanie == Kodowanie::Utf32LE);
    if (bajty.starts_with("\xFE\xFF")) WYMAGAJ(w.kodowanie == Kodowanie::Utf16BE);
    SprawdzOstrzezenia(w, bajty);
    if (!w.udane()) {
        SprawdzOdrzucenie(w, bajty);
        return;
    }
    SprawdzTabele(w, bajty);
    SprawdzQuiz(w, dane, rozmiar);
}
