// The byte sequences here are adjacent literals ("\xEF\xBB\xBF" "abc"), which read as one value
// only on one line, so the layout is kept as written.
// clang-format off
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "PorownajZwyklePytania.h"
#include "WczytajZestaw.h"

using kwizor::PowodPominiecia;
using kwizor::RodzajBledu;

namespace {

// One line among lines of the usual shape: the quick reading must take the
// lines before it, take it too only if it is of that shape, and agree with
// the general reader on all it takes.
struct Wiersz {
    const char* opis;
    const char* tekst;
    bool zwykly;
};

class ZwyklePytania : public ::testing::TestWithParam<Wiersz> {};

TEST_P(ZwyklePytania, TeSameTekstyCoOgolnyCzytnik) {
    const Wiersz& w = GetParam();
    const std::string zwykle = "\"Gdzie leży Kraków, stolica Małopolski?\",Wisła,\"Odra, Warta\",Bug,\"\",3\r\n";
    for (const char* koniec : {"\r\n", "\n", "\r"}) {
        std::string plik;
        for (int i = 0; i < 3; ++i) plik += zwykle;
        plik += w.tekst;
        plik += koniec;
        for (int i = 0; i < 2; ++i) plik += zwykle;
        std::size_t przeczytane = 0;
        EXPECT_EQ(PorownajZwyklePytania(plik, true, przeczytane), "") << "koniec wiersza " << koniec[0] + 0;
        // Past a line of another shape the general reader takes over.
        EXPECT_EQ(przeczytane, w.zwykly ? 6u : 3u) << "koniec wiersza " << koniec[0] + 0;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wiersze, ZwyklePytania,
    ::testing::Values(
        Wiersz{"bez_cudzyslowow", "Pytanie,a,b,c,d,1", true},
        Wiersz{"w_cudzyslowach", "\"Pytanie\",\"a\",\"b\",\"c\",\"d\",4", true},
        Wiersz{"puste_w_cudzyslowach", "\"\",\"\",\"\",\"\",\"\",0", true},
        Wiersz{"cudzyslow_w_srodku_pozycji", "Rok \"1410\",a\"b,c\",d,e,9", true},
        Wiersz{"dlugie_pozycje",
               "\"Które z miast leżących nad Wisłą ma najwięcej mieszkańców, licząc razem z przedmieściami?\","
               "Warszawa i jej przedmieścia leżące po obu stronach rzeki,Kraków,Toruń,Gdańsk,1",
               true},
        Wiersz{"pozycja_rowno_na_granicy_kroku", "0123456789abcdef0123456789abcde,\"0123456789abcdef\",x,y,z,2", true},
        Wiersz{"numer_dwucyfrowy", "q,a,b,c,d,10", false},
        Wiersz{"numer_w_cudzyslowie", "q,a,b,c,d,\"2\"", false},
        Wiersz{"numer_ze_spacja", "q,a,b,c,d,2 ", false},
        Wiersz{"numer_ujemny", "q,a,b,c,d,-1", false},
        Wiersz{"spacja_przed_pozycja", "q, a,b,c,d,1", false},
        Wiersz{"spacja_przed_przecinkiem", "q,a ,b,c,d,1", false},
        Wiersz{"tabulator_przed_przecinkiem", "q,a\t,b,c,d,1", false},
        Wiersz{"cos_za_cudzyslowem", "\"q\" x,a,b,c,d,1", false},
        Wiersz{"niedomkniety_cudzyslow", "\"q,a,b,c,d,1", false},
        Wiersz{"pusta_pozycja", "q,,b,c,d,1", true},
        Wiersz{"znacznik_przed_pozycja", "q,\xEF\xBB\xBF" "a,b,c,d,1", false},
        Wiersz{"znak_sterujacy_na_poczatku", "q,\x01" "a,b,c,d,1", false},
        Wiersz{"siedem_pozycji", "q,a,b,c,d,1,7", false},
        Wiersz{"piec_pozycji", "q,a,b,c,1", false},
        Wiersz{"pusty_wiersz", "", false}),
    [](const auto& info) { return std::string(info.param.opis); });

// Random lines, most of them near the usual shape, each item drawn from its
// usual forms and from the slips a set's author makes: on each, the quick
// reading may stop anywhere, but what it takes must be what the general
// reader reads.
TEST(ZwyklePytaniaLosowo, ZgodneZOgolnymCzytnikiem) {
    const char* const pozycje[] = {"Kraków", "\"Odra, Warta\"", "\"\"", "", "a ", " a", "a\t", "\"a\" b", "\"a\"b\"",
                                   "x\"y", "\"niedomknięte", "\xEF\xBB\xBF" "a", "\x01", "Żółw",
                                   "0123456789abcdefghijklmnopqrstuvwxyz0123456789"};
    const char* const numery[] = {"1", "0", "9", "12", "\"2\"", "3 ", "", "-1", "1.0"};
    const char* const przecinki[] = {",", ",", ",", ",", "\n", " ,", ",,"};
    const char* const konce[] = {"\r\n", "\n", "\r", "", " \r\n", ",\n"};
    std::mt19937 los(20261213);
    auto jeden = [&los](const auto& z) { return z[los() % std::size(z)]; };
    std::size_t razem = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string plik;
        const int linie = 1 + static_cast<int>(los() % 4);
        for (int l = 0; l < linie; ++l) {
            for (int k = 0; k < 5; ++k) {
                // Mostly the usual forms.
                plik += los() % 4 != 0 ? (los() % 2 ? "Kraków" : "\"Odra, Warta\"") : jeden(pozycje);
                plik += los() % 8 != 0 ? "," : jeden(przecinki);
            }
            plik += los() % 4 != 0 ? "3" : jeden(numery);
            plik += jeden(konce);
        }
        for (const bool unicode : {false, true}) {
            std::size_t przeczytane = 0;
            ASSERT_EQ(PorownajZwyklePytania(plik, unicode, przeczytane), "") << "plik: " << plik;
            razem += przeczytane;
        }
    }
    // The lines of the usual shape are there to be taken.
    EXPECT_GT(razem, 2000u);
}

// After a run of questions read in one go, a refusal or a stop still names
// the right question and place (a refused set has no questions).
struct PoSerii {
    const char* opis;
    std::string plik;
    int ilosc;
    std::optional<PowodPominiecia> pominieto;
    std::optional<RodzajBledu> blad;
    int pytanie, wiersz, kolumna;
};

std::string Seria(int n, const char* koniec = "\r\n") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += "\"Pytanie " + std::to_string(i) + "\",a,\"b, c\",d,e," + std::to_string(i % 5) + koniec;
    return s;
}

class MiejscaPoSerii : public ::testing::TestWithParam<PoSerii> {};

TEST_P(MiejscaPoSerii, NazywaPytanieIMiejsce) {
    const PoSerii& p = GetParam();
    const auto w = kwizor::WczytajZestawZDanych(p.plik);
    EXPECT_EQ(w.IloscPytan, p.ilosc);
    ASSERT_EQ(w.pominieto.has_value(), p.pominieto.has_value());
    ASSERT_EQ(w.blad.has_value(), p.blad.has_value());
    const kwizor::Miejsce oczekiwane{p.wiersz, p.kolumna};
    if (p.pominieto) {
        EXPECT_EQ(w.pominieto->powod, *p.pominieto);
        EXPECT_EQ(w.pominieto->pytanie, p.pytanie);
        EXPECT_EQ(w.pominieto->miejsce, oczekiwane);
    }
    if (p.blad) {
        EXPECT_EQ(w.blad->rodzaj, *p.blad);
        EXPECT_EQ(w.blad->pytanie, p.pytanie);
        EXPECT_EQ(w.blad->miejsce, oczekiwane);
    }
    if (w.udane() && p.ilosc >= 40) {
        EXPECT_EQ(w.pytania[40], (kwizor::Pytanie{"Pytanie 40", "a", "b, c", "d", "e", 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wczytanie, MiejscaPoSerii,
    ::testing::Values(
        PoSerii{"numer_poza_zakresem", Seria(40) + "q,a,b,c,d,300\r\n", 0, std::nullopt,
                RodzajBledu::PoprawnaPozaZakresem, 41, 41, 11},
        PoSerii{"numer_poza_16_bitami_w_drugim_wierszu", Seria(40, "\n") + "żółw,a,b\nc,d,99999\n", 40,
                PowodPominiecia::LiczbaPozaZakresem, std::nullopt, 41, 42, 5},
        PoSerii{"urwane_pytanie", Seria(40) + "q,a,b", 40, PowodPominiecia::NiepelnePytanie, std::nullopt, 41, 41,
                1},
        PoSerii{"numer_poza_zakresem_po_innym_wierszu", Seria(20) + "q, a,b,c,d,1\r\n" + Seria(19) + "q,a,b,c,d,-1\r\n",
                0, std::nullopt, RodzajBledu::PoprawnaPozaZakresem, 41, 41, 11},
        PoSerii{"dwa_pytania_w_wierszu", Seria(40) + "q,a,b,c,d,1,q,a,b,c,d,256\n", 0, std::nullopt,
                RodzajBledu::PoprawnaPozaZakresem, 42, 41, 23}),
    [](const auto& info) { return std::string(info.param.opis); });

}  // namespace
