#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "CzytajPlik.h"
#include "Komunikaty.h"
#include "WczytajZestaw.h"

using namespace kwizor;

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> ZestawyProgramu() {
    std::vector<fs::path> pliki;
    for (const auto& wpis : fs::directory_iterator(fs::path(KWIZOR_ZESTAWY)))
        if (wpis.is_regular_file() && wpis.path().extension() == ".tst") pliki.push_back(wpis.path());
    std::sort(pliki.begin(), pliki.end());
    return pliki;
}

std::string Nazwa(const ::testing::TestParamInfo<fs::path>& info) { return "zestaw" + std::to_string(info.index); }

class Zestaw : public ::testing::TestWithParam<fs::path> {};

// Every question of a shipped set must load, and each must have a right
// answer among its four: a learner never meets a question nobody can score.
TEST_P(Zestaw, WczytujeSieCalyZOdpowiedziaNaKazdePytanie) {
    const auto w = kwizor::WczytajZestaw(GetParam());
    ASSERT_TRUE(w.udane()) << kwizor::OpisBledu(*w.blad, GetParam().filename().string());
    EXPECT_FALSE(w.pominieto.has_value()) << "pytanie nr " << w.pominieto->pytanie;
    EXPECT_GE(w.IloscPytan, 5);
    EXPECT_LE(w.IloscPytan, 10);
    for (int i = 1; i <= w.IloscPytan; ++i) {
        const auto& p = w.pytania[static_cast<std::size_t>(i)];
        EXPECT_GE(p.Poprawna, 1) << "pytanie nr " << i;
        EXPECT_LE(p.Poprawna, 4) << "pytanie nr " << i;
        for (const std::string_view t : {p.Tresc, p.Odp1, p.Odp2, p.Odp3, p.Odp4})
            EXPECT_FALSE(t.empty()) << "pytanie nr " << i;
        const std::set<std::string_view> rozne{p.Odp1, p.Odp2, p.Odp3, p.Odp4};
        EXPECT_EQ(rozne.size(), 4u) << "pytanie nr " << i << " ma dwie takie same odpowiedzi";
    }
}

INSTANTIATE_TEST_SUITE_P(Program, Zestaw, ::testing::ValuesIn(ZestawyProgramu()), Nazwa);

// Sets come both from old Windows machines and from new editors; the program
// ships one of each, with CR LF line ends as both write them.
TEST(Zestawy, SaWObuKodowaniachZKoncamiWierszyCRLF) {
    const auto pliki = ZestawyProgramu();
    ASSERT_GE(pliki.size(), 2u);
    std::set<kwizor::Kodowanie> kodowania;
    for (const auto& plik : pliki) {
        kodowania.insert(kwizor::WczytajZestaw(plik).kodowanie);
        const std::string dane = CzytajPlik(plik);
        for (std::size_t i = dane.find('\n'); i != std::string::npos; i = dane.find('\n', i + 1))
            EXPECT_TRUE(i > 0 && dane[i - 1] == '\r') << plik.filename() << ", bajt " << i;
        EXPECT_TRUE(dane.size() >= 2 && dane.substr(dane.size() - 2) == "\r\n") << plik.filename();
    }
    EXPECT_EQ(kodowania, (std::set{kwizor::Kodowanie::Windows1250, kwizor::Kodowanie::Utf8}));
}

}  // namespace
