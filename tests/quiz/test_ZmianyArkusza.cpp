// A spreadsheet's changes as the author reads them: grouped by kind with
// counts, for sheets of a few changes and of many thousands; the whole list
// worded a line at a time; the question about rows without six cells with
// their count and only the first of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RaportArkusza.h"
#include "ZamienArkusz.h"
#include "ZapisArkuszaSlowami.h"
#include "ZmianyArkusza.h"

namespace {

std::string Powtorz(int n, const std::string& wiersz) {
    std::string s;
    for (int i = 0; i < n; ++i) s += wiersz;
    return s;
}

struct Grupowanie {
    const char* nazwa;
    std::string arkusz;
    bool pomijaj;
    std::vector<std::string> wiersze;  // PogrupujZmiany, exactly
    bool wszystkie;
};

void PrintTo(const Grupowanie& g, std::ostream* os) { *os << g.nazwa; }

class GrupyZmian : public testing::TestWithParam<Grupowanie> {};

TEST_P(GrupyZmian, Wiersze) {
    const Grupowanie& p = GetParam();
    kwizor::OpcjeZamiany opcje;
    opcje.pomijajZleWiersze = p.pomijaj;
    const kwizor::WynikZamiany w = kwizor::ZamienArkusz(p.arkusz, opcje);
    const kwizor::GrupyZmian g = kwizor::PogrupujZmiany(w, p.pomijaj);
    EXPECT_EQ(g.wiersze, p.wiersze);
    EXPECT_EQ(g.wszystkie, p.wszystkie);
}

// clang-format off
// The expected lines are kept whole, one to a line, as the author reads them.
const Grupowanie Grupowania[] = {
    {"kilka_zmian_jak_lista",
     "\"P \"\"x\"\"\";a;b;c;d;1\r\nQ;a;\"b \"\"y\"\"\";c;d;2\r\n",
     false,
     {"wiersz 1, kolumna A (pytanie): zamieniono 2 znaki \" na „ i ” (w zestawie znak \" kończy tekst)",
      "wiersz 2, kolumna C (odpowiedź 2): zamieniono 2 znaki \" na „ i ” (w zestawie znak \" kończy tekst)"},
     true},
    {"tysiace_cudzyslowow",
     Powtorz(5000, "P;\"\"\"a\";b;c;d;1\r\n"),
     false,
     {"znaki \" zamieniono na „ i ” (w zestawie znak \" kończy tekst): 5000 komórek, pierwsza: wiersz 1, kolumna B (odpowiedź 1)",
      "  wiersz 1, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy tekst)",
      "  wiersz 2, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy tekst)",
      "  wiersz 3, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy tekst)"},
     false},
    {"rodzaje_w_kolejnosci_pierwszego_wiersza",
     "Pytanie;a;b;c;d;Poprawna\r\n" + Powtorz(4, "\"P\nQ\";a;b;c;d;1\r\n") + Powtorz(22, "P;\"\"\"a\";b;c;d;1\r\n"),
     false,
     {"wiersz 1: pominięto wiersz nagłówka (jego szósta komórka, „Poprawna”, nie jest numerem odpowiedzi)",
      "podziały wiersza zamieniono na spacje (w zestawie koniec wiersza kończy tekst): 4 komórki, pierwsza: wiersz 2, kolumna A (pytanie)",
      "  wiersz 2, kolumna A (pytanie): zamieniono podział wiersza na spację (w zestawie koniec wiersza kończy tekst)",
      "  wiersz 3, kolumna A (pytanie): zamieniono podział wiersza na spację (w zestawie koniec wiersza kończy tekst)",
      "  wiersz 4, kolumna A (pytanie): zamieniono podział wiersza na spację (w zestawie koniec wiersza kończy tekst)",
      "znaki \" zamieniono na „ i ” (w zestawie znak \" kończy tekst): 22 komórki, pierwsza: wiersz 6, kolumna B (odpowiedź 1)",
      "  wiersz 6, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy tekst)",
      "  wiersz 7, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy tekst)",
      "  wiersz 8, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy tekst)"},
     false},
    {"tysiace_zlych_wierszy_pominietych",
     "P;a;b;c;d;1\r\n" + Powtorz(20000, "P;a;b;c;d\r\n"),
     true,
     {"wiersze bez sześciu komórek (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi): 20\u00A0000 wierszy, pierwszy: wiersz 2; pominięto je",
      "  wiersz 2 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi): pominięto go",
      "  wiersz 3 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi): pominięto go",
      "  wiersz 4 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi): pominięto go"},
     false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Arkusze, GrupyZmian, testing::ValuesIn(Grupowania));

// Every change kept is one line of the whole list, worded as WierszeZmian
// words it and in its order, bad rows among the changes.
TEST(ListaZmian, WszystkieWKolejnosciWierszy) {
    std::string dane;
    for (int i = 0; i < 3000; ++i) dane += "\"P \"\"x\"\"\";a;b;c;d;1\r\nkrotki;wiersz;bez;szostej;komorki\r\n";
    kwizor::OpcjeZamiany opcje;
    opcje.pomijajZleWiersze = true;
    opcje.wszystkieZmiany = true;
    const kwizor::WynikZamiany w = kwizor::ZamienArkusz(dane, opcje);
    ASSERT_TRUE(w.udane());
    const kwizor::ListaZmian lista(w, true);
    ASSERT_EQ(lista.size(), 6000u);
    const std::vector<std::string> wiersze = kwizor::WierszeZmian(w, true);
    ASSERT_EQ(wiersze.size(), 6000u);
    for (std::size_t i = 0; i < lista.size(); ++i) ASSERT_EQ(lista[i], wiersze[i]) << i;
    EXPECT_EQ(lista[5999],
              "wiersz 6000 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi): "
              "pominięto go");
}

// 20,000 rows of five cells: the count is whole, in the reason and in the
// question, and only the first rows are listed.
TEST(PytanieOZleWiersze, LiczbaIPierwszeWiersze) {
    const std::string dane = "P;a;b;c;d;1\r\n" + Powtorz(20000, "P;a;b;c;d\r\n");
    const kwizor::WynikZamiany w = kwizor::ZamienArkusz(dane);
    ASSERT_EQ(w.blad, kwizor::BladZamiany::ZleWiersze);
    EXPECT_NE(kwizor::OpisBleduZamiany(w).find("20\u00A0000 wierszy (pierwszy to wiersz 2) nie ma"), std::string::npos)
        << kwizor::OpisBleduZamiany(w);
    const std::string pytanie = kwizor::PytanieOZleWiersze(w);
    EXPECT_NE(pytanie.find("wiersz 6 ma 5 komórek"), std::string::npos) << pytanie;
    EXPECT_EQ(pytanie.find("wiersz 7 ma 5 komórek"), std::string::npos) << pytanie;
    EXPECT_NE(pytanie.find("…i 19\u00A0995 innych wierszy bez sześciu komórek"), std::string::npos) << pytanie;
    EXPECT_LE(std::count(pytanie.begin(), pytanie.end(), '\n'), 12) << pytanie;
}

}  // namespace
