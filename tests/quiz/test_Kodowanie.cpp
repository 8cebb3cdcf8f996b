#include <gtest/gtest.h>

#include <string>

#include "Kodowanie.h"
#include "Polozenie.h"

using kwizor::Kodowanie;

namespace {

struct PrzypadekKodowania {
    const char* nazwa;
    std::string dane;
    Kodowanie kodowanie;
    std::size_t poczatek;
};

class Rozpoznawanie : public ::testing::TestWithParam<PrzypadekKodowania> {};

TEST_P(Rozpoznawanie, Kodowania) {
    const auto r = kwizor::RozpoznajKodowanie(GetParam().dane);
    EXPECT_EQ(r.kodowanie, GetParam().kodowanie);
    EXPECT_EQ(r.poczatekTekstu, GetParam().poczatek);
}

INSTANTIATE_TEST_SUITE_P(
    Kodowanie, Rozpoznawanie,
    ::testing::Values(
        PrzypadekKodowania{"pusty", "", Kodowanie::Windows1250, 0},
        PrzypadekKodowania{"samo_ascii", "a,b,c,d,e,1", Kodowanie::Windows1250, 0},
        PrzypadekKodowania{"polskie_litery_utf8", "Zażółć gęślą jaźń", Kodowanie::Utf8, 0},
        PrzypadekKodowania{"polskie_litery_cp1250", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9", Kodowanie::Windows1250, 0},
        // "ół" in Windows-1250 starts like a four-byte UTF-8 sequence, but is not one.
        PrzypadekKodowania{"cp1250_podobne_do_utf8", "\xF3\xB3", Kodowanie::Windows1250, 0},
        PrzypadekKodowania{"znacznik_utf8", "\xEF\xBB\xBF" "abc", Kodowanie::Utf8, 3},
        PrzypadekKodowania{"znacznik_i_zle_utf8", "\xEF\xBB\xBF" "a\xFF", Kodowanie::Utf8, 3},
        PrzypadekKodowania{"utf8_urwane_na_koncu", "Zażółć\xC5", Kodowanie::Windows1250, 0},
        PrzypadekKodowania{"utf8_nadmiarowe", "\xC0\xAF", Kodowanie::Windows1250, 0},
        PrzypadekKodowania{"utf8_surogat", "\xED\xA0\x80", Kodowanie::Windows1250, 0},
        PrzypadekKodowania{"utf8_czterobajtowe", "\xF0\x9F\x98\x80", Kodowanie::Utf8, 0},
        PrzypadekKodowania{"znacznik_utf16le", std::string("\xFF\xFEq\0", 4), Kodowanie::Utf16LE, 2},
        PrzypadekKodowania{"znacznik_utf16be", std::string("\xFE\xFF\0q", 4), Kodowanie::Utf16BE, 2},
        PrzypadekKodowania{"znacznik_utf32le", std::string("\xFF\xFE\0\0q\0\0\0", 8), Kodowanie::Utf32LE, 4},
        PrzypadekKodowania{"znacznik_utf32be", std::string("\0\0\xFE\xFF\0\0\0q", 8), Kodowanie::Utf32BE, 4},
        PrzypadekKodowania{"sam_znacznik_utf16le", "\xFF\xFE", Kodowanie::Utf16LE, 2},
        // The same bytes later in a file mark nothing: Windows-1250 "˙ţ".
        PrzypadekKodowania{"cp1250_ff_jako_tekst", "a\xFF\xFE", Kodowanie::Windows1250, 0}),
    [](const auto& info) { return std::string(info.param.nazwa); });

std::string NaUtf8(std::string_view t, Kodowanie k, bool poprawne = true) {
    std::string s;
    kwizor::DopiszJakoUtf8(s, t, k, poprawne);
    return s;
}

TEST(Dekodowanie, WszystkiePolskieLiteryZCp1250) {
    EXPECT_EQ(NaUtf8("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF",
                     Kodowanie::Windows1250),
              "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
}

TEST(Dekodowanie, ZnakiTypograficzneZCp1250) {
    EXPECT_EQ(NaUtf8("\x84" "cytat\x94 \x96 \x80 \x85", Kodowanie::Windows1250), "„cytat” – € …");
}

TEST(Dekodowanie, NiezdefiniowaneBajtyCp1250ToZnakZastepczy) {
    EXPECT_EQ(NaUtf8("a\x81\x83\x88\x90\x98z", Kodowanie::Windows1250),
              "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDz");
}

TEST(Dekodowanie, PoprawneUtf8BezZmian) {
    EXPECT_EQ(NaUtf8("Zażółć \xF0\x9F\x98\x80", Kodowanie::Utf8), "Zażółć \xF0\x9F\x98\x80");
}

TEST(Dekodowanie, ZleSekwencjePoZnacznikuToZnakZastepczy) {
    EXPECT_EQ(NaUtf8("a\xFFż\xC5", Kodowanie::Utf8, false), "a\uFFFDż\uFFFD");
}

TEST(Dekodowanie, LiczbaZnakowLiczyZnakiNieBajty) {
    EXPECT_EQ(kwizor::LiczbaZnakow("żółw", Kodowanie::Utf8), 4u);
    EXPECT_EQ(kwizor::LiczbaZnakow("\xBF\xF3\xB3w", Kodowanie::Windows1250), 4u);
}

struct PrzypadekPolozenia {
    const char* nazwa;
    std::string dane;
    std::size_t poczatek;
    std::size_t offset;
    Kodowanie kodowanie;
    int wiersz;
    int kolumna;
};

class Polozenia : public ::testing::TestWithParam<PrzypadekPolozenia> {};

TEST_P(Polozenia, WierszIKolumna) {
    const auto& p = GetParam();
    const auto m = kwizor::PolozenieW(p.dane, p.poczatek, p.offset, p.kodowanie);
    EXPECT_EQ(m.wiersz, p.wiersz);
    EXPECT_EQ(m.kolumna, p.kolumna);
}

INSTANTIATE_TEST_SUITE_P(
    Polozenie, Polozenia,
    ::testing::Values(
        PrzypadekPolozenia{"poczatek", "abc", 0, 0, Kodowanie::Windows1250, 1, 1},
        PrzypadekPolozenia{"w_wierszu", "abc", 0, 2, Kodowanie::Windows1250, 1, 3},
        PrzypadekPolozenia{"po_crlf", "ab\r\ncd", 0, 5, Kodowanie::Windows1250, 2, 2},
        PrzypadekPolozenia{"po_cr", "ab\rcd", 0, 4, Kodowanie::Windows1250, 2, 2},
        PrzypadekPolozenia{"po_lf", "ab\ncd\nef", 0, 7, Kodowanie::Windows1250, 3, 2},
        PrzypadekPolozenia{"znaki_utf8", "żółw,x", 0, 8, Kodowanie::Utf8, 1, 6},
        PrzypadekPolozenia{"znacznik_nie_jest_kolumna", "\xEF\xBB\xBF" "ab", 3, 4, Kodowanie::Utf8, 1, 2},
        // Each byte of a broken sequence shows as one U+FFFD, and counts so.
        PrzypadekPolozenia{"zle_utf8_bajt_po_bajcie", "\xEF\xBB\xBF" "a\x80\x80\xE2\x82" "b,x", 3, 10, Kodowanie::Utf8, 1, 8}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

namespace {

// The UTF-8 check takes many bytes at a step: a sequence, good or broken, is
// found wherever it stands against the steps' bounds.
TEST(Rozpoznawanie, SekwencjaWKazdymMiejscuDlugiegoTekstu) {
    const struct {
        const char* sekwencja;
        Kodowanie kodowanie;
    } przypadki[] = {
        {"ż", Kodowanie::Utf8},           {"€", Kodowanie::Utf8},
        {"\xF0\x9F\x98\x80", Kodowanie::Utf8}, {"\xC5", Kodowanie::Windows1250},
        {"\xBC", Kodowanie::Windows1250}, {"\xC5\xBC\xBC", Kodowanie::Windows1250},
        {"\xC0\xAF", Kodowanie::Windows1250}, {"\xE2\x82", Kodowanie::Windows1250},
    };
    for (const auto& p : przypadki) {
        for (std::size_t miejsce = 0; miejsce < 200; ++miejsce) {
            for (const std::size_t dlugosc : {miejsce + 4, std::size_t{260}}) {
                std::string tekst(dlugosc, 'a');
                tekst.replace(miejsce, 0, p.sekwencja);
                // Polish letters around it, so that the fast steps are taken.
                for (std::size_t i = miejsce + 20; i + 2 < tekst.size(); i += 37) tekst.replace(i, 0, "ą");
                SCOPED_TRACE(std::string(p.sekwencja) + " w miejscu " + std::to_string(miejsce));
                EXPECT_EQ(kwizor::RozpoznajKodowanie(tekst).kodowanie, p.kodowanie);
            }
        }
    }
}

}  // namespace
