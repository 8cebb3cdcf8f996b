// The Polish plural, as kwizor-check's summary ("5 pytań") and its warnings
// ("3 puste wiersze") use it.

#include <gtest/gtest.h>

#include <string>

#include "Komunikaty.h"
#include "Odmiana.h"

namespace {

TEST(Odmiana, FormaDlaLiczby) {
    const struct {
        int n;
        const char* forma;
    } przypadki[] = {{0, "pytań"},    {1, "pytanie"},  {2, "pytania"},  {4, "pytania"},   {5, "pytań"},
                     {11, "pytań"},   {12, "pytań"},   {13, "pytań"},   {14, "pytań"},    {15, "pytań"},
                     {21, "pytań"},   {22, "pytania"}, {24, "pytania"}, {25, "pytań"},    {101, "pytań"},
                     {102, "pytania"}, {111, "pytań"}, {112, "pytań"},  {114, "pytań"},   {122, "pytania"},
                     {1001, "pytań"}, {32767, "pytań"}, {32762, "pytania"}};
    for (const auto& p : przypadki)
        EXPECT_EQ(kwizor::Odmiana(p.n, "pytanie", "pytania", "pytań"), p.forma) << p.n;
}

struct PrzypadekPominiecia {
    const char* nazwa;
    kwizor::Pominiecie pominiecie;
    std::string tekst;
    kwizor::FormaPominiecia forma;
    std::string oczekiwane;
};

void PrintTo(const PrzypadekPominiecia& p, std::ostream* os) { *os << p.nazwa; }

class OpisPominiecia : public ::testing::TestWithParam<PrzypadekPominiecia> {};

// The sentence exists once for the warning and the summary; each form keeps
// its own punctuation, and only the summary names the place.
TEST_P(OpisPominiecia, Zdanie) {
    const PrzypadekPominiecia& p = GetParam();
    EXPECT_EQ(kwizor::OpisPominiecia(p.pominiecie, p.tekst, p.forma), p.oczekiwane);
}

using kwizor::FormaPominiecia;
using kwizor::PowodPominiecia;

INSTANTIATE_TEST_SUITE_P(
    Komunikaty, OpisPominiecia,
    ::testing::Values(
        PrzypadekPominiecia{"ostrzezenie", {PowodPominiecia::NiepelnePytanie, 4, {7, 1}, {}}, "",
                            FormaPominiecia::WOstrzezeniu,
                            "wczytywanie kończy się przed pytaniem nr 4: niepełne pytanie: plik kończy się przed "
                            "numerem poprawnej odpowiedzi; dalsza część pliku zostanie pominięta"},
        PrzypadekPominiecia{"podsumowanie", {PowodPominiecia::NiepelnePytanie, 4, {7, 1}, {}}, "",
                            FormaPominiecia::WPodsumowaniu,
                            "Wczytywanie kończy się przed pytaniem nr 4 (wiersz 7, kolumna 1): niepełne pytanie: "
                            "plik kończy się przed numerem poprawnej odpowiedzi. Dalsza część pliku zostanie "
                            "pominięta."},
        PrzypadekPominiecia{"ostrzezenie_z_liczba", {PowodPominiecia::LiczbaPozaZakresem, 2, {3, 14}, "99999"},
                            "99999", FormaPominiecia::WOstrzezeniu,
                            "wczytywanie kończy się przed pytaniem nr 2: numer poprawnej odpowiedzi poza zakresem "
                            "od -32768 do 32767 („99999”); dalsza część pliku zostanie pominięta"},
        PrzypadekPominiecia{"podsumowanie_z_liczba", {PowodPominiecia::LiczbaPozaZakresem, 2, {3, 14}, "99999"},
                            "99999", FormaPominiecia::WPodsumowaniu,
                            "Wczytywanie kończy się przed pytaniem nr 2 (wiersz 3, kolumna 14): numer poprawnej "
                            "odpowiedzi poza zakresem od -32768 do 32767 („99999”). Dalsza część pliku zostanie "
                            "pominięta."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
