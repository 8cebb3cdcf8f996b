// Hostile files through kwizor-check, run as a process just as a set's author
// runs it: each gives a clear message or a sane load, within seconds, with
// its output bounded, and the check agrees with what the program loads.

#include <gtest/gtest.h>

#include <fstream>

#include "Komunikaty.h"
#include "Odmiana.h"
#include "Proces.h"
#include "WczytajZestaw.h"
#include "WrogiePliki.h"

namespace fs = std::filesystem;

namespace {

std::string kwizorCheck;  // path of the binary, from the command line

// Generous for a slow sanitizer build; a hang is still caught.
constexpr int LimitSekund = 120;

class WrogiPlikTest : public testing::TestWithParam<WrogiPlik> {};

}  // namespace

// Failures name the file's row, not its bytes.
void PrintTo(const WrogiPlik& p, std::ostream* os) { *os << p.nazwa; }

namespace {

TEST_P(WrogiPlikTest, KwizorCheckOdpowiadaJasnoIBezZawieszenia) {
    const WrogiPlik& p = GetParam();
    KatalogTymczasowy katalog;
    fs::path plik;
    try {
        plik = p.utworz(katalog.sciezka());
    } catch (const BrakNaTymSystemie& e) {
        GTEST_SKIP() << e.what();
    }

    // What the program itself makes of the file.
    const kwizor::WynikWczytania wynik = kwizor::WczytajZestaw(plik);
    if (p.odrzucony) {
        ASSERT_TRUE(wynik.blad.has_value()) << "wczytano " << wynik.IloscPytan << " pytań";
        EXPECT_EQ(wynik.blad->rodzaj, *p.odrzucony);
    } else {
        if (p.pytan >= 0) {
            ASSERT_TRUE(wynik.udane()) << kwizor::OpisBledu(*wynik.blad, Utf8(plik));
            EXPECT_EQ(wynik.IloscPytan, p.pytan);
            EXPECT_EQ(wynik.pominieto.has_value(), p.pominieto);
        }
    }
    if (wynik.blad) {
        EXPECT_LE(wynik.blad->tekst.size(), 200u) << "a message must stay readable";
    }
    if (wynik.pominieto) {
        EXPECT_LE(wynik.pominieto->tekst.size(), 200u);
    }

    // Loading from the file gives exactly what loading its bytes gives, also
    // where the loader has given the file's memory back (past its first
    // megabyte). The largest files are left out to keep the test fast.
    std::error_code blad;
    if (fs::is_regular_file(plik, blad) && fs::file_size(plik, blad) <= (32u << 20)) {
        std::ifstream we(plik, std::ios::binary);
        std::string dane(fs::file_size(plik), '\0');
        we.read(dane.data(), static_cast<std::streamsize>(dane.size()));
        EXPECT_TRUE(wynik == kwizor::WczytajZestawZDanych(dane));
    }

    const WynikProcesu w = Uruchom({kwizorCheck, Utf8(plik)}, katalog.sciezka(), LimitSekund);
    ASSERT_FALSE(w.zawieszony) << "kwizor-check nie skończył w " << LimitSekund << " s";
    ASSERT_FALSE(w.sygnal) << w.bledy;
    EXPECT_EQ(w.kod, wynik.udane() ? 0 : 1) << w.wyjscie << w.bledy;
    EXPECT_LT(w.bajtowWyjscia, 64u * 1024) << "the summary must stay short";
    EXPECT_NE(w.wyjscie.find(Utf8(plik)), std::string::npos) << w.wyjscie;
    if (wynik.blad) {
        EXPECT_NE(w.wyjscie.find(kwizor::OpisBledu(*wynik.blad, Utf8(plik))), std::string::npos) << w.wyjscie;
    } else {
        EXPECT_NE(w.wyjscie.find(kwizor::ZapisLiczby(wynik.IloscPytan) + " pyta"), std::string::npos) << w.wyjscie;
    }

    // Nothing in a file's name is ever run.
    for (const char* nazwa : {"x", "y", "z.tst"}) EXPECT_FALSE(fs::exists(katalog.sciezka() / nazwa)) << nazwa;
}

INSTANTIATE_TEST_SUITE_P(Odpornosc, WrogiPlikTest, testing::ValuesIn(WrogiePliki()),
                         [](const testing::TestParamInfo<WrogiPlik>& info) { return info.param.nazwa; });

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: test_kwizor_check ŚCIEŻKA_DO_KWIZOR_CHECK\n");
        return 2;
    }
    kwizorCheck = Utf8(fs::absolute(argv[1]));
    return RUN_ALL_TESTS();
}
