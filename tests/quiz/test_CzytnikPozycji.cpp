/*
 * Checks the reader that splits a set's text into items, and the number reading applied to one
 * item. WszystkiePozycje drains a reader started at offset 0 into a list, and the parameterised
 * cases compare that list with the items expected from comma- and line-separated text with quotes.
 * The single tests check the reader's position queries around a read: naKoncu, nastepnyZnak,
 * pozycja and poczatekPozycji. The number cases expect halves rounded to the even neighbour, and a
 * flag instead of a value outside -32768..32767.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CzytnikPozycji.h"

using kwizor::CzytajLiczbe;
using kwizor::CzytnikPozycji;

namespace {

// One case of the item tests. The lambda given to INSTANTIATE_TEST_SUITE_P turns nazwa into the
// test's name, so each nazwa must be unique and made only of letters, digits and underscores.
struct PrzypadekPozycji {
    const char* nazwa;
    std::string dane;
    std::vector<std::string> pozycje;  // every item the reader yields before it fails
};

// Each view the reader fills is copied into a std::string at once, so the returned list owns its
// items apart from the reader and from dane's lifetime.
std::vector<std::string> WszystkiePozycje(const std::string& dane) {
    CzytnikPozycji czytnik(dane, 0);
    std::vector<std::string> wynik;
    std::string_view t;
    while (czytnik.czytaj(t)) {
        wynik.emplace_back(t);
        if (wynik.size() > 100) break;  // a reader that never fails would loop for ever
    }
    return wynik;
}

class Pozycje : public ::testing::TestWithParam<PrzypadekPozycji> {};

// The whole list is compared, so a missing, extra or differently cut item fails. A reader that
// keeps succeeding shows up as a list cut at 101 items.
TEST_P(Pozycje, CzytaneJakWPliku) { EXPECT_EQ(WszystkiePozycje(GetParam().dane), GetParam().pozycje); }

// Trace of "a\r\r\nb": "a" ends at \r, then \r\n ends an empty line, giving {"a", "", "b"}. A lone
// \r, a lone \n and \r\n each end one line, but \r followed by \r\n, or \n followed by \r, count
// as two. A comma at the very end of the file adds no item, while one before a line break adds an
// empty item.
INSTANTIATE_TEST_SUITE_P(
    Skladnia, Pozycje,
    ::testing::Values(
        PrzypadekPozycji{"przecinki", "a,b,c", {"a", "b", "c"}}, PrzypadekPozycji{"crlf", "a\r\nb\r\n", {"a", "b"}},
        PrzypadekPozycji{"samo_lf", "a\nb\n", {"a", "b"}}, PrzypadekPozycji{"samo_cr", "a\rb\r", {"a", "b"}},
        PrzypadekPozycji{"cr_i_crlf_to_dwa_wiersze", "a\r\r\nb", {"a", "", "b"}},
        PrzypadekPozycji{"lf_cr_to_dwa_wiersze", "a\n\rb", {"a", "", "b"}},
        PrzypadekPozycji{"odstepy_przed_pominiete", "  \ta, \t b", {"a", "b"}},
        PrzypadekPozycji{"odstepy_po_obciete", "a  \t,b \t\r\n", {"a", "b"}},
        PrzypadekPozycji{"odstepy_w_srodku_zostaja", "Ala ma  kota,b", {"Ala ma  kota", "b"}},
        PrzypadekPozycji{"cudzyslow_z_przecinkiem", "\"a, b\",c", {"a, b", "c"}},
        PrzypadekPozycji{"cudzyslow_zachowuje_odstepy", "\" a \",b", {" a ", "b"}},
        PrzypadekPozycji{"za_cudzyslowem_pominiete", "\"a\" xyz,b", {"a", "b"}},
        PrzypadekPozycji{"za_cudzyslowem_do_konca_wiersza", "\"a\"x\r\nb", {"a", "b"}},
        PrzypadekPozycji{"cudzyslow_w_srodku_zostaje", "ab\"c\"d,e", {"ab\"c\"d", "e"}},
        PrzypadekPozycji{"niezamkniety_konczy_sie_z_wierszem", "\"abc,def\r\nghi", {"abc,def", "ghi"}},
        PrzypadekPozycji{"niezamkniety_do_konca_pliku", "\"abc", {"abc"}},
        PrzypadekPozycji{"pusty_cudzyslow", "\"\",b", {"", "b"}},
        PrzypadekPozycji{"pusty_wiersz_to_pusta_pozycja", "a\r\n\r\nb", {"a", "", "b"}},
        PrzypadekPozycji{"wiersz_ze_spacjami_to_pusta_pozycja", "a\r\n   \r\nb", {"a", "", "b"}},
        PrzypadekPozycji{"dwa_przecinki", "a,,b", {"a", "", "b"}},
        PrzypadekPozycji{"przecinek_na_koncu_pliku", "a,", {"a"}},
        PrzypadekPozycji{"przecinek_na_koncu_wiersza", "a,\r\nb", {"a", "", "b"}},
        PrzypadekPozycji{"pusty_plik", "", {}}, PrzypadekPozycji{"same_odstepy", " \t ", {}},
        PrzypadekPozycji{"bajt_zerowy_to_zwykly_znak", std::string("a\0b,c", 5), {std::string("a\0b", 3), "c"}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

// After "a" come only blank or whitespace lines. naKoncu must already report the end after that
// first read, before any read fails.
TEST(Czytnik, NaKoncuGdyZostalyTylkoPusteWiersze) {
    const std::string dane = "a\r\n \t\r\n\n\r";
    CzytnikPozycji czytnik(dane, 0);
    EXPECT_FALSE(czytnik.naKoncu());
    std::string_view t;
    ASSERT_TRUE(czytnik.czytaj(t));
    EXPECT_TRUE(czytnik.naKoncu());
}

// The next character is remembered across a run of blank lines; asked at
// every step through such runs and the text between them, the answer must
// be what a fresh look from the same place gives.
TEST(Czytnik, NastepnyZnakZapamietanyWPustychWierszachZgadzaSieZeSwiezymSpojrzeniem) {
    // Blank, space-only and tab-only lines sit between the items, so the remembered next character
    // is checked at each step. A fresh reader at the same pozycja supplies the reference answer.
    const std::string dane = "a,b\r\n\r\n \r\n\t\nc,\r\n\r\nd\r\n\r\n";
    CzytnikPozycji czytnik(dane, 0);
    std::string_view t;
    for (int krok = 0; krok < 20; ++krok) {
        EXPECT_EQ(czytnik.nastepnyZnak(), CzytnikPozycji(dane, czytnik.pozycja()).nastepnyZnak()) << "krok " << krok;
        EXPECT_EQ(czytnik.naKoncu(), CzytnikPozycji(dane, czytnik.pozycja()).naKoncu()) << "krok " << krok;
        if (!czytnik.czytaj(t)) break;
    }
}

// After "a," only spaces remain. The second read fails, and pozycja must stay where the first read
// left it.
TEST(Czytnik, NieudanyOdczytNiePrzesuwa) {
    const std::string dane = "a,  ";
    CzytnikPozycji czytnik(dane, 0);
    std::string_view t;
    ASSERT_TRUE(czytnik.czytaj(t));
    const auto przed = czytnik.pozycja();
    EXPECT_FALSE(czytnik.czytaj(t));
    EXPECT_EQ(czytnik.pozycja(), przed);
}

// poczatekPozycji skips leading spaces. In "  a, \"b\"" it gives 2 for a; for the quoted b it
// gives 5, the opening quote's index, after the comma at 3 and the space at 4.
TEST(Czytnik, PoczatekPozycjiWskazujePierwszyZnakLubCudzyslow) {
    const std::string dane = "  a, \"b\"";
    CzytnikPozycji czytnik(dane, 0);
    std::string_view t;
    ASSERT_TRUE(czytnik.czytaj(t));
    EXPECT_EQ(czytnik.poczatekPozycji(), 2u);
    ASSERT_TRUE(czytnik.czytaj(t));
    EXPECT_EQ(czytnik.poczatekPozycji(), 5u);
}

// One case of CzytajLiczbe. wartosc is compared only when pozaZakresem is false.
struct PrzypadekLiczby {
    const char* nazwa;
    const char* tekst;
    int wartosc;
    bool pozaZakresem;
};

class Liczby : public ::testing::TestWithParam<PrzypadekLiczby> {};

TEST_P(Liczby, SzostaPozycja) {
    const auto l = CzytajLiczbe(GetParam().tekst);
    EXPECT_EQ(l.pozaZakresem, GetParam().pozaZakresem);
    if (!GetParam().pozaZakresem) {
        EXPECT_EQ(l.wartosc, GetParam().wartosc);
    }
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Text that is not a
// plain decimal (letters, a lone sign, an exponent, a semicolon) gives 0 without the range flag.
// The range is checked after rounding: 32767.5 rounds to 32768 and is out, while -32768.5 rounds
// to the even -32768 and stays in.
INSTANTIATE_TEST_SUITE_P(
    Liczba, Liczby,
    ::testing::Values(
        PrzypadekLiczby{"dwa", "2", 2, false}, PrzypadekLiczby{"plus", "+2", 2, false},
        PrzypadekLiczby{"minus", "-1", -1, false}, PrzypadekLiczby{"ulamek_zerowy", "2.0", 2, false},
        PrzypadekLiczby{"kropka_bez_ulamka", "2.", 2, false},
        PrzypadekLiczby{"polowa_do_parzystej_w_dol", "2.5", 2, false},
        PrzypadekLiczby{"polowa_do_parzystej_w_gore", "3.5", 4, false},
        PrzypadekLiczby{"ujemna_polowa", "-2.5", -2, false}, PrzypadekLiczby{"ponad_polowe", "2.51", 3, false},
        PrzypadekLiczby{"ponizej_polowy", "2.49999", 2, false}, PrzypadekLiczby{"sam_ulamek", ".5", 0, false},
        PrzypadekLiczby{"odstepy_wokol", " \t3 \t", 3, false}, PrzypadekLiczby{"zera_wiodace", "0004", 4, false},
        PrzypadekLiczby{"litery", "abc", 0, false}, PrzypadekLiczby{"cyfra_i_litery", "2abc", 0, false},
        PrzypadekLiczby{"pusty", "", 0, false}, PrzypadekLiczby{"sam_znak", "-", 0, false},
        PrzypadekLiczby{"wykladnik_to_nie_liczba", "1e3", 0, false},
        PrzypadekLiczby{"przecinek_dziesietny_to_nie_liczba", "2;5", 0, false},
        PrzypadekLiczby{"najwieksza", "32767", 32767, false}, PrzypadekLiczby{"najmniejsza", "-32768", -32768, false},
        PrzypadekLiczby{"za_duza", "32768", 0, true}, PrzypadekLiczby{"za_mala", "-32769", 0, true},
        PrzypadekLiczby{"zaokraglenie_za_zakres", "32767.5", 0, true},
        PrzypadekLiczby{"zaokraglenie_w_zakresie", "-32768.5", -32768, false},
        PrzypadekLiczby{"bardzo_dluga", "123456789012345678901234567890", 0, true}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
