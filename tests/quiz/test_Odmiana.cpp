// The Polish plural, as kwizor-check's summary ("5 pytań") and its warnings
// ("3 puste wiersze") use it.

#include <gtest/gtest.h>

#include <string>

#include "Komunikaty.h"
#include "Odmiana.h"

namespace {

// The table pins the choice at its edges. 1 alone takes the first form. A number ending in 2–4
// takes the second, unless it ends in 12–14 (so 12, 112 and 114 take the third). 22, 102, 122 and
// 32762 show that only the last digits count, not the size of the number. 0, 5, 21, 101 and 1001
// take the third form, and so does 32767, the most questions a set can hold.
TEST(Odmiana, FormaDlaLiczby) {
    const struct {
        int n;
        const char* forma;
    } przypadki[] = {{0, "pytań"},     {1, "pytanie"},   {2, "pytania"},    {4, "pytania"}, {5, "pytań"},
                     {11, "pytań"},    {12, "pytań"},    {13, "pytań"},     {14, "pytań"},  {15, "pytań"},
                     {21, "pytań"},    {22, "pytania"},  {24, "pytania"},   {25, "pytań"},  {101, "pytań"},
                     {102, "pytania"}, {111, "pytań"},   {112, "pytań"},    {114, "pytań"}, {122, "pytania"},
                     {1001, "pytań"},  {32767, "pytań"}, {32762, "pytania"}};
    // EXPECT rather than ASSERT, so every case is checked in one run, and `<< p.n` names the
    // number whose form came out wrong.
    for (const auto& p : przypadki) EXPECT_EQ(kwizor::Odmiana(p.n, "pytanie", "pytania", "pytań"), p.forma) << p.n;
}

// Five digits and more get their thousands set apart by a no-break space;
// four digits stay together, as Polish texts write them.
TEST(Odmiana, ZapisLiczby) {
    // The edge is between four and five digits: 9999 stays whole and 10000 is split. A leading
    // minus is not counted as a digit, so -9999 stays whole and -32768, the lowest 16-bit value,
    // is split after its first two digits.
    const struct {
        int n;
        const char* zapis;
    } przypadki[] = {{0, "0"},
                     {7, "7"},
                     {9999, "9999"},
                     {10000, "10\u00A0000"},
                     {32767, "32\u00A0767"},
                     {100000, "100\u00A0000"},
                     {1234567, "1\u00A0234\u00A0567"},
                     {-9999, "-9999"},
                     {-32768, "-32\u00A0768"}};
    for (const auto& p : przypadki) EXPECT_EQ(kwizor::ZapisLiczby(p.n), p.zapis) << p.n;
    // Liczebnik is the written number plus the matching form. The space inside 32 767 is the
    // no-break one, the space before the word is ordinary, and 1 takes the first form.
    EXPECT_EQ(kwizor::Liczebnik(32767, "pytanie", "pytania", "pytań"), "32\u00A0767 pytań");
    EXPECT_EQ(kwizor::Liczebnik(1, "pytanie", "pytania", "pytań"), "1 pytanie");
}

// One case of OpisPominiecia: the skip record, the text passed beside it, the form asked for, and
// the exact sentence expected.
struct PrzypadekPominiecia {
    const char* nazwa;
    kwizor::Pominiecie pominiecie;
    std::string tekst;
    kwizor::FormaPominiecia forma;
    std::string oczekiwane;
};

// gtest calls this PrintTo when it shows a parameter, so a failure names the case instead of
// dumping the struct's bytes.
void PrintTo(const PrzypadekPominiecia& p, std::ostream* os) { *os << p.nazwa; }

class OpisPominiecia : public ::testing::TestWithParam<PrzypadekPominiecia> {};

// The sentence exists once for the warning and the summary: the warning's is
// a clause that the fix follows, the summary's a whole sentence that also
// names the place.
TEST_P(OpisPominiecia, Zdanie) {
    const PrzypadekPominiecia& p = GetParam();
    EXPECT_EQ(kwizor::OpisPominiecia(p.pominiecie, p.tekst, p.forma), p.oczekiwane);
}

using kwizor::FormaPominiecia;
using kwizor::PowodPominiecia;

// Each skip appears in both forms. The warning is a lower-case clause with no place and no full
// stop. The summary is a capitalised sentence that names the question's number and its place. For
// NiepelnePytanie and LimitPytan the place is where the question begins ("od wiersza"). For
// LiczbaPozaZakresem it is where the number stands ("wiersz"), and the number is quoted in both
// forms. The limit case uses question 32768, the first one past 32767, so both forms say that it
// and all later ones are dropped.
INSTANTIATE_TEST_SUITE_P(
    Komunikaty, OpisPominiecia,
    ::testing::Values(
        PrzypadekPominiecia{"ostrzezenie",
                            {PowodPominiecia::NiepelnePytanie, 4, {7, 1}, {}},
                            "",
                            FormaPominiecia::WOstrzezeniu,
                            "to pytanie jest niepełne (plik kończy się przed numerem poprawnej odpowiedzi) i nie "
                            "zostanie wczytane"},
        PrzypadekPominiecia{"podsumowanie",
                            {PowodPominiecia::NiepelnePytanie, 4, {7, 1}, {}},
                            "",
                            FormaPominiecia::WPodsumowaniu,
                            "Pytanie nr 4 (od wiersza 7, kolumny 1) nie zostanie wczytane: jest niepełne, bo plik "
                            "kończy się przed numerem poprawnej odpowiedzi."},
        PrzypadekPominiecia{"ostrzezenie_z_liczba",
                            {PowodPominiecia::LiczbaPozaZakresem, 2, {3, 14}, "99999"},
                            "99999",
                            FormaPominiecia::WOstrzezeniu,
                            "to pytanie ma numer poprawnej odpowiedzi „99999” spoza zakresu od −32\u00A0768 do "
                            "32\u00A0767, więc ani ono, ani dalsze pytania nie zostaną wczytane"},
        PrzypadekPominiecia{"podsumowanie_z_liczba",
                            {PowodPominiecia::LiczbaPozaZakresem, 2, {3, 14}, "99999"},
                            "99999",
                            FormaPominiecia::WPodsumowaniu,
                            "Pytanie nr 2 i dalsze nie zostaną wczytane: numer poprawnej odpowiedzi „99999” "
                            "(wiersz 3, kolumna 14) jest spoza zakresu od −32\u00A0768 do 32\u00A0767."},
        PrzypadekPominiecia{"ostrzezenie_o_limicie",
                            {PowodPominiecia::LimitPytan, 32768, {32768, 1}, {}},
                            "",
                            FormaPominiecia::WOstrzezeniu,
                            "zestaw może mieć najwyżej 32\u00A0767 pytań, więc ani to pytanie, ani dalsze nie "
                            "zostaną wczytane"},
        PrzypadekPominiecia{"podsumowanie_o_limicie",
                            {PowodPominiecia::LimitPytan, 32768, {32768, 1}, {}},
                            "",
                            FormaPominiecia::WPodsumowaniu,
                            "Pytanie nr 32768 (od wiersza 32768, kolumny 1) i dalsze nie zostaną wczytane: zestaw "
                            "może mieć najwyżej 32\u00A0767 pytań."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
