// Writing a file whole or not at all, never over a file that is to stay.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CzytajPlik.h"
#include "RaportArkusza.h"
#include "ZapiszPlik.h"

namespace fs = std::filesystem;

namespace {

class ZapisPliku : public testing::Test {
protected:
    fs::path folder;

    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("kwizor-zapis-" + std::string(test->name()) + "-" +
                                              std::to_string(std::hash<std::string>{}(fs::current_path().string())));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Only the files named are left in the folder: no temporary one stays.
    void TylkoPliki(std::initializer_list<const char*> nazwy) const {
        std::size_t n = 0;
        for (const auto& wpis : fs::directory_iterator(folder)) {
            ++n;
            EXPECT_NE(std::find_if(nazwy.begin(), nazwy.end(),
                                   [&](const char* x) { return wpis.path().filename() == x; }),
                      nazwy.end())
                << wpis.path();
        }
        EXPECT_EQ(n, nazwy.size());
    }
};

TEST_F(ZapisPliku, ZapisujeCalyPlik) {
    // Every byte, a NUL among them, as it was given.
    constexpr char dane[] = "\"a\",\"b\",\"c\",\"d\",\"e\",1\r\n\0\xFF";
    const std::string bajty(dane, sizeof dane - 1);
    EXPECT_FALSE(kwizor::ZapiszPlik(folder / "z.tst", bajty, false));
    EXPECT_EQ(CzytajPlik(folder / "z.tst"), bajty);
    TylkoPliki({"z.tst"});
}

TEST_F(ZapisPliku, NieNadpisujeBezZgody) {
    std::ofstream(folder / "z.tst") << "stary";
    const auto blad = kwizor::ZapiszPlik(folder / "z.tst", "nowy", false);
    ASSERT_TRUE(blad);
    EXPECT_EQ(blad->rodzaj, kwizor::BladZapisu::Rodzaj::Istnieje);
    EXPECT_EQ(kwizor::OpisBleduZapisu(*blad), "taki plik już istnieje");
    EXPECT_EQ(CzytajPlik(folder / "z.tst"), "stary");
    TylkoPliki({"z.tst"});

    EXPECT_FALSE(kwizor::ZapiszPlik(folder / "z.tst", "nowy", true));
    EXPECT_EQ(CzytajPlik(folder / "z.tst"), "nowy");
    TylkoPliki({"z.tst"});
}

TEST_F(ZapisPliku, BladMowiDlaczego) {
    fs::create_directory(folder / "folder");
    const struct {
        fs::path cel;
        const char* opis;
    } przypadki[] = {
        {folder / "nie-ma" / "z.tst", "nie ma takiego folderu"},
        {folder / "folder", "to jest folder"},
    };
    for (const auto& p : przypadki) {
        const auto blad = kwizor::ZapiszPlik(p.cel, "x", true);
        ASSERT_TRUE(blad) << p.cel;
        EXPECT_EQ(blad->rodzaj, kwizor::BladZapisu::Rodzaj::Inny);
        EXPECT_EQ(kwizor::OpisBleduZapisu(*blad), p.opis);
    }
    TylkoPliki({"folder"});
}

}  // namespace
