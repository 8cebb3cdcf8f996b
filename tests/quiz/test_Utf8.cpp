// The one reading and writing of a UTF-8 character (quiz/tekst/Utf8.h) that
// the loader, the warnings, kwizor-check's terminal output and the windows'
// file names all go through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utf8.h"

namespace {

// One row of the table: a sequence of bytes, the character it must decode to, and its length. A
// length of 0 marks a sequence that must be refused, and then `kod` is not checked.
struct PrzypadekZnaku {
    const char* nazwa;
    std::string bajty;
    char32_t kod;         // for a valid sequence
    std::size_t dlugosc;  // 0: broken
};

// Lets gtest name a failing case by `nazwa` instead of printing the raw struct.
void PrintTo(const PrzypadekZnaku& p, std::ostream* os) { *os << p.nazwa; }

class ZnakUtf8 : public ::testing::TestWithParam<PrzypadekZnaku> {};

TEST_P(ZnakUtf8, Czytanie) {
    const PrzypadekZnaku& p = GetParam();
    // Followed by more bytes in memory, which must not change the result.
    const std::string dalej = p.bajty + "\x80\x80\x80 ";
    // The reader takes a begin and an end pointer. The end is set after the case's own bytes, so
    // the trailing bytes of `dalej` sit in memory just past the range and must not be read.
    const auto* poczatek = reinterpret_cast<const unsigned char*>(dalej.data());
    const kwizor::ZnakZUtf8 z = kwizor::CzytajZnakUtf8(poczatek, poczatek + p.bajty.size());
    EXPECT_EQ(z.dlugosc, p.dlugosc);
    if (p.dlugosc > 0) {
        EXPECT_EQ(z.kod, p.kod);
    }
    // The string overload must agree on the length with the pointer overload, for valid and broken
    // rows alike.
    EXPECT_EQ(kwizor::CzytajZnakUtf8(p.bajty).dlugosc, p.dlugosc);
}

// A sequence cut short by the end of the text is broken, even where the
// bytes that would complete it follow in memory.
TEST(ZnakUtf8Koniec, UrwanaPrzezKoniecTekstu) {
    // Each sequence is cut after 1, 2, … size-1 bytes. The rest of it still lies right after the
    // end pointer in the same string, so a reader that looked past the end would find a whole
    // character and report a nonzero length.
    for (const std::string s : {"\xC5\xBC", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        for (std::size_t n = 1; n < s.size(); ++n) EXPECT_EQ(kwizor::CzytajZnakUtf8(p, p + n).dlugosc, 0u) << n;
        EXPECT_EQ(kwizor::CzytajZnakUtf8(p, p + s.size()).dlugosc, s.size());
    }
}

// A function-local static, so the table is built once and shared by the parameterised suite and by
// TeSameBajty. The valid rows sit at the first and last character of each length, on both sides of
// the D800–DFFF gap, and at 0x10FFFF. The rows with length 0 are named by what is wrong with them.
// The "zero" row is built as std::string(1, '\0') because a "\0" literal converted to std::string
// would stop at the NUL and give an empty string.
const std::vector<PrzypadekZnaku>& Znaki() {
    static const std::vector<PrzypadekZnaku> znaki = {PrzypadekZnaku{"ascii", "A", U'A', 1},
                                                      PrzypadekZnaku{"zero", std::string(1, '\0'), 0, 1},
                                                      PrzypadekZnaku{"del", "\x7F", 0x7F, 1},
                                                      PrzypadekZnaku{"pierwszy_dwubajtowy", "\xC2\x80", 0x80, 2},
                                                      PrzypadekZnaku{"polska_litera", "ż", 0x17C, 2},
                                                      PrzypadekZnaku{"ostatni_dwubajtowy", "\xDF\xBF", 0x7FF, 2},
                                                      PrzypadekZnaku{"pierwszy_trzybajtowy", "\xE0\xA0\x80", 0x800, 3},
                                                      PrzypadekZnaku{"euro", "€", 0x20AC, 3},
                                                      PrzypadekZnaku{"przed_surogatami", "\xED\x9F\xBF", 0xD7FF, 3},
                                                      PrzypadekZnaku{"po_surogatach", "\xEE\x80\x80", 0xE000, 3},
                                                      PrzypadekZnaku{"zastepczy", "\xEF\xBF\xBD", 0xFFFD, 3},
                                                      PrzypadekZnaku{"ostatni_trzybajtowy", "\xEF\xBF\xBF", 0xFFFF, 3},
                                                      PrzypadekZnaku{"pierwszy_czterobajtowy", "\xF0\x90\x80\x80",
                                                                     0x10000, 4},
                                                      PrzypadekZnaku{"emoji", "\xF0\x9F\x98\x80", 0x1F600, 4},
                                                      PrzypadekZnaku{"ostatni_znak", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
                                                      PrzypadekZnaku{"sama_kontynuacja", "\x80", 0, 0},
                                                      PrzypadekZnaku{"kontynuacja_bf", "\xBF", 0, 0},
                                                      PrzypadekZnaku{"c0_nadmiarowe", "\xC0\x80", 0, 0},
                                                      PrzypadekZnaku{"c1_nadmiarowe", "\xC1\xBF", 0, 0},
                                                      PrzypadekZnaku{"dwubajtowy_bez_kontynuacji",
                                                                     "\xC5"
                                                                     "A",
                                                                     0, 0},
                                                      PrzypadekZnaku{"dwubajtowy_urwany", "\xC5", 0, 0},
                                                      PrzypadekZnaku{"trzybajtowy_nadmiarowy", "\xE0\x9F\xBF", 0, 0},
                                                      PrzypadekZnaku{"surogat_wysoki", "\xED\xA0\x80", 0, 0},
                                                      PrzypadekZnaku{"surogat_niski", "\xED\xBF\xBF", 0, 0},
                                                      PrzypadekZnaku{"trzybajtowy_urwany", "\xE2\x82", 0, 0},
                                                      PrzypadekZnaku{"trzybajtowy_zla_trzecia",
                                                                     "\xE2\x82"
                                                                     "A",
                                                                     0, 0},
                                                      PrzypadekZnaku{"czterobajtowy_nadmiarowy", "\xF0\x8F\xBF\xBF", 0,
                                                                     0},
                                                      PrzypadekZnaku{"poza_10ffff", "\xF4\x90\x80\x80", 0, 0},
                                                      PrzypadekZnaku{"f5", "\xF5\x80\x80\x80", 0, 0},
                                                      PrzypadekZnaku{"czterobajtowy_urwany", "\xF0\x9F\x98", 0, 0},
                                                      PrzypadekZnaku{"czterobajtowy_zla_czwarta",
                                                                     "\xF0\x9F\x98"
                                                                     "A",
                                                                     0, 0},
                                                      PrzypadekZnaku{"f8_pieciobajtowy", "\xF8\x88\x80\x80\x80", 0, 0},
                                                      PrzypadekZnaku{"fe", "\xFE", 0, 0},
                                                      PrzypadekZnaku{"ff", "\xFF", 0, 0}};
    // Returned by reference, and ValuesIn copies the rows when the suite is built.
    return znaki;
}

INSTANTIATE_TEST_SUITE_P(Utf8, ZnakUtf8, ::testing::ValuesIn(Znaki()),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// Each valid sequence of the table is what its character is written as.
TEST(ZnakUtf8Zapis, TeSameBajty) {
    for (const PrzypadekZnaku& p : Znaki()) {
        // A refused row has no character to write, so only rows with a length are written back.
        if (p.dlugosc == 0) continue;
        // Four bytes is the longest length this test expects from the writer for any character.
        char bajty[4];
        // The writer returns how many bytes it filled. Only those bytes are made into a string, so
        // the unused end of `bajty` is never compared.
        const std::size_t n = kwizor::ZapiszZnakUtf8(p.kod, bajty);
        EXPECT_EQ(std::string(bajty, n), p.bajty) << p.nazwa;
    }
}

// Every character there is goes to UTF-8 and back as itself, in as many
// bytes as its range takes.
TEST(ZnakUtf8Wszystkie, ZapisICzytanieKazdegoZnaku) {
    // Goes through every value from 0 to 0x10FFFF. char32_t has room past 0x10FFFF, so `++kod`
    // reaches 0x110000 and the loop ends instead of wrapping around.
    for (char32_t kod = 0; kod <= 0x10FFFF; ++kod) {
        // D800–DFFF are not characters, and the table expects them refused when read, so they are
        // not written here.
        if (kod >= 0xD800 && kod <= 0xDFFF) continue;
        char bajty[4];
        const std::size_t n = kwizor::ZapiszZnakUtf8(kod, bajty);
        // The length follows from the range. For example 0x7F → 1, 0x7FF → 2, 0x800 → 3, 0xFFFF →
        // 3 and 0x10000 → 4.
        const std::size_t oczekiwane = kod < 0x80 ? 1 : kod < 0x800 ? 2 : kod < 0x10000 ? 3 : 4;
        // ASSERT stops at the first wrong character instead of reporting over a million failures.
        // The code is printed in hex so it can be found in the table above.
        ASSERT_EQ(n, oczekiwane) << std::hex << static_cast<unsigned>(kod);
        const auto* p = reinterpret_cast<const unsigned char*>(bajty);
        const kwizor::ZnakZUtf8 z = kwizor::CzytajZnakUtf8(p, p + n);
        ASSERT_EQ(z.dlugosc, n) << std::hex << static_cast<unsigned>(kod);
        ASSERT_EQ(z.kod, kod);
    }
}

}  // namespace
