// kwizor-check --z-arkusza run as a teacher runs it: spreadsheets in a
// folder, sets written beside them, what changed and the check on the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "CzytajPlik.h"
#include "Proces.h"
#include "WczytajZestaw.h"

namespace fs = std::filesystem;

namespace {

// Spreadsheets that each test copies into its own folder; the path is rooted at KWIZOR_ZRODLA, so
// it does not depend on the directory the tests run from.
const fs::path Arkusze = fs::path(KWIZOR_ZRODLA) / "tests/quiz/dane/arkusze";

// One call of kwizor-check and what it must leave behind. Wywolania lists the cases, and nazwa
// becomes the test's name through the generator passed to INSTANTIATE_TEST_SUITE_P.
struct Wywolanie {
    const char* nazwa;
    std::vector<std::string> argumenty;
    // The expected exit code. A 2 also requires the standard output to be empty.
    int kod;
    // Each must appear as a whole line and after the one before it. Other lines may come between
    // them.
    std::vector<std::string> wWyjsciu;     // lines of the standard output, in this order
    // Each fragment is looked for anywhere in the standard error, in no particular order.
    std::vector<std::string> wBledach;     // fragments of the standard error
    // A set refused only because a right-answer number is out of range still counts, as in
    // numer_spoza_0_255_odrzucony.
    std::vector<std::string> zapisane;     // sets there afterwards, each loading
    // Paths relative to folder, checked with fs::exists.
    std::vector<std::string> niezapisane;  // files not there afterwards
};

// gtest prints the parameter when a case fails. Printing the name gives a readable label in place
// of the struct's raw bytes.
void PrintTo(const Wywolanie& w, std::ostream* os) { *os << w.nazwa; }

// A folder as a teacher has it: spreadsheets, one set already there, an
// empty folder for the sets.
class ZArkusza : public testing::TestWithParam<Wywolanie> {
protected:
    // This test's own temporary folder and the working directory of every run. The relative paths
    // in the arguments and in zapisane/niezapisane resolve inside it.
    fs::path folder;

    void SetUp() override {
        // Parameterised names contain '/', for example suite "Arkusze/ZArkusza" and test
        // "Wywolanie/nadpisz". Replacing it gives one path component,
        // "Arkusze-ZArkusza-Wywolanie-nadpisz", so every case gets a separate folder.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string nazwa = std::string(test->test_suite_name()) + "-" + test->name();
        for (char& c : nazwa)
            if (c == '/') c = '-';
        folder = fs::temp_directory_path() / ("kwizor-z-arkusza-" + nazwa);
        // A folder left by an interrupted run is removed first. Otherwise an old zestaw.tst could
        // make the "not written" and "already exists" checks meaningless.
        fs::remove_all(folder);
        // zestawy is the empty target folder for the cases that write several sets. inne holds a
        // second spreadsheet with a clashing name.
        fs::create_directories(folder / "zestawy");
        fs::create_directories(folder / "inne");
        for (const char* plik : {"sredniki.csv", "krotki_wiersz.csv", "numery.csv", "cudzyslowy.csv"})
            fs::copy_file(Arkusze / plik, folder / plik);
        // A different spreadsheet under the same name sredniki.csv. Both would map to
        // zestawy/sredniki.tst, which is what ten_sam_cel_dwa_razy relies on.
        fs::copy_file(Arkusze / "utf8.csv", folder / "inne" / "sredniki.csv");
        // Binary mode keeps "\r\n" unchanged on every platform. 300 is a right-answer number
        // outside 0..255.
        std::ofstream(folder / "poza_zakresem.csv", std::ios::binary) << "Pytanie;a;b;c;d;300\r\n";
        // Text with no separators at all, for the nie_arkusz case.
        std::ofstream(folder / "zwykly.txt", std::ios::binary) << "Zwykły tekst, bez komórek.\r\n";
        // 25 cells with a straight quote each.
        std::ofstream wiele(folder / "wiele_zmian.csv", std::ios::binary);
        // Each row's cell B is written as """a""", which reads as the text "a, so 25 cells each
        // hold one straight quote. That is the "25 komórek" the summary counts.
        for (int i = 0; i < 25; ++i) wiele << "Pytanie;\"\"\"a\";b;c;d;1\r\n";
        // The existing set whose content "stary" the test checks after every run without
        // --nadpisz.
        std::ofstream(folder / "istniejacy.tst", std::ios::binary) << "stary";
        // A quote in row 2 that never closes, in a sheet of 200 rows.
        std::ofstream niezamkniety(folder / "niezamkniety.csv", std::ios::binary);
        // The lone quote opens row 2 itself, because the loop writes "Pytanie 2;..." right after
        // it. The cell then absorbs rows 3..200, which is the 198 rows the expected message names.
        niezamkniety << "Pytanie;a;b;c;d;1\r\n\"";
        for (int i = 2; i <= 200; ++i) niezamkniety << "Pytanie " << i << ";a;b;c;d;2\r\n";
        // Closed here so the whole sheet is on disk. The other streams close when SetUp returns,
        // still before any run.
        niezamkniety.close();
        // One question more than a set holds.
        std::ofstream zaDuzo(folder / "za_duzo.csv", std::ios::binary);
        // i runs from 0 through 32767 inclusive, giving 32768 rows, one more than the 32767
        // questions a set holds.
        for (int i = 0; i <= 32767; ++i) zaDuzo << "P;a;b;c;d;1\r\n";
    }
    // Removes the folder with every set the run wrote.
    void TearDown() override { fs::remove_all(folder); }

    // The member hides the free function of the same name, so the call inside uses ::Uruchom. The
    // program's path goes in front of the arguments, and the run takes place in folder.
    WynikProcesu Uruchom(std::vector<std::string> argumenty) const {
        argumenty.insert(argumenty.begin(), KWIZOR_CHECK);
        WynikProcesu w = ::Uruchom(argumenty, folder, 60);
#ifdef _WIN32
        // The console's text mode ends lines with CR LF, while the expected lines end with LF
        // only.
        std::erase(w.wyjscie, '\r');
        std::erase(w.bledy, '\r');
#endif
        return w;
    }
};

// Every line expected on the standard output is there, in order.
void ZawieraWiersze(const std::string& wyjscie, const std::vector<std::string>& wiersze) {
    // Where the search for the next expected line starts. Moving it past each match is what
    // enforces the order.
    std::size_t od = 0;
    for (const std::string& w : wiersze) {
        // Searching for the line plus "\n" makes the match end at a line break.
        const std::size_t i = wyjscie.find(w + "\n", od);
        // ASSERT returns only from this helper. Remaining expected lines go unchecked, but the
        // calling test still fails.
        ASSERT_NE(i, std::string::npos) << "brak wiersza: " << w << "\nw wyjściu:\n" << wyjscie;
        // The preceding character must be a line break, so "zestaw.tst: ..." is not matched inside
        // "zestawy/zestaw.tst: ...".
        EXPECT_TRUE(i == 0 || wyjscie[i - 1] == '\n') << w;
        // Skips the matched line and its "\n".
        od = i + w.size() + 1;
    }
}

TEST_P(ZArkusza, Wywolanie) {
    const Wywolanie& p = GetParam();
    const WynikProcesu w = Uruchom(p.argumenty);
    // A hung or signalled run has no meaningful exit code or output, so the case stops here.
    ASSERT_FALSE(w.zawieszony || w.sygnal);
    EXPECT_EQ(w.kod, p.kod) << w.wyjscie << w.bledy;
    ZawieraWiersze(w.wyjscie, p.wWyjsciu);
    for (const std::string& b : p.wBledach) EXPECT_NE(w.bledy.find(b), std::string::npos) << w.bledy;
    // Exit code 2 is the refusal of the arguments, which writes only to the standard error.
    if (p.kod == 2) {
        EXPECT_TRUE(w.wyjscie.empty()) << w.wyjscie;
    }
    for (const std::string& z : p.zapisane) {
        const kwizor::WynikWczytania zestaw = kwizor::WczytajZestaw(folder / z);
        // blad is read only when loading failed, thanks to the short-circuit of ||.
        EXPECT_TRUE(zestaw.udane() || zestaw.blad->rodzaj == kwizor::RodzajBledu::PoprawnaPozaZakresem) << z;
    }
    for (const std::string& z : p.niezapisane) EXPECT_FALSE(fs::exists(folder / z)) << z;
    // The set that was there stays as it was unless it was to be replaced,
    // and no temporary file is left behind.
    if (std::find(p.argumenty.begin(), p.argumenty.end(), "--nadpisz") == p.argumenty.end()) {
        EXPECT_EQ(CzytajPlik(folder / "istniejacy.tst"), "stary");
    }
    // Searches the subfolders too, since sets may be written under zestawy.
    for (const auto& wpis : fs::recursive_directory_iterator(folder))
        EXPECT_NE(wpis.path().extension(), ".tmp") << wpis.path();
}

// Each case runs in a fresh folder from SetUp, so no case sees the sets written by another.
const Wywolanie Wywolania[] = {
    {"zmiany_i_sprawdzenie",
     {"--z-arkusza", "cudzyslowy.csv", "-o", "zestaw.tst"},
     0,
     {"cudzyslowy.csv: arkusz rozdzielany: średniki, kodowanie Windows-1250.",
      "cudzyslowy.csv: znaki \" zamieniono na „ i ” (w zestawie znak \" kończy tekst): 5 komórek, pierwsza: "
      "wiersz 1, kolumna A (pytanie)",
      "cudzyslowy.csv:   wiersz 1, kolumna A (pytanie): zamieniono 2 znaki \" na „ i ” (w zestawie znak \" kończy "
      "tekst)",
      "cudzyslowy.csv:   wiersz 2, kolumna E (odpowiedź 4): zamieniono 2 znaki \" na „ i ” (w zestawie znak \" "
      "kończy tekst)",
      "cudzyslowy.csv: każdą zmianę w osobnym wierszu wypisze opcja --wszystkie-zmiany.",
      "cudzyslowy.csv: zapisano 3 pytania do „zestaw.tst” (kodowanie Windows-1250).",
      "zestaw.tst: 3 pytania, kodowanie Windows-1250."},
     {},
     {"zestaw.tst"},
     {}},
    // Many changes of a kind: their count, where the first is, the first
    // few; the option that lists them all.
    {"zmiany_zebrane",
     {"--z-arkusza", "wiele_zmian.csv", "-o", "zestaw.tst"},
     0,
     {"wiele_zmian.csv: znaki \" zamieniono na „ i ” (w zestawie znak \" kończy tekst): 25 komórek, pierwsza: "
      "wiersz 1, kolumna B (odpowiedź 1)",
      "wiele_zmian.csv:   wiersz 1, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy "
      "tekst)",
      "wiele_zmian.csv:   wiersz 2, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy "
      "tekst)",
      "wiele_zmian.csv:   wiersz 3, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy "
      "tekst)",
      "wiele_zmian.csv: każdą zmianę w osobnym wierszu wypisze opcja --wszystkie-zmiany.",
      "wiele_zmian.csv: zapisano 25 pytań do „zestaw.tst” (kodowanie Windows-1250)."},
     {},
     {"zestaw.tst"},
     {}},
    {"wszystkie_zmiany",
     {"--z-arkusza", "--wszystkie-zmiany", "wiele_zmian.csv", "-o", "zestaw.tst"},
     0,
     {"wiele_zmian.csv: arkusz rozdzielany: średniki, kodowanie Windows-1250.",
      "wiele_zmian.csv: wiersz 1, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy "
      "tekst)",
      "wiele_zmian.csv: wiersz 4, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy "
      "tekst)",
      "wiele_zmian.csv: wiersz 25, kolumna B (odpowiedź 1): zamieniono znak \" na „ (w zestawie znak \" kończy "
      "tekst)",
      "wiele_zmian.csv: zapisano 25 pytań do „zestaw.tst” (kodowanie Windows-1250)."},
     {},
     {"zestaw.tst"},
     {}},
    {"krotki_wiersz_wstrzymuje_zapis",
     {"--z-arkusza", "krotki_wiersz.csv", "-o", "zestaw.tst"},
     1,
     {"krotki_wiersz.csv: wiersz 2 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej "
      "odpowiedzi)",
      "krotki_wiersz.csv: zestawu nie zapisano.",
      "  Wiersz 2 nie ma dokładnie sześciu komórek (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi), a "
      "pytania nie da się z niego ułożyć bez zgadywania. Popraw ten wiersz w arkuszu albo go pomiń. Opcja "
      "--pomin-zle-wiersze zapisze zestaw z pozostałych wierszy."},
     {},
     {},
     {"zestaw.tst"}},
    {"krotki_wiersz_pominiety",
     {"--z-arkusza", "--pomin-zle-wiersze", "krotki_wiersz.csv", "-o", "zestaw.tst"},
     0,
     {"krotki_wiersz.csv: wiersz 2 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej "
      "odpowiedzi): pominięto go",
      "krotki_wiersz.csv: zapisano 2 pytania do „zestaw.tst” (kodowanie Windows-1250).",
      "zestaw.tst: 2 pytania, kodowanie Windows-1250."},
     {},
     {"zestaw.tst"},
     {}},
    // Numbers outside 1..4 are the check's to warn about; one outside
    // 0..255 makes a set the program refuses.
    {"numer_spoza_1_4_ostrzega",
     {"--z-arkusza", "numery.csv", "-o", "zestaw.tst"},
     0,
     {"numery.csv: zapisano 4 pytania do „zestaw.tst” (kodowanie Windows-1250).",
      "zestaw.tst: 4 pytania, kodowanie Windows-1250.",
      "  Pytania bez poprawnej odpowiedzi (żaden przycisk nie da punktu): nr 1 (numer 0), nr 2 (numer 7), nr 3 "
      "(numer 0), nr 4 (numer 0)."},
     {},
     {"zestaw.tst"},
     {}},
    {"numer_spoza_0_255_odrzucony",
     {"--z-arkusza", "poza_zakresem.csv", "-o", "zestaw.tst"},
     1,
     {"poza_zakresem.csv: zapisano 1 pytanie do „zestaw.tst” (kodowanie Windows-1250).",
      "zestaw.tst: program odrzuci ten zestaw."},
     {},
     {"zestaw.tst"},
     {}},
    // The rows a quote took in are not skipped as one short row.
    {"cudzyslow_przez_wiersze",
     {"--z-arkusza", "--pomin-zle-wiersze", "niezamkniety.csv", "-o", "zestaw.tst"},
     1,
     {"niezamkniety.csv: zestawu nie zapisano.",
      "  Wiersz 2, kolumna A (pytanie): cudzysłów na początku komórki nie zamyka się aż do końca pliku, więc ta "
      "komórka wchłonęła 198 następnych wierszy arkusza. Popraw to w arkuszu: zamknij ten cudzysłów tam, gdzie "
      "kończy się tekst komórki, albo go usuń, i zapisz arkusz jeszcze raz."},
     {},
     {},
     {"zestaw.tst"}},
    {"za_duzo_pytan",
     {"--z-arkusza", "za_duzo.csv", "-o", "zestaw.tst"},
     1,
     {"za_duzo.csv: zestawu nie zapisano.",
      "  Arkusz ma 32\u00A0768 pytań, a zestaw mieści najwyżej 32\u00A0767 pytań. Podziel arkusz na części, w każdej "
      "najwyżej 32\u00A0767 pytań, i zapisz każdą jako osobny zestaw."},
     {},
     {},
     {"zestaw.tst"}},
    {"brak_arkusza",
     {"--z-arkusza", "brak.csv", "-o", "zestaw.tst"},
     1,
     {"brak.csv: zestawu nie zapisano.", "  Nie można otworzyć pliku „brak.csv”: plik nie istnieje."},
     {},
     {},
     {"zestaw.tst"}},
    {"nie_arkusz",
     {"--z-arkusza", "zwykly.txt", "-o", "zestaw.tst"},
     1,
     {"zwykly.txt: zestawu nie zapisano.",
      "  To nie wygląda na arkusz zapisany jako tekst: żaden wiersz nie ma choćby czterech komórek rozdzielonych "
      "średnikami, tabulatorami ani przecinkami."},
     {},
     {},
     {"zestaw.tst"}},
    {"istniejacy_zostaje",
     {"--z-arkusza", "sredniki.csv", "-o", "istniejacy.tst"},
     1,
     {"sredniki.csv: zestawu nie zapisano.",
      "  Nie można zapisać pliku „istniejacy.tst”: taki plik już istnieje (opcja --nadpisz go zastąpi)."},
     {},
     {},
     {}},
    {"nadpisz",
     {"--z-arkusza", "--nadpisz", "sredniki.csv", "-o", "istniejacy.tst"},
     0,
     {"sredniki.csv: zapisano 3 pytania do „istniejacy.tst” (kodowanie Windows-1250).",
      "istniejacy.tst: 3 pytania, kodowanie Windows-1250."},
     {},
     {"istniejacy.tst"},
     {}},
    {"kilka_do_folderu",
     {"--z-arkusza", "sredniki.csv", "numery.csv", "-o", "zestawy"},
     0,
     {"sredniki.csv: zapisano 3 pytania do „zestawy/sredniki.tst” (kodowanie Windows-1250).",
      "zestawy/sredniki.tst: 3 pytania, kodowanie Windows-1250.",
      "numery.csv: zapisano 4 pytania do „zestawy/numery.tst” (kodowanie Windows-1250).",
      "zestawy/numery.tst: 4 pytania, kodowanie Windows-1250."},
     {},
     {"zestawy/sredniki.tst", "zestawy/numery.tst"},
     {}},
    {"pary_arkusz_i_zestaw",
     {"--z-arkusza", "sredniki.csv", "-o", "a.tst", "--z-arkusza", "numery.csv", "-o", "b.tst"},
     0,
     {"sredniki.csv: zapisano 3 pytania do „a.tst” (kodowanie Windows-1250).",
      "numery.csv: zapisano 4 pytania do „b.tst” (kodowanie Windows-1250)."},
     {},
     {"a.tst", "b.tst"},
     {}},
    // Two spreadsheets of one name would give one set: the second is not
    // written over the first, even when replacing is allowed.
    {"ten_sam_cel_dwa_razy",
     {"--z-arkusza", "--nadpisz", "sredniki.csv", "inne/sredniki.csv", "-o", "zestawy/"},
     1,
     {"sredniki.csv: zapisano 3 pytania do „zestawy/sredniki.tst” (kodowanie Windows-1250).",
      "inne/sredniki.csv: zestawu nie zapisano.",
      "  Do „zestawy/sredniki.tst” zapisano już w tym wywołaniu zestaw z arkusza „sredniki.csv”."},
     {},
     {"zestawy/sredniki.tst"},
     {}},
    {"pokaz",
     {"--z-arkusza", "--pokaz", "sredniki.csv", "-o", "zestaw.tst"},
     0,
     {"sredniki.csv: zapisano 3 pytania do „zestaw.tst” (kodowanie Windows-1250).",
      "zestaw.tst: 3 pytania, kodowanie Windows-1250.", "", "Pytanie nr 1: Stolica Polski to:", "    1. Kraków",
      "  * 2. Warszawa   <- poprawna"},
     {},
     {"zestaw.tst"},
     {}},
    {"kilka_do_pliku",
     {"--z-arkusza", "sredniki.csv", "numery.csv", "-o", "zestaw.tst"},
     2,
     {},
     {"kwizor-check: „zestaw.tst” nie jest folderem, a zestawy z kilku arkuszy"},
     {},
     {"zestaw.tst", "sredniki.tst", "numery.tst"}},
};

// The case's nazwa becomes the test's name, so every nazwa must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Arkusze, ZArkusza, testing::ValuesIn(Wywolania),
                         [](const testing::TestParamInfo<Wywolanie>& i) { return std::string(i.param.nazwa); });

// A wrong call is answered with its reason and the usage, and changes nothing.
TEST(ZArkuszaWywolanie, ZleWywolania) {
    // Argument lists that must be refused before anything is read or written. None of the named
    // files exists.
    const struct {
        std::vector<std::string> argumenty;
        const char* blad;
    } przypadki[] = {
        {{"--z-arkusza", "a.csv"}, "podaj, gdzie zapisać zestaw: -o ZESTAW.tst (albo -o FOLDER)."},
        {{"a.csv", "-o", "a.tst"}, "opcji -o używa się tylko z --z-arkusza."},
        {{"--pomin-zle-wiersze", "a.tst"}, "opcji --pomin-zle-wiersze używa się tylko z --z-arkusza."},
        {{"--nadpisz", "a.tst"}, "opcji --nadpisz używa się tylko z --z-arkusza."},
        {{"--wszystkie-zmiany", "a.tst"}, "opcji --wszystkie-zmiany używa się tylko z --z-arkusza."},
        {{"--z-arkusza", "--json", "a.csv", "-o", "a.tst"}, "opcji --json i --z-arkusza nie można użyć razem."},
        {{"--z-arkusza", "a.csv", "-o"}, "po -o brakuje pliku albo folderu zestawu."},
        {{"--z-arkusza", "-o", "x.tst", "-o", "y.tst", "a.csv"},
         "„-o x.tst” nie dotyczy żadnego arkusza: każde -o dotyczy arkuszy podanych przed nim."},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> argumenty = p.argumenty;
        argumenty.insert(argumenty.begin(), KWIZOR_CHECK);
        // Runs in the system temporary folder, where a mistaken write would not land among the
        // sources.
        WynikProcesu w = ::Uruchom(argumenty, fs::temp_directory_path(), 60);
#ifdef _WIN32
        std::erase(w.bledy, '\r');
#endif
        // Exit code 2 and an empty standard output, as for the case kilka_do_pliku in the table.
        EXPECT_EQ(w.kod, 2) << p.blad;
        EXPECT_TRUE(w.wyjscie.empty());
        // The reason must come first, right after the program's name, and be followed at once by
        // the usage text.
        EXPECT_TRUE(w.bledy.starts_with(std::string("kwizor-check: ") + p.blad + "\nUżycie:")) << w.bledy;
    }
}

#ifndef _WIN32
// A pipe (or a device) at the target is never replaced by a file, --nadpisz
// or not, and the refusal does not offer the option that would not help.
TEST(ZArkuszaWywolanie, PotokNieJestZastepowany) {
    // A fixed name, removed both before and after the test.
    const fs::path folder = fs::temp_directory_path() / "kwizor-z-arkusza-potok";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(Arkusze / "sredniki.csv", folder / "sredniki.csv");
    // A named pipe with owner read/write. Opening it for writing with no reader could block, which
    // the 60 limit of the run bounds.
    ASSERT_EQ(mkfifo((folder / "potok.tst").c_str(), 0600), 0);
    // Both calls must be refused the same way, so that --nadpisz cannot turn the pipe into a file.
    for (const bool nadpisz : {true, false}) {
        std::vector<std::string> argumenty{KWIZOR_CHECK, "--z-arkusza", "sredniki.csv", "-o", "potok.tst"};
        // The option goes right after the program's path, before the spreadsheet.
        if (nadpisz) argumenty.insert(argumenty.begin() + 1, "--nadpisz");
        const WynikProcesu w = ::Uruchom(argumenty, folder, 60);
        ASSERT_FALSE(w.zawieszony || w.sygnal);
        EXPECT_EQ(w.kod, 1) << w.wyjscie << w.bledy;
        ZawieraWiersze(w.wyjscie, {"sredniki.csv: zestawu nie zapisano.",
                                   "  Nie można zapisać pliku „potok.tst”: to nie jest zwykły plik, tylko potok "
                                   "(FIFO); zapisz zestaw pod inną nazwą."});
        // Neither output may mention --nadpisz, since replacing would not be done for a pipe.
        EXPECT_EQ((w.wyjscie + w.bledy).find("--nadpisz"), std::string::npos) << w.wyjscie << w.bledy;
        // The pipe is still there and still a pipe, not replaced by a file.
        EXPECT_TRUE(fs::is_fifo(folder / "potok.tst"));
        for (const auto& wpis : fs::directory_iterator(folder))
            EXPECT_NE(wpis.path().extension(), ".tmp") << wpis.path();
    }
    // Removes the folder, pipe included, after both calls.
    fs::remove_all(folder);
}
#endif

}  // namespace
