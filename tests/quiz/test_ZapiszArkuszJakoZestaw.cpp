// The whole way from a spreadsheet's bytes to a set on disk: when the author
// is asked, what is written, and what is left as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "CzytajPlik.h"
#include "WczytajZestaw.h"
#include "ZapisArkuszaSlowami.h"
#include "ZapiszArkuszJakoZestaw.h"

namespace fs = std::filesystem;

namespace {

using kwizor::StanZapisuArkusza;

constexpr const char* Dobry = "Pytanie;a;b;c;d;1\r\nDrugie;a;b;c;d;2\r\n";
constexpr const char* ZKrotkim = "Pytanie;a;b;c;d;1\r\nKrótki;a;b\r\nDrugie;a;b;c;d;2\r\n";
constexpr const char* Tekst = "Zwykły tekst, bez komórek.\r\n";
// A quote in row 2 that never closes: the rows after it are in its cell.
constexpr const char* ZCudzyslowem = "Pytanie;a;b;c;d;1\r\n\"Drugie;a;b;c;d;2\r\nTrzecie;a;b;c;d;3\r\n";

struct Przypadek {
    const char* nazwa;
    const char* arkusz;
    bool pomijaj;                 // the option
    std::optional<bool> pominac;  // the author's answer about short rows; none: not asked
    bool wybieraCel;              // the author picks the target (else none is picked)
    bool istnieje;                // a file is at the target, not to be replaced
    StanZapisuArkusza stan;
    int pytan;                       // in the written set
    int pytanyOWiersze, pytanyOCel;  // how often the author was asked
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

const Przypadek Przypadki[] = {
    {"Zapisany", Dobry, false, std::nullopt, true, false, StanZapisuArkusza::Zapisano, 2, 0, 1},
    {"NieArkusz", Tekst, false, std::nullopt, true, false, StanZapisuArkusza::NieZamieniono, 0, 0, 0},
    {"KrotkiNieZapytany", ZKrotkim, false, std::nullopt, true, false, StanZapisuArkusza::NieZamieniono, 0, 0, 0},
    {"KrotkiPominietyOpcja", ZKrotkim, true, true, true, false, StanZapisuArkusza::Zapisano, 2, 0, 1},
    {"KrotkiPominietyNaPytanie", ZKrotkim, false, true, true, false, StanZapisuArkusza::Zapisano, 2, 1, 1},
    {"KrotkiNiePominiety", ZKrotkim, false, false, true, false, StanZapisuArkusza::Porzucono, 0, 1, 0},
    {"BezCelu", Dobry, false, std::nullopt, false, false, StanZapisuArkusza::Porzucono, 0, 0, 1},
    // Skipping rows cannot mend it, so the author is not asked to.
    {"CudzyslowPrzezWiersze", ZCudzyslowem, false, true, true, false, StanZapisuArkusza::NieZamieniono, 0, 0, 0},
    {"CudzyslowPrzezWierszePominiete", ZCudzyslowem, true, true, true, false, StanZapisuArkusza::NieZamieniono, 0, 0,
     0},
    {"CelIstnieje", Dobry, false, std::nullopt, true, true, StanZapisuArkusza::NieZapisano, 0, 0, 1},
};

class ZapisArkusza : public testing::TestWithParam<Przypadek> {
protected:
    fs::path folder;

    void SetUp() override {
        folder = fs::temp_directory_path() / ("kwizor-zapis-arkusza-" + std::string(GetParam().nazwa) + "-" +
                                              std::to_string(std::hash<std::string>{}(fs::current_path().string())));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
};

TEST_P(ZapisArkusza, ZapisujeTylkoGotowyZestaw) {
    const Przypadek& p = GetParam();
    const fs::path cel = folder / "zestaw.tst";
    if (p.istnieje) std::ofstream(cel, std::ios::binary) << "stary";

    int pytanyOWiersze = 0, pytanyOCel = 0;
    kwizor::OpcjeZapisuArkusza opcje;
    opcje.pomijajZleWiersze = p.pomijaj;
    if (p.pominac) {
        opcje.czyPominacZleWiersze = [&](const kwizor::WynikZamiany& z) {
            ++pytanyOWiersze;
            EXPECT_FALSE(z.zleWiersze.empty());
            return *p.pominac;
        };
    }
    const auto wybierz = [&]() -> std::optional<fs::path> {
        ++pytanyOCel;
        return p.wybieraCel ? std::optional(cel) : std::nullopt;
    };
    const kwizor::WynikZapisuArkusza w = kwizor::ZapiszArkuszJakoZestaw(p.arkusz, wybierz, opcje);

    EXPECT_EQ(w.stan, p.stan);
    EXPECT_EQ(pytanyOWiersze, p.pytanyOWiersze);
    EXPECT_EQ(pytanyOCel, p.pytanyOCel);
    EXPECT_TRUE(w.zamiana.zestaw.empty()) << "the set's bytes are not kept";
    if (p.stan == StanZapisuArkusza::Zapisano) {
        EXPECT_EQ(w.cel, cel);
        EXPECT_EQ(w.pominietoZleWiersze, !w.zamiana.zleWiersze.empty());
        const kwizor::WynikWczytania zestaw = kwizor::WczytajZestawZDanych(CzytajPlik(cel));
        ASSERT_TRUE(zestaw.udane());
        EXPECT_EQ(zestaw.IloscPytan, p.pytan);
        EXPECT_EQ(w.zamiana.pytania, p.pytan);
    } else if (p.istnieje) {
        ASSERT_TRUE(w.bladZapisu);
        EXPECT_EQ(w.bladZapisu->rodzaj, kwizor::BladZapisu::Rodzaj::Istnieje);
        EXPECT_EQ(CzytajPlik(cel), "stary");
    } else {
        EXPECT_FALSE(fs::exists(cel));
    }
}

INSTANTIATE_TEST_SUITE_P(Przypadki, ZapisArkusza, testing::ValuesIn(Przypadki),
                         [](const auto& info) { return std::string(info.param.nazwa); });

// A target known beforehand is written just the same.
TEST(ZapisArkuszaDoPliku, ZapisujeDoPodanegoPliku) {
    const fs::path cel =
        fs::temp_directory_path() / ("kwizor-zapis-arkusza-do-pliku-" +
                                     std::to_string(std::hash<std::string>{}(fs::current_path().string())) + ".tst");
    fs::remove(cel);
    const kwizor::WynikZapisuArkusza w = kwizor::ZapiszArkuszJakoZestaw(Dobry, cel, {});
    EXPECT_TRUE(w.zapisano());
    EXPECT_EQ(kwizor::WczytajZestaw(cel).IloscPytan, 2);
    fs::remove(cel);
}

// Why a sheet whose quote took in rows was not written reads the same in the
// window and on a terminal: the place, what happened and the fix in the
// spreadsheet; no option can help, so none is suggested.
TEST(ZapisArkuszaSlowami, CudzyslowPrzezWierszeWOknieIWTerminalu) {
    for (const bool pomijaj : {false, true}) {
        kwizor::OpcjeZapisuArkusza opcje;
        opcje.pomijajZleWiersze = pomijaj;
        const kwizor::WynikZapisuArkusza w =
            kwizor::ZapiszArkuszJakoZestaw(ZCudzyslowem, kwizor::WyborCelu([] { return std::optional<fs::path>(); }),
                                           opcje);
        const std::string oczekiwany =
            "Wiersz 2, kolumna A (pytanie): cudzysłów na początku komórki nie zamyka się aż do końca pliku, więc ta "
            "komórka wchłonęła 1 następny wiersz arkusza. Popraw to w arkuszu: zamknij ten cudzysłów tam, gdzie "
            "kończy się tekst komórki, albo go usuń, i zapisz arkusz jeszcze raz.";
        EXPECT_EQ(kwizor::DlaczegoNieZapisano(w, "zestaw.tst", kwizor::Odbiorca::Okno), oczekiwany);
        EXPECT_EQ(kwizor::DlaczegoNieZapisano(w, "zestaw.tst", kwizor::Odbiorca::Terminal), oczekiwany);
    }
}

}  // namespace
