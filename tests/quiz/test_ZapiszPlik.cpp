// Writing a file whole or not at all, never over a file that is to stay.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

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
    const auto blad = kwizor::ZapiszPlik(folder / "nie-ma" / "z.tst", "x", true);
    ASSERT_TRUE(blad);
    EXPECT_EQ(blad->rodzaj, kwizor::BladZapisu::Rodzaj::Inny);
    EXPECT_EQ(kwizor::OpisBleduZapisu(*blad), "nie ma takiego folderu");
    TylkoPliki({"folder"});
}

// Only a regular file is ever replaced: a folder, a pipe or a socket at the
// name (or where a link leads) stays what it is, `nadpisz` or not, and the
// refusal says what is there.
TEST_F(ZapisPliku, CelNieJestZwyklymPlikiem) {
    using Czym = kwizor::BladZapisu::Czym;
    fs::create_directory(folder / "folder");
    std::vector<const char*> zostaja{"folder"};
    struct Przypadek {
        const char* nazwa;
        Czym czym;
        const char* opis;
        fs::file_type typ;
    };
    std::vector<Przypadek> przypadki{
        {"folder", Czym::Folder, "to nie jest zwykły plik, tylko folder; zapisz zestaw pod inną nazwą",
         fs::file_type::directory},
    };
#ifndef _WIN32
    // No device: making one needs root, and a test must never write near a
    // real one.
    ASSERT_EQ(mkfifo((folder / "potok").c_str(), 0600), 0);
    const int gniazdo = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(gniazdo, 0);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const std::string sciezkaGniazda = (folder / "gniazdo").string();
    ASSERT_LT(sciezkaGniazda.size(), sizeof adres.sun_path);
    std::copy(sciezkaGniazda.begin(), sciezkaGniazda.end(), adres.sun_path);
    ASSERT_EQ(bind(gniazdo, reinterpret_cast<const sockaddr*>(&adres), sizeof adres), 0);
    close(gniazdo);
    fs::create_symlink("potok", folder / "do-potoku");
    przypadki.push_back({"potok", Czym::Potok,
                         "to nie jest zwykły plik, tylko potok (FIFO); zapisz zestaw pod inną nazwą",
                         fs::file_type::fifo});
    przypadki.push_back({"gniazdo", Czym::Gniazdo,
                         "to nie jest zwykły plik, tylko gniazdo; zapisz zestaw pod inną nazwą",
                         fs::file_type::socket});
    przypadki.push_back({"do-potoku", Czym::Potok,
                         "to nie jest zwykły plik, tylko potok (FIFO); zapisz zestaw pod inną nazwą",
                         fs::file_type::symlink});
    zostaja.insert(zostaja.end(), {"potok", "gniazdo", "do-potoku"});
#endif
    for (const Przypadek& p : przypadki) {
        for (const bool nadpisz : {true, false}) {
            const auto blad = kwizor::ZapiszPlik(folder / p.nazwa, "x", nadpisz);
            ASSERT_TRUE(blad) << p.nazwa << ' ' << nadpisz;
            EXPECT_EQ(blad->rodzaj, kwizor::BladZapisu::Rodzaj::NieZwyklyPlik) << p.nazwa;
            EXPECT_EQ(blad->czym, p.czym) << p.nazwa;
            EXPECT_EQ(kwizor::OpisBleduZapisu(*blad), p.opis);
            EXPECT_EQ(fs::symlink_status(folder / p.nazwa).type(), p.typ) << p.nazwa;
        }
    }
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& wpis : fs::directory_iterator(folder)) ++n;
    EXPECT_EQ(n, zostaja.size());
}

// A symbolic link is followed: the file it leads to gets the new bytes in
// its own folder, keeps its permissions, and the link stays the same link.
TEST_F(ZapisPliku, DowiazanieZostaje) {
    fs::create_directories(folder / "prawdziwe");
    fs::create_directories(folder / "linki");
    const struct {
        const char* nazwa;
        std::vector<std::pair<const char*, const char*>> linki;  // link (in linki/), where it leads
        const char* plik;                                        // the file written, in prawdziwe/
        bool byl;                                                // it was there before
    } przypadki[] = {
        {"bezwzgledne", {{"a.tst", "@prawdziwe/a.tst"}}, "a.tst", true},
        {"wzgledne", {{"b.tst", "../prawdziwe/b.tst"}}, "b.tst", true},
        {"lancuch", {{"c.tst", "c2.tst"}, {"c2.tst", "../prawdziwe/c.tst"}}, "c.tst", true},
        // Like the shell's `>`: the file the link names is made.
        {"donikad", {{"d.tst", "../prawdziwe/d.tst"}}, "d.tst", false},
    };
    for (const auto& p : przypadki) {
        const fs::path plik = folder / "prawdziwe" / p.plik;
        if (p.byl) {
            std::ofstream(plik) << "stary";
            fs::permissions(plik, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        }
        for (const auto& [link, dokad] : p.linki) {
            const std::string cel = dokad;
            try {
                fs::create_symlink(cel.starts_with('@') ? folder / cel.substr(1) : fs::path(cel),
                                   folder / "linki" / link);
            } catch (const fs::filesystem_error& e) {
                GTEST_SKIP() << "dowiązań nie da się tu utworzyć: " << e.what();
            }
        }
        const fs::path link = folder / "linki" / p.linki.front().first;
        const fs::path dokad = fs::read_symlink(link);
        EXPECT_FALSE(kwizor::ZapiszPlik(link, "nowy", true)) << p.nazwa;
        EXPECT_TRUE(fs::is_symlink(link)) << p.nazwa;
        EXPECT_EQ(fs::read_symlink(link), dokad) << p.nazwa;
        EXPECT_EQ(CzytajPlik(plik), "nowy") << p.nazwa;
        if (p.byl) {
            EXPECT_EQ(fs::status(plik).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read)
                << p.nazwa;
        }
        // Without `nadpisz` the link is a file that is there.
        const auto blad = kwizor::ZapiszPlik(link, "inny", false);
        ASSERT_TRUE(blad) << p.nazwa;
        EXPECT_EQ(blad->rodzaj, kwizor::BladZapisu::Rodzaj::Istnieje);
        EXPECT_EQ(CzytajPlik(plik), "nowy") << p.nazwa;
    }
    for (const auto& wpis : fs::recursive_directory_iterator(folder))
        EXPECT_NE(wpis.path().extension(), ".tmp") << wpis.path();
}

// A write killed halfway leaves its temporary file; the next write to the
// same name removes it once it is old, and nothing else: not a fresh one,
// which a write running now may own, nor another file's, nor a name only
// like it.
TEST_F(ZapisPliku, UsuwaStarePozostalosci) {
    const auto godzinaTemu = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const struct {
        const char* nazwa;
        bool stary;
        bool zostaje;
    } pliki[] = {
        {"z.tst.kwizor-123456789.tmp", true, false}, {"z.tst.kwizor-7.tmp", true, false},
        {"z.tst.kwizor-555.tmp", false, true},       {"y.tst.kwizor-123456789.tmp", true, true},
        {"z.tst.kwizor-12a.tmp", true, true},        {"z.tst.kwizor-1.tmp.bak", true, true},
        {"az.tst.kwizor-1.tmp", true, true},
    };
    for (const auto& p : pliki) {
        std::ofstream(folder / p.nazwa) << "pół zestawu";
        if (p.stary) fs::last_write_time(folder / p.nazwa, godzinaTemu);
    }
    EXPECT_FALSE(kwizor::ZapiszPlik(folder / "z.tst", "nowy", true));
    EXPECT_EQ(CzytajPlik(folder / "z.tst"), "nowy");
    for (const auto& p : pliki) EXPECT_EQ(fs::exists(folder / p.nazwa), p.zostaje) << p.nazwa;
}

// A name as long as the system takes (255 bytes a name here) is written,
// though its temporary name would not fit with the whole name in it; the
// cut never splits a Polish letter.
TEST_F(ZapisPliku, DlugaNazwa) {
#ifdef _WIN32
    GTEST_SKIP() << "ścieżka ponad 260 znaków wymaga na Windows włączenia długich ścieżek";
#endif
    const std::string zPolskimi = [] {
        std::string s;
        while (s.size() < 246) s += "ż";
        return s + ".tst";
    }();
    for (const std::string& nazwa : {std::string(246, 'a') + ".tst", "x" + zPolskimi, zPolskimi}) {
        const fs::path p = folder / fs::path(std::u8string(nazwa.begin(), nazwa.end()));
        EXPECT_FALSE(kwizor::ZapiszPlik(p, "nowy", false)) << nazwa.size();
        EXPECT_EQ(CzytajPlik(p), "nowy");
        fs::remove(p);
    }
    TylkoPliki({});
}

}  // namespace
