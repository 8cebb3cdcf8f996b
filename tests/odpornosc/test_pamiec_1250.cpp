// A Windows-1250 file grows as it becomes UTF-8: "€" is one byte in the
// file and three in the text. When the first 64 KB, from which the loader
// guesses the room it needs, are plain ASCII, the room runs out on the way
// and the rest has to move. The load must then still need no more than the
// text it makes, and kwizor-check, which also holds the file's bytes, no
// more than the text and the file: nothing copied on top for the move.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LimitPamieci.h"
#include "WczytajZestaw.h"
#include "WrogiePliki.h"
#include "ZnajdzOstrzezenia.h"

namespace {

constexpr std::size_t MB = std::size_t{1} << 20;
constexpr std::size_t Rozmiar = 24 * MB;
// The program itself, allocator's pages and the table of a few thousand
// questions: far less than one more copy of the file.
constexpr std::size_t Zapas = 8 * MB;

// Questions in ASCII for the first 64 KB and more, then one question whose
// text is "€" to the end of the file.
std::string Plik() {
    const std::string pytanie = "\"Pytanie\",a,b,c,d,1\r\n";
    std::string s;
    s.reserve(Rozmiar);
    while (s.size() < 65536 + pytanie.size()) s += pytanie;
    s += '"';
    s.append(Rozmiar - s.size() - 13, '\x80');
    s += "\",a,b,c,d,1\r\n";
    return s;
}

class Pamiec1250 : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string powod = LimitPamieci::Niemozliwy(); !powod.empty()) GTEST_SKIP() << powod;
        const std::string dane = Plik();
        std::ofstream(katalog_.sciezka() / "euro.tst", std::ios::binary)
            .write(dane.data(), static_cast<std::streamsize>(dane.size()));
        tekst_ = 3 * (Rozmiar - 65536) + 65536;
    }

    KatalogTymczasowy katalog_;
    std::size_t tekst_ = 0;  // the size of the text as UTF-8
};

TEST_F(Pamiec1250, WczytanieZPlikuBierzeTyleCoTekst) {
    kwizor::WynikWczytania w;
    {
        const LimitPamieci limit(tekst_ + Zapas);
        w = kwizor::WczytajZestaw(katalog_.sciezka() / "euro.tst");
    }
    ASSERT_TRUE(w.udane()) << (w.blad ? static_cast<int>(w.blad->rodzaj) : -1);
    EXPECT_EQ(w.kodowanie, kwizor::Kodowanie::Windows1250);
    ASSERT_GT(w.IloscPytan, 1);
    EXPECT_EQ(w.pytania[static_cast<std::size_t>(w.IloscPytan)].Tresc.substr(0, 6), "€€");
}

// As kwizor-check does it: the file's bytes read once, then loaded and
// checked for warnings from those bytes. Reading them into a string of its
// own is what once let the loader's block come from malloc's heap, where
// growing it copied it.
TEST_F(Pamiec1250, SprawdzenieBierzeTekstIPlik) {
    const kwizor::BajtyPliku bajty = kwizor::CzytajBajtyPliku(katalog_.sciezka() / "euro.tst");
    ASSERT_FALSE(bajty.blad);
    kwizor::WynikWczytania w;
    std::size_t ostrzezenia = 0;
    {
        const LimitPamieci limit(tekst_ + Zapas);
        w = kwizor::WczytajZestawZDanych(bajty.dane);
        ostrzezenia = kwizor::ZnajdzOstrzezenia(bajty.dane, w).size();
    }
    ASSERT_TRUE(w.udane()) << (w.blad ? static_cast<int>(w.blad->rodzaj) : -1);
    EXPECT_GT(ostrzezenia, 0u);  // the same answers in every question
}

}  // namespace
