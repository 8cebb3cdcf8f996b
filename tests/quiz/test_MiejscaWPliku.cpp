// The warnings' places, counted from remembered points of long lines, must
// be exactly the places counted from the start of the line, whatever the
// order in which they are asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "MiejscaWPliku.h"
#include "MiejsceBajtu.h"

using kwizor::Kodowanie;
using kwizor::MiejscaWPliku;

namespace {

// Text of `n` bytes made of `kawalki`, picked at random.
std::string Losowy(std::size_t n, const std::vector<std::string>& kawalki, unsigned ziarno) {
    std::mt19937 los(ziarno);
    std::string s;
    while (s.size() < n) s += kawalki[los() % kawalki.size()];
    return s;
}

struct Ksztalt {
    const char* nazwa;
    std::string dane;
    std::size_t start;
    Kodowanie kodowanie;
};

std::vector<Ksztalt> Ksztalty() {
    const std::size_t K = MiejscaWPliku::Krok;
    const std::vector<std::string> utf8 = {"a", "ą", "€", "😀", ",", "\"", " "};
    // Broken sequences: stray continuation bytes, a lead byte without its
    // continuation, runs of continuation bytes longer than any sequence.
    const std::vector<std::string> zepsute = {"a",        "\x80", "\xBF\xBF\xBF\xBF\xBF", "\xC4",
                                              "\xE2\x82", "ą",    "\xF0\x9F\x98"};
    const std::vector<std::string> wiersze = {
        "a", "ą", "\n", "\r\n", "\r", "€€€", std::string(K - 1, 'x'), std::string(K + 1, 'y')};
    return {
        {"jeden_dlugi_wiersz_utf8", Losowy(9 * K + 17, utf8, 1), 0, Kodowanie::Utf8},
        {"po_znaczniku_bom", "\xEF\xBB\xBF" + Losowy(5 * K, utf8, 2), 3, Kodowanie::Utf8},
        {"zepsute_utf8", Losowy(7 * K + 3, zepsute, 3), 0, Kodowanie::Utf8},
        {"same_bajty_kontynuacji", std::string(6 * K + 5, '\x80'), 0, Kodowanie::Utf8},
        {"rozne_wiersze", Losowy(12 * K, wiersze, 4), 0, Kodowanie::Utf8},
        {"windows_1250", Losowy(8 * K, {"a", "\xB9", "\x80", "\n", std::string(K + 3, 'z')}, 5), 0,
         Kodowanie::Windows1250},
        {"konczy_sie_znakiem_konca_wiersza", std::string(3 * K, 'q') + "\n", 0, Kodowanie::Utf8},
        {"pusty", "", 0, Kodowanie::Utf8},
    };
}

class Miejsca : public ::testing::TestWithParam<Ksztalt> {};

void Porownaj(const Ksztalt& k, const std::vector<std::size_t>& kolejnosc) {
    const MiejscaWPliku m(k.dane, k.start, k.kodowanie);
    for (const std::size_t o : kolejnosc) {
        const auto oczekiwane = kwizor::MiejsceBajtu(k.dane, k.start, o, k.kodowanie);
        const auto jest = m.miejsce(o);
        ASSERT_EQ(jest.wiersz, oczekiwane.wiersz) << "offset " << o;
        ASSERT_EQ(jest.kolumna, oczekiwane.kolumna) << "offset " << o;
    }
}

// The bytes around every step of the remembered points, and others at
// random; the reference counts from the start each time, so not every byte.
std::vector<std::size_t> Offsety(const Ksztalt& k) {
    const std::size_t n = k.dane.size();
    std::vector<std::size_t> o;
    for (std::size_t s = 0; s <= n + MiejscaWPliku::Krok; s += MiejscaWPliku::Krok)
        for (std::size_t d = 0; d < 8; ++d)
            if (s + d >= 4 && s + d - 4 <= n) o.push_back(s + d - 4);
    std::mt19937 los(11);
    for (int i = 0; i < 400; ++i) o.push_back(los() % (n + 1));
    o.push_back(0);
    o.push_back(n);
    std::sort(o.begin(), o.end());
    o.erase(std::unique(o.begin(), o.end()), o.end());
    return o;
}

TEST_P(Miejsca, WKolejnosciPliku) { Porownaj(GetParam(), Offsety(GetParam())); }

// Later and then earlier places, as a question's warnings ask for them, and
// the last byte first, which lays every point at once.
TEST_P(Miejsca, WKolejnosciLosowejIOdKonca) {
    std::vector<std::size_t> o = Offsety(GetParam());
    std::reverse(o.begin(), o.end());
    Porownaj(GetParam(), o);
    std::shuffle(o.begin(), o.end(), std::mt19937(7));
    Porownaj(GetParam(), o);
}

INSTANTIATE_TEST_SUITE_P(Ksztalty, Miejsca, ::testing::ValuesIn(Ksztalty()),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
