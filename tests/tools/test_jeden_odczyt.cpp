// kwizor-check reads each file once: its summary and its warnings come from
// the same bytes, which are read with the program's own guards.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "CzytajPlik.h"
#include "Komunikaty.h"
#include "Opcje.h"
#include "Proces.h"
#include "SprawdzPlik.h"
#include "WczytajZestaw.h"
#include "WrogiePliki.h"

namespace fs = std::filesystem;

namespace {

const fs::path Zrodla = KWIZOR_ZRODLA;

// Generous for a slow sanitizer build; a hang is still caught.
constexpr int LimitSekund = 120;

std::vector<fs::path> PlikiZOstrzezeniami() {
    std::vector<fs::path> pliki;
    for (const auto& wpis : fs::directory_iterator(Zrodla / "tests/tools/dane/ostrzezenia"))
        pliki.push_back(wpis.path());
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

// What is written about a file comes from the bytes handed over alone: the
// name it is shown under is that of another file, one with no warnings, and
// the output is still that of the file the bytes were read from, in every
// form. Were the file read again by its name, for the warnings or anything
// else, the two would differ.
TEST(JedenOdczyt, WszystkoZJednychBajtow) {
    const std::string innyPlik = (Zrodla / "tests/tools/dane/ciche/cudzyslowy_i_przecinki.tst").generic_string();
    ASSERT_TRUE(fs::is_regular_file(innyPlik));
    for (const fs::path& plik : PlikiZOstrzezeniami()) {
        for (const kwizor::Tryb tryb : {kwizor::Tryb::Podsumowanie, kwizor::Tryb::Json, kwizor::Tryb::Pokaz}) {
            SCOPED_TRACE(plik.filename().string() + ", tryb " + std::to_string(static_cast<int>(tryb)));
            std::ostringstream zPliku, zBajtow;
            const bool udanyZPliku = kwizor::SprawdzPlik(innyPlik, plik, tryb, zPliku);
            const bool udanyZBajtow =
                kwizor::SprawdzBajty(innyPlik, kwizor::BajtyPliku{CzytajPlik(plik), std::nullopt}, tryb, zBajtow);
            EXPECT_EQ(udanyZBajtow, udanyZPliku);
            EXPECT_EQ(zBajtow.str(), zPliku.str());
            if (tryb == kwizor::Tryb::Podsumowanie) {
                EXPECT_NE(zBajtow.str().find(": ostrzeżenie"), std::string::npos) << zBajtow.str();
            }
        }
    }
}

// A refused read is reported as the load's refusal, and nothing else is read.
TEST(JedenOdczyt, OdmowaOdczytuToOdmowaWczytania) {
    std::ostringstream wyjscie;
    kwizor::BajtyPliku bajty;
    bajty.blad = kwizor::BladWczytania{kwizor::RodzajBledu::NieJestPlikiem, 0, {}, {}};
    EXPECT_FALSE(kwizor::SprawdzBajty("potok.tst", std::move(bajty), kwizor::Tryb::Podsumowanie, wyjscie));
    const std::string opis = kwizor::OpisBledu({kwizor::RodzajBledu::NieJestPlikiem, 0, {}, {}}, "potok.tst");
    EXPECT_EQ(wyjscie.str(), "potok.tst: program odrzuci ten zestaw.\n  " + opis + "\npotok.tst: błąd: " + opis + "\n");
}

// A pipe is refused as what it is, at once, whether something holds it open
// for writing (then a read would wait for data) or nothing does (then even
// opening it for reading would wait), in every form of the output.
TEST(JedenOdczyt, PotokOdrzuconyBezCzekania) {
#ifdef _WIN32
    GTEST_SKIP() << "mkfifo jest tylko w systemach POSIX (potok nazwany Windows sprawdza odpornosc.kwizor_check)";
#else
    const std::string opis = kwizor::OpisBledu({kwizor::RodzajBledu::NieJestPlikiem, 0, {}, {}}, "potok.tst");
    for (const bool zPisarzem : {true, false}) {
        KatalogTymczasowy katalog;
        const fs::path potok = katalog.sciezka() / "potok.tst";
        ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
        // Opened for reading and writing, a FIFO does not wait for the other end.
        const int pisarz = zPisarzem ? ::open(potok.c_str(), O_RDWR | O_NONBLOCK) : -1;
        if (zPisarzem) {
            ASSERT_GE(pisarz, 0);
        }
        for (const char* tryb : {"--json", "--pokaz", ""}) {
            SCOPED_TRACE(std::string(zPisarzem ? "z piszącym, " : "bez piszącego, ") + "tryb \"" + tryb + "\"");
            std::vector<std::string> argumenty = {KWIZOR_CHECK};
            if (*tryb) argumenty.push_back(tryb);
            argumenty.push_back("potok.tst");
            const WynikProcesu w = Uruchom(argumenty, katalog.sciezka(), LimitSekund);
            ASSERT_FALSE(w.zawieszony) << "kwizor-check czeka na potok";
            ASSERT_FALSE(w.sygnal) << w.bledy;
            EXPECT_EQ(w.kod, 1) << w.wyjscie << w.bledy;
            const std::string oczekiwane =
                std::string_view(tryb) == "--json" ? nlohmann::json(opis).dump() : "potok.tst: błąd: " + opis;
            EXPECT_NE(w.wyjscie.find(oczekiwane), std::string::npos) << w.wyjscie;
        }
        if (pisarz >= 0) ::close(pisarz);
    }
#endif
}

// The files of /proc have no size until they are read: the system makes
// them as they are read. Such a file gives the summary and the warnings that
// a plain copy of its bytes gives. /proc/self/limits reads the same in
// kwizor-check as here: a process inherits its limits.
TEST(JedenOdczyt, PlikZProcJakJegoKopia) {
#ifndef __linux__
    GTEST_SKIP() << "/proc jest tylko w Linuksie";
#else
    const fs::path zrodlo = "/proc/self/limits";
    const std::string bajty = CzytajPlik(zrodlo);
    ASSERT_FALSE(bajty.empty());
    KatalogTymczasowy katalog;
    std::ofstream(katalog.sciezka() / "kopia.tst", std::ios::binary) << bajty;

    auto Json = [&](const std::string& plik) {
        const WynikProcesu w = Uruchom({KWIZOR_CHECK, "--json", plik}, katalog.sciezka(), LimitSekund);
        EXPECT_FALSE(w.zawieszony || w.sygnal) << w.bledy;
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(w.wyjscie);
        j.erase("plik");
        return j;
    };
    const nlohmann::ordered_json zProc = Json(zrodlo.string());
    const nlohmann::ordered_json zKopii = Json("kopia.tst");
    EXPECT_FALSE(zKopii["ostrzezenia"].empty()) << zKopii.dump();
    EXPECT_EQ(zProc, zKopii);
#endif
}

}  // namespace
