// The byte sequences here are adjacent literals ("\xEF\xBB\xBF" "abc"), which read as one value
// only on one line, so the layout is kept as written.
// clang-format off
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "Cp1250.h"
#include "RozpoznajKodowanie.h"
#include "TekstUtf8.h"
#include "MiejsceBajtu.h"
#include "WczytajZestaw.h"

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

// The load reports the encoding as it found it in the file's own bytes (not
// the UTF-8 it turned them into): kwizor-check's warnings read those bytes
// again by it.
TEST_P(Rozpoznawanie, WczytanieZwracaRozpoznaneKodowanie) {
    const auto r = kwizor::RozpoznajKodowanie(GetParam().dane);
    const kwizor::WynikWczytania w = kwizor::WczytajZestawZDanych(GetParam().dane);
    EXPECT_EQ(w.kodowanie, r.kodowanie);
    EXPECT_EQ(w.poczatekTekstu, r.poczatekTekstu);
    EXPECT_EQ(w.poprawneUtf8, r.poprawneUtf8);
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

struct PrzypadekMiejscaBajtu {
    const char* nazwa;
    std::string dane;
    std::size_t poczatek;
    std::size_t offset;
    Kodowanie kodowanie;
    int wiersz;
    int kolumna;
};

class MiejscaBajtow : public ::testing::TestWithParam<PrzypadekMiejscaBajtu> {};

TEST_P(MiejscaBajtow, WierszIKolumna) {
    const auto& p = GetParam();
    const auto m = kwizor::MiejsceBajtu(p.dane, p.poczatek, p.offset, p.kodowanie);
    EXPECT_EQ(m.wiersz, p.wiersz);
    EXPECT_EQ(m.kolumna, p.kolumna);
}

INSTANTIATE_TEST_SUITE_P(
    Miejsce, MiejscaBajtow,
    ::testing::Values(
        PrzypadekMiejscaBajtu{"poczatek", "abc", 0, 0, Kodowanie::Windows1250, 1, 1},
        PrzypadekMiejscaBajtu{"w_wierszu", "abc", 0, 2, Kodowanie::Windows1250, 1, 3},
        PrzypadekMiejscaBajtu{"po_crlf", "ab\r\ncd", 0, 5, Kodowanie::Windows1250, 2, 2},
        PrzypadekMiejscaBajtu{"po_cr", "ab\rcd", 0, 4, Kodowanie::Windows1250, 2, 2},
        PrzypadekMiejscaBajtu{"po_lf", "ab\ncd\nef", 0, 7, Kodowanie::Windows1250, 3, 2},
        PrzypadekMiejscaBajtu{"znaki_utf8", "żółw,x", 0, 8, Kodowanie::Utf8, 1, 6},
        PrzypadekMiejscaBajtu{"znacznik_nie_jest_kolumna", "\xEF\xBB\xBF" "ab", 3, 4, Kodowanie::Utf8, 1, 2},
        // Each byte of a broken sequence shows as one U+FFFD, and counts so.
        PrzypadekMiejscaBajtu{"zle_utf8_bajt_po_bajcie", "\xEF\xBB\xBF" "a\x80\x80\xE2\x82" "b,x", 3, 10, Kodowanie::Utf8, 1, 8}),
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

namespace {

// The UTF-8 check and the Windows-1250 decoding take whole files in vector
// steps (sixteen, thirty-two or sixty-four bytes), of one kind or another
// depending on the processor; KWIZOR_WEKTORY=sse2 picks the narrower kind, and
// the tests run under both. The results are compared here with plain
// references, one byte or one sequence at a time, on texts that put every
// case at every place against the steps' bounds and the memory's alignment.

// Whether `t` is valid UTF-8, decided one sequence at a time from the table
// of well-formed byte sequences.
bool PoprawneUtf8(std::string_view t) {
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    const auto* const koniec = p + t.size();
    while (p < koniec) {
        const unsigned b = *p;
        std::size_t n = 0;
        unsigned od = 0x80, doo = 0xBF;
        if (b < 0x80) n = 1;
        else if (b >= 0xC2 && b <= 0xDF) n = 2;
        else if (b == 0xE0) n = 3, od = 0xA0;
        else if (b == 0xED) n = 3, doo = 0x9F;
        else if (b >= 0xE1 && b <= 0xEF) n = 3;
        else if (b == 0xF0) n = 4, od = 0x90;
        else if (b == 0xF4) n = 4, doo = 0x8F;
        else if (b >= 0xF1 && b <= 0xF3) n = 4;
        else return false;
        if (static_cast<std::size_t>(koniec - p) < n) return false;
        for (std::size_t i = 1; i < n; ++i) {
            const unsigned c = p[i];
            if (i == 1 ? (c < od || c > doo) : (c < 0x80 || c > 0xBF)) return false;
        }
        p += n;
    }
    return true;
}

bool MaWysokiBajt(std::string_view t) {
    for (const char c : t)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// Checks `tekst` placed at every offset (up to 64, the widest step) of a
// buffer that ends with it, so that a read past it is caught under the
// address sanitizer; alone and after the UTF-8 mark.
void SprawdzRozpoznanie(const std::string& tekst) {
    const bool poprawne = PoprawneUtf8(tekst);
    const Kodowanie oczekiwane = poprawne && MaWysokiBajt(tekst) ? Kodowanie::Utf8 : Kodowanie::Windows1250;
    const std::string zeZnacznikiem = "\xEF\xBB\xBF" + tekst;
    for (std::size_t przesuniecie = 0; przesuniecie < 64; ++przesuniecie) {
        std::vector<char> bufor(przesuniecie + zeZnacznikiem.size(), 'x');
        std::copy(tekst.begin(), tekst.end(), bufor.end() - static_cast<std::ptrdiff_t>(tekst.size()));
        ASSERT_EQ(kwizor::RozpoznajKodowanie({bufor.data() + przesuniecie + 3, tekst.size()}).kodowanie, oczekiwane)
            << "przesunięcie " << przesuniecie;
        std::copy(zeZnacznikiem.begin(), zeZnacznikiem.end(),
                  bufor.begin() + static_cast<std::ptrdiff_t>(przesuniecie));
        const auto r = kwizor::RozpoznajKodowanie({bufor.data() + przesuniecie, zeZnacznikiem.size()});
        ASSERT_EQ(r.kodowanie, Kodowanie::Utf8);
        ASSERT_EQ(r.poprawneUtf8, poprawne) << "przesunięcie " << przesuniecie;
    }
}

std::string Szesnastkowo(std::string_view t) {
    std::string s;
    for (const char c : t) {
        static constexpr char cyfry[] = "0123456789ABCDEF";
        s += cyfry[static_cast<unsigned char>(c) >> 4];
        s += cyfry[static_cast<unsigned char>(c) & 15];
        s += ' ';
    }
    return s;
}

TEST(KrokiWektorowe, Utf8LosoweTeksty) {
    std::mt19937 los(20261213);
    // Characters of every length, Polish letters the most often, so that the
    // fast steps are taken and left at random places.
    const std::vector<std::string> znaki = {"a", " ", ",", "\"", "ą", "ż", "Ł", "ó", "\xDF\xBF", "\xC2\x80",
                                            "€", "„", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEF\xBF\xBF",
                                            "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "😀"};
    std::discrete_distribution<std::size_t> ktory({10, 6, 2, 1, 8, 8, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (std::size_t dlugosc = 0; dlugosc <= 200; ++dlugosc) {
        for (int proba = 0; proba < 6; ++proba) {
            std::string tekst;
            if (proba == 0) {
                // Any bytes at all.
                for (std::size_t i = 0; i < dlugosc; ++i) tekst += static_cast<char>(los() & 0xFF);
            } else {
                while (tekst.size() < dlugosc) tekst += znaki[ktory(los)];
                tekst.resize(dlugosc);  // may cut the last sequence short
                // A few bytes changed at random places.
                for (int zmiany = proba - 3; zmiany > 0 && !tekst.empty(); --zmiany)
                    tekst[los() % tekst.size()] = static_cast<char>(los() & 0xFF);
            }
            SCOPED_TRACE(Szesnastkowo(tekst));
            SprawdzRozpoznanie(tekst);
            if (HasFatalFailure()) return;
        }
    }
}

TEST(KrokiWektorowe, Utf8SekwencjaWKazdymMiejscu) {
    const std::string_view sekwencje[] = {
        // valid ones
        "\xC5\xBC", "\xC2\x80", "\xDF\xBF", "\xE2\x82\xAC", "\xE0\xA0\x80", "\xED\x9F\xBF", "\xEF\xBF\xBF",
        "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xF3\xBF\xBF\xBF",
        // broken: lone continuations, C0 and C1, leads without their continuations
        "\x80", "\xBF", "\xC5\xBC\xBC", "\xC0\x80", "\xC1\xBF", "\xC0", "\xC1", "\xC5", "\xC5 ", "\xDF\xC5\xBC",
        // broken: surrogates, overlong forms, past U+10FFFF, cut short
        "\xE0\x80\x80", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xED\xBF\xBF", "\xF0\x80\x80\x80", "\xF0\x8F\xBF\xBF",
        "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xF8\x88\x80\x80\x80", "\xFE", "\xFF", "\xE2\x82", "\xE2\x82 ",
        "\xE2 ", "\xF0\x9F\x98", "\xE0\x80", "\xE0 \x80"};
    for (const std::string_view s : sekwencje) {
        SCOPED_TRACE(Szesnastkowo(s));
        for (std::size_t miejsce = 0; miejsce <= 140; ++miejsce) {
            // Polish text all around (a letter every few bytes), and the
            // sequence also last in the text.
            std::string tekst;
            for (std::size_t i = 0; tekst.size() < miejsce; ++i) tekst += i % 3 == 0 ? "ą" : "ab";
            tekst.resize(miejsce, 'c');
            tekst += s;
            const std::string dalsze[] = {std::string(),
                                          "żółw i jeż, źdźbło traw: " + std::string(100, 'x') + "ę"};
            for (const std::string& dalej : dalsze) {
                SCOPED_TRACE("miejsce " + std::to_string(miejsce) + (dalej.empty() ? ", na końcu" : ""));
                SprawdzRozpoznanie(tekst + dalej);
                if (HasFatalFailure()) return;
            }
        }
    }
}

// The reference: each byte decoded alone.
std::string Cp1250BajtPoBajcie(std::string_view t) {
    std::string s;
    for (std::size_t i = 0; i < t.size(); ++i) kwizor::DopiszJakoUtf8(s, t.substr(i, 1), Kodowanie::Windows1250, true);
    return s;
}

// Decodes `tekst` in place as the loader does: first with the writing
// `odstep` bytes before the text, for as long as that room lasts, then the
// rest with DekodujCp1250, moved up to give it the room it needs. `zapas`
// bytes follow the text in its buffer: nothing may be written there, and
// with none a read past the text is caught under the address sanitizer.
std::string DekodujWMiejscu(std::string_view tekst, std::size_t odstep, std::size_t zapas) {
    const std::size_t start = 0;
    std::vector<char> bufor(start + odstep + tekst.size() + zapas, '\x55');
    const std::size_t poczatek = start + odstep;
    std::copy(tekst.begin(), tekst.end(), bufor.begin() + static_cast<std::ptrdiff_t>(poczatek));
    std::size_t przeczytane = 0;
    std::size_t n = kwizor::DekodujCp1250ZaOdczytem({bufor.data() + poczatek, tekst.size()}, bufor.data() + start,
                                                    przeczytane);
    EXPECT_LE(przeczytane, tekst.size());
    // It stops only where it must.
    const auto zostalo = static_cast<std::ptrdiff_t>(tekst.size() - przeczytane);
    const auto odstepNaKoncu =
        static_cast<std::ptrdiff_t>(poczatek + przeczytane) - static_cast<std::ptrdiff_t>(start + n);
    EXPECT_TRUE(zostalo < 16 || odstepNaKoncu < 48) << "zostało " << zostalo << ", odstęp " << odstepNaKoncu;
    EXPECT_EQ(std::string(bufor.data() + start, n), Cp1250BajtPoBajcie(tekst.substr(0, przeczytane)));
    // The rest, from as far behind the writing as DekodujCp1250 needs.
    const std::string_view reszta = tekst.substr(przeczytane);
    const std::size_t potrzebne = start + n + kwizor::PrzyrostWUtf8(reszta, Kodowanie::Windows1250, true) + 16;
    std::size_t miejsceReszty = poczatek + przeczytane;
    if (miejsceReszty < potrzebne) {
        bufor.insert(bufor.begin() + static_cast<std::ptrdiff_t>(miejsceReszty), potrzebne - miejsceReszty, '\x55');
        bufor.shrink_to_fit();
        miejsceReszty = potrzebne;
    }
    n += kwizor::DekodujCp1250({bufor.data() + miejsceReszty, reszta.size()}, bufor.data() + start + n);
    EXPECT_EQ(std::string(bufor.end() - static_cast<std::ptrdiff_t>(zapas), bufor.end()), std::string(zapas, '\x55'))
        << "zapisane za tekstem";
    return std::string(bufor.data() + start, n);
}

TEST(KrokiWektorowe, Cp1250KazdyBajtWKazdymMiejscu) {
    for (unsigned bajt = 0x80; bajt <= 0xFF; ++bajt) {
        for (std::size_t miejsce = 0; miejsce < 100; ++miejsce) {
            std::string tekst(100, 'a');
            // A few other letters around, so that steps end at letters too.
            for (std::size_t i = miejsce % 7; i < tekst.size(); i += 13) tekst[i] = '\xB9';
            tekst[miejsce] = static_cast<char>(bajt);
            const std::string oczekiwane = Cp1250BajtPoBajcie(tekst);
            ASSERT_EQ(kwizor::PrzyrostWUtf8(tekst, Kodowanie::Windows1250, true), oczekiwane.size() - tekst.size())
                << "bajt " << bajt << " w miejscu " << miejsce;
            for (const std::size_t odstep : {48, 100, 400}) {
                for (const std::size_t zapas : {0, 64}) {
                    SCOPED_TRACE("bajt " + std::to_string(bajt) + " w miejscu " + std::to_string(miejsce) +
                                 ", odstęp " + std::to_string(odstep) + ", zapas " + std::to_string(zapas));
                    ASSERT_EQ(DekodujWMiejscu(tekst, odstep, zapas), oczekiwane);
                }
            }
        }
    }
}

TEST(KrokiWektorowe, Cp1250LosoweTeksty) {
    std::mt19937 los(1250);
    for (std::size_t dlugosc = 0; dlugosc <= 300; ++dlugosc) {
        // Letters from none to every byte, the densest forcing the decoding
        // off its widest steps as the room before the text runs out; the
        // last only from 0x80..0x9F, mostly marks of three bytes in UTF-8.
        for (const unsigned gestosc : {0u, 8u, 64u, 160u, 256u, 257u}) {
            std::string tekst(dlugosc, ' ');
            for (char& c : tekst) {
                const unsigned b = los() & 0xFF;
                c = static_cast<char>(gestosc > 256 ? (b & 0x1F) | 0x80
                                      : (los() & 0xFF) < gestosc ? (b | 0x80) : (b & 0x7F));
            }
            const std::string oczekiwane = Cp1250BajtPoBajcie(tekst);
            ASSERT_EQ(kwizor::PrzyrostWUtf8(tekst, Kodowanie::Windows1250, true), oczekiwane.size() - tekst.size())
                << Szesnastkowo(tekst);
            for (const std::size_t odstep : {48, 97, 130, 200, 300}) {
                for (const std::size_t zapas : {0, 64}) {
                    SCOPED_TRACE(Szesnastkowo(tekst) + ", odstęp " + std::to_string(odstep) + ", zapas " +
                                 std::to_string(zapas));
                    ASSERT_EQ(DekodujWMiejscu(tekst, odstep, zapas), oczekiwane);
                }
            }
        }
    }
}

// The growth is counted in bytes of a vector, summed before they overflow:
// long texts where every byte grows by one or by two.
TEST(KrokiWektorowe, PrzyrostDlugichTekstowCp1250) {
    const struct {
        const char* nazwa;
        char bajt;
        std::size_t przyrostBajtu;
    } przypadki[] = {
        {"litery", '\xB9', 1}, {"cudzyslowy", '\x84', 2}, {"niezdefiniowane", '\x81', 2}, {"ascii", 'a', 0}};
    for (const auto& p : przypadki) {
        for (const std::size_t dlugosc : {4095, 4096, 4097, 8191, 100000}) {
            SCOPED_TRACE(std::string(p.nazwa) + ", " + std::to_string(dlugosc) + " bajtów");
            EXPECT_EQ(kwizor::PrzyrostWUtf8(std::string(dlugosc, p.bajt), Kodowanie::Windows1250, true),
                      dlugosc * p.przyrostBajtu);
        }
    }
}

}  // namespace
