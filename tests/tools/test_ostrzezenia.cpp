// kwizor-check's warnings, refusal lines, proofreading view and command line,
// run as a set's author runs it.

// GCC 12 with the sanitizers takes std::regex's inner std::function for
// maybe uninitialized (a known false alarm in the library's own code).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Ostrzezenie.h"
#include "Proces.h"

namespace fs = std::filesystem;

namespace {

// Every path the tests use starts from the source tree. `Ostrzezenia` holds the fixtures with one
// slip each. `Ciche` holds sets that must load with no warning at all.
const fs::path Zrodla = KWIZOR_ZRODLA;
const fs::path Ostrzezenia = Zrodla / "tests/tools/dane/ostrzezenia";
const fs::path Ciche = Zrodla / "tests/tools/dane/ciche";

// Puts `KWIZOR_CHECK` in front of the arguments and runs it from `katalog`. The default is the
// source root, so relative fixture paths such as "tests/tools/dane/..." resolve there and come
// back in the output exactly as given. The vector is taken by value, so the caller's list is left
// unchanged.
WynikProcesu Sprawdz(std::vector<std::string> argumenty, const fs::path& katalog = Zrodla) {
    argumenty.insert(argumenty.begin(), KWIZOR_CHECK);
    WynikProcesu w = Uruchom(argumenty, katalog, 120);
#ifdef _WIN32
    // The console's text mode ends lines with CR LF; the expected lines end in LF.
    std::erase(w.wyjscie, '\r');
#endif
    return w;
}

// Splits on '\n' with getline. A final newline adds no empty element and empty text gives an empty
// vector, but a blank line in the middle does become an empty element.
std::vector<std::string> Wiersze(const std::string& tekst) {
    std::vector<std::string> w;
    std::istringstream s(tekst);
    for (std::string wiersz; std::getline(s, wiersz);) w.push_back(wiersz);
    return w;
}

// Parses one `ordered_json` per output line. `ordered_json` keeps keys in the printed order, which
// `JsonMaOpisanyKsztalt` compares against a vector. `parse` throws on any line that is not JSON, a
// blank line included, so stray text fails the test.
std::vector<nlohmann::ordered_json> Json(const std::string& wyjscie) {
    std::vector<nlohmann::ordered_json> w;
    for (const std::string& wiersz : Wiersze(wyjscie)) w.push_back(nlohmann::ordered_json::parse(wiersz));
    return w;
}

// PLIK:WIERSZ:KOLUMNA: ostrzeżenie (pytanie nr N): opis, the form editors jump to.
const std::regex WierszOstrzezenia(
    R"(^(.+):([1-9][0-9]*):([1-9][0-9]*): ostrzeżenie(?: \(pytanie nr ([1-9][0-9]*)\))?: (.+)$)");

// Counts the kinds on the assumption that the enum runs from 0 to `KoniecWczytywania` with no gaps
// and that `KoniecWczytywania` is last. A kind placed after it would be skipped by every loop over
// `IleRodzajow`.
constexpr int IleRodzajow = static_cast<int>(kwizor::RodzajOstrzezenia::KoniecWczytywania) + 1;

// Maps a kind name read from the JSON back to its enum value by trying every value in turn. An
// unknown name records a non-fatal failure and returns `PustyWiersz`, so the test goes on and
// reports its other checks.
kwizor::RodzajOstrzezenia RodzajONazwie(std::string_view nazwa) {
    for (int i = 0; i < IleRodzajow; ++i)
        if (kwizor::NazwaRodzaju(static_cast<kwizor::RodzajOstrzezenia>(i)) == nazwa)
            return static_cast<kwizor::RodzajOstrzezenia>(i);
    ADD_FAILURE() << "nie ma rodzaju " << nazwa;
    return kwizor::RodzajOstrzezenia::PustyWiersz;
}

// One row of the table: the fixture file, its kind as spelled in the JSON "rodzaj" field, and the
// 1-based line, column and question number where its warning must point.
struct Przypadek {
    const char* plik;
    const char* rodzaj;
    int wiersz;
    int kolumna;
    int pytanie;
};

// Makes gtest show a failing parameter by its file name alone.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.plik; }

class JedenRodzaj : public testing::TestWithParam<Przypadek> {};

// Each fixture holds one slip; its warning comes exactly once, at the place
// where the slip starts, in JSON and in the editor format alike.
TEST_P(JedenRodzaj, OstrzezenieWMiejscuPotkniecia) {
    const Przypadek& p = GetParam();
    // `generic_string` gives forward slashes, so the name matches what the program echoes back.
    // The path is relative because `Sprawdz` runs in the source root.
    const std::string plik = (fs::path("tests/tools/dane/ostrzezenia") / p.plik).generic_string();

    const WynikProcesu json = Sprawdz({"--json", plik});
    // A hung or killed run leaves partial output, so the test stops here rather than parse it.
    ASSERT_FALSE(json.zawieszony || json.sygnal);
    const auto obiekty = Json(json.wyjscie);
    ASSERT_EQ(obiekty.size(), 1u);
    std::vector<nlohmann::ordered_json> tegoRodzaju;
    // Only warnings of the row's kind are counted. A fixture may also give others, such as the
    // end-of-loading warning that follows an incomplete last question.
    for (const auto& o : obiekty[0]["ostrzezenia"])
        if (o["rodzaj"] == p.rodzaj) tegoRodzaju.push_back(o);
    ASSERT_EQ(tegoRodzaju.size(), 1u) << obiekty[0]["ostrzezenia"].dump(2);
    const auto& o = tegoRodzaju[0];
    EXPECT_EQ(o["wiersz"], p.wiersz);
    EXPECT_EQ(o["kolumna"], p.kolumna);
    EXPECT_EQ(o["pytanie"], p.pytanie);
    // What is wrong, then its kind's fix (the fixtures' stop is an
    // incomplete question).
    const kwizor::RodzajOstrzezenia rodzaj = RodzajONazwie(p.rodzaj);
    // `KoniecWczytywania` has no Poprawka of its own; its hint comes from the reason loading
    // stopped. For every fixture in the table that reason is an incomplete question.
    const std::string_view poprawka = rodzaj == kwizor::RodzajOstrzezenia::KoniecWczytywania
                                          ? kwizor::PoprawkaPominiecia(kwizor::PowodPominiecia::NiepelnePytanie)
                                          : kwizor::Poprawka(rodzaj);
    const std::string opis = o["opis"].get<std::string>();
    EXPECT_TRUE(opis.ends_with(". Poprawka: " + std::string(poprawka) + ".")) << opis;
    // The description must reach past byte 20 before ". Poprawka: " appears. A description that
    // held only the hint, or almost nothing before it, fails here.
    EXPECT_GT(opis.find(". Poprawka: "), 20u) << opis;

    // The same warning, in the same place, among the summary's lines; the
    // exit status is the summary's alone.
    const WynikProcesu tekst = Sprawdz({plik});
    // The exit status follows only whether the file was refused ("blad" non-null); warnings never
    // change it. The `--json` run must give the same status.
    EXPECT_EQ(tekst.kod, obiekty[0]["blad"].is_null() ? 0 : 1);
    EXPECT_EQ(json.kod, tekst.kod);
    int znalezione = 0;
    for (const std::string& wiersz : Wiersze(tekst.wyjscie)) {
        std::smatch m;
        // Summary and refusal lines do not match the editor pattern and are skipped. Every warning
        // line that does match must name the file exactly as it was passed.
        if (!std::regex_match(wiersz, m, WierszOstrzezenia)) continue;
        EXPECT_EQ(m[1], plik);
        // The file's other warnings are told apart by exact description, which group 5 holds. Only
        // the one equal to the JSON "opis" is counted and checked for its place.
        if (m[5] != opis) continue;
        ++znalezione;
        EXPECT_EQ(std::stoi(m[2]), p.wiersz);
        EXPECT_EQ(std::stoi(m[3]), p.kolumna);
        // Every row in the table expects a question number, so group 4 is matched whenever this
        // line is reached.
        EXPECT_EQ(std::stoi(m[4]), p.pytanie);
    }
    EXPECT_EQ(znalezione, 1) << tekst.wyjscie;
}

// Test names come from the fixture name up to its first dot. The file names use only letters,
// digits and underscores, which gtest accepts in names.
INSTANTIATE_TEST_SUITE_P(
    KwizorCheck, JedenRodzaj,
    testing::Values(Przypadek{"pusty_wiersz.tst", "pusty_wiersz", 2, 1, 2},
                    Przypadek{"pusty_wiersz_utf16le.tst", "pusty_wiersz", 2, 1, 2},
                    Przypadek{"puste_wiersze.tst", "pusty_wiersz", 2, 1, 2},  // a run of three: one warning
                    Przypadek{"pytanie_w_srodku_wiersza.tst", "pytanie_w_srodku_wiersza", 2, 21, 2},
                    Przypadek{"pusta_tresc.tst", "pusta_tresc", 2, 1, 2},
                    Przypadek{"pusta_odpowiedz.tst", "pusta_odpowiedz", 2, 25, 2},
                    Przypadek{"numer_nie_liczba.tst", "numer_nie_liczba", 2, 38, 2},
                    Przypadek{"brak_poprawnej.tst", "brak_poprawnej", 3, 57, 3},
                    Przypadek{"niezamkniety_cudzyslow.tst", "niezamkniety_cudzyslow", 2, 34, 2},
                    Przypadek{"tekst_po_cudzyslowie.tst", "tekst_po_cudzyslowie", 2, 28, 2},
                    Przypadek{"tekst_po_cudzyslowie_cp1250.tst", "tekst_po_cudzyslowie", 2, 28, 2},
                    Przypadek{"podwojny_cudzyslow.tst", "podwojny_cudzyslow", 2, 15, 2},
                    Przypadek{"takie_same_odpowiedzi.tst", "takie_same_odpowiedzi", 2, 23, 2},
                    Przypadek{"powtorzone_pytanie.tst", "powtorzone_pytanie", 4, 1, 4},
                    Przypadek{"naglowek.tst", "naglowek", 1, 1, 1},
                    Przypadek{"inny_separator_sredniki.tst", "inny_separator", 1, 18, 1},
                    Przypadek{"inny_separator_tabulatory.tst", "inny_separator", 1, 10, 1},
                    Przypadek{"kodowanie_iso_8859_2.tst", "kodowanie_iso_8859_2", 1, 6, 1},
                    Przypadek{"kodowanie_cp852.tst", "kodowanie_cp852", 1, 4, 1},
                    Przypadek{"koniec_wczytywania.tst", "koniec_wczytywania", 3, 1, 3}),
    [](const testing::TestParamInfo<Przypadek>& info) {
        // For example, "pusty_wiersz_utf16le.tst" gives the test name "pusty_wiersz_utf16le".
        std::string n = info.param.plik;
        return n.substr(0, n.find('.'));
    });

// Every fixture of the table, and no more: a new fixture needs its row.
TEST(KwizorCheckOstrzezenia, KazdyRodzajMaSwojPlik) {
    // `pliki` holds the fixture file names. `rodzaje` collects every kind those fixtures produce.
    std::set<std::string> pliki, rodzaje;
    for (const auto& e : fs::directory_iterator(Ostrzezenia)) pliki.insert(e.path().filename().string());
    // The 20 files match the 20 rows of the `JedenRodzaj` table, so a fixture added without its
    // row fails here.
    EXPECT_EQ(pliki.size(), 20u);
    // Sixteen kinds for twenty files. `pusty_wiersz` has three fixtures, while
    // `tekst_po_cudzyslowie` and `inny_separator` have two each.
    const std::set<std::string> wszystkie{"pusty_wiersz",           "pytanie_w_srodku_wiersza", "pusta_tresc",
                                          "pusta_odpowiedz",        "numer_nie_liczba",         "brak_poprawnej",
                                          "niezamkniety_cudzyslow", "tekst_po_cudzyslowie",     "podwojny_cudzyslow",
                                          "takie_same_odpowiedzi",  "powtorzone_pytanie",       "naglowek",
                                          "inny_separator",         "kodowanie_iso_8859_2",     "kodowanie_cp852",
                                          "koniec_wczytywania"};
    // All fixtures go into one run, which prints one JSON object per file.
    std::vector<std::string> argumenty{"--json"};
    for (const std::string& p : pliki) argumenty.push_back((Ostrzezenia / p).string());
    for (const auto& o : Json(Sprawdz(argumenty).wyjscie))
        for (const auto& w : o["ostrzezenia"]) rodzaje.insert(w["rodzaj"].get<std::string>());
    // The kinds of all fixtures together must be exactly these sixteen, no more and no fewer.
    EXPECT_EQ(rodzaje, wszystkie);
}

// groff's escapes in the Polish manual pages, as a reader sees them.
std::string JakWidacWPodreczniku(std::string s) {
    // Each groff escape is paired with what a reader sees. Font changes and the zero-width `\&`
    // vanish, and `\~` becomes a no-break space. No escape in the table starts another one, so the
    // order of the pairs does not matter.
    const std::pair<std::string_view, std::string_view> znaki[] = {{"\\(Bq", "„"}, {"\\(rq", "”"}, {"\\(->", "→"},
                                                                   {"\\(en", "–"}, {"\\-", "-"},   {"\\~", "\u00A0"},
                                                                   {"\\fB", ""},   {"\\fR", ""},   {"\\fI", ""},
                                                                   {"\\fP", ""},   {"\\&", ""}};
    // After each replacement the search resumes past the inserted text, so it is never rescanned.
    // When the replacement is empty, the search resumes at the same spot and still finds an escape
    // right next to it: "\fBx\fR" becomes "x".
    for (const auto& [znak, jak] : znaki)
        for (std::size_t i = 0; (i = s.find(znak, i)) != std::string::npos; i += jak.size())
            s.replace(i, znak.size(), jak);
    return s;
}

// The "Poprawka:" lines of kwizor-zestaw(5), by the kinds of warning that
// each entry of its section OSTRZEŻENIA names in square brackets.
std::map<std::string, std::set<std::string>> PoprawkiZPodrecznika() {
    // If the page cannot be opened, the loop reads nothing, the map stays empty and the size check
    // in `PoprawkiJakWPodreczniku` fails.
    std::ifstream plik(Zrodla / "doc/pl/kwizor-zestaw.5");
    std::vector<std::string> wiersze;
    for (std::string w; std::getline(plik, w);) wiersze.push_back(w);
    std::map<std::string, std::set<std::string>> poprawki;
    std::vector<std::string> rodzaje;
    bool wSekcji = false;
    const std::regex rodzaj(R"(\[([a-z0-9_]+)\])");
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        const std::string& w = wiersze[i];
        // Any .SH line resets the flag. Only the exact heading ".SH OSTRZEŻENIA" turns it on, and
        // the next section heading turns it off.
        if (w.starts_with(".SH")) wSekcji = w == ".SH OSTRZEŻENIA";
        if (!wSekcji) continue;
        // Each .TP entry starts over: the kinds in square brackets on its tag line, the next line,
        // become the kinds its hints belong to. A tag naming two kinds files the hint under both.
        if (w == ".TP" && i + 1 < wiersze.size()) {
            rodzaje.clear();
            const std::string& naglowek = wiersze[i + 1];
            for (std::sregex_iterator r(naglowek.begin(), naglowek.end(), rodzaj), koniec; r != koniec; ++r)
                rodzaje.push_back((*r)[1]);
        }
        // Only lines that begin with "Poprawka: " start a hint.
        if (!w.starts_with("Poprawka: ")) continue;
        // A fix runs on until the next request.
        std::string tekst = w.substr(std::string_view("Poprawka: ").size());
        while (i + 1 < wiersze.size() && !wiersze[i + 1].starts_with('.')) tekst += " " + wiersze[++i];
        // The trailing period is required, then dropped, because the program's hint is compared
        // without it and the warning adds the "." itself.
        EXPECT_TRUE(tekst.ends_with('.')) << tekst;
        tekst = JakWidacWPodreczniku(tekst.substr(0, tekst.size() - 1));
        // A hint found before any entry's bracketed kinds belongs to no kind and fails.
        EXPECT_FALSE(rodzaje.empty()) << tekst;
        for (const std::string& r : rodzaje) poprawki[r].insert(tekst);
    }
    return poprawki;
}

// The fixes the warnings end with are those the manual page gives, word for
// word, each under its own kind; a stop before the end of the file has one
// for each of its reasons.
TEST(KwizorCheckOstrzezenia, PoprawkiJakWPodreczniku) {
    // Maps each kind name to the set of Poprawka texts the program can print for it.
    std::map<std::string, std::set<std::string>> zProgramu;
    for (int i = 0; i < IleRodzajow; ++i) {
        const auto r = static_cast<kwizor::RodzajOstrzezenia>(i);
        std::set<std::string>& p = zProgramu[std::string(kwizor::NazwaRodzaju(r))];
        // End-of-loading warnings get one hint per stopping reason: an incomplete question, a
        // number out of range, or the question limit. The set keeps only one copy if two reasons
        // share the same text.
        if (r == kwizor::RodzajOstrzezenia::KoniecWczytywania) {
            for (const auto powod : {kwizor::PowodPominiecia::NiepelnePytanie,
                                     kwizor::PowodPominiecia::LiczbaPozaZakresem, kwizor::PowodPominiecia::LimitPytan})
                p.insert(std::string(kwizor::PoprawkaPominiecia(powod)));
        } else {
            p.insert(std::string(kwizor::Poprawka(r)));
        }
        // An empty hint would be easy to overlook, so each one must have text.
        for (const std::string& tekst : p) EXPECT_FALSE(tekst.empty()) << kwizor::NazwaRodzaju(r);
    }
    const auto zPodrecznika = PoprawkiZPodrecznika();
    for (const auto& [rodzaj, poprawki] : zProgramu) {
        const auto w = zPodrecznika.find(rodzaj);
        // A kind the page never names is reported on its own. Otherwise the two sets of hints must
        // match word for word.
        if (w == zPodrecznika.end())
            ADD_FAILURE() << "kwizor-zestaw(5) nie ma rodzaju [" << rodzaj << "]";
        else
            EXPECT_EQ(w->second, poprawki) << rodzaj;
    }
    // The size check catches kinds that the page lists but the program does not have.
    EXPECT_EQ(zPodrecznika.size(), zProgramu.size());
}

// One row: how many questions in the generated file leave their second answer empty, and the
// sentence the summary warning must carry.
struct Reszta {
    int ile;             // warnings of one kind in the file
    const char* zdanie;  // what the one after the 25th says
};

void PrintTo(const Reszta& r, std::ostream* os) { *os << r.ile; }

class ResztaJednegoRodzaju : public testing::TestWithParam<Reszta> {};

// Of one kind, 25 warnings and then one that stands for the rest and counts
// them, in the right case, with the kind's fix.
TEST_P(ResztaJednegoRodzaju, LiczyPozostale) {
    const Reszta& p = GetParam();
    // The process id in the directory name keeps test processes running at the same time apart.
    const fs::path katalog = fs::temp_directory_path() / ("kwizor-reszta-" + std::to_string(::getpid()));
    fs::create_directories(katalog);
    {
        std::ofstream wy(katalog / "puste.tst", std::ios::binary);
        for (int i = 1; i <= p.ile; ++i) wy << "\"Pytanie " << i << "\",\"a\",,\"c\",\"d\",1\r\n";
    }
    // The file is passed by its bare name from its own directory, so every output line starts with
    // "puste.tst:".
    const WynikProcesu w = Sprawdz({"puste.tst"}, katalog);
    // The directory is removed before any assertion, so a failed `ASSERT` still leaves nothing
    // behind.
    fs::remove_all(katalog);
    EXPECT_EQ(w.kod, 0);
    const std::vector<std::string> wiersze = Wiersze(w.wyjscie);
    // One summary line, 25 warnings, then one line for all the rest.
    ASSERT_EQ(wiersze.size(), 27u) << w.wyjscie;  // the summary, 25 warnings, the rest
    // The closing warning points at the 26th occurrence and counts the ones left. With 47 lines it
    // says 47 − 25 = 22 places, using the plural form for that number; with 26 it says one place,
    // in the singular.
    EXPECT_EQ(wiersze[26], "puste.tst:26:18: ostrzeżenie (pytanie nr 26): " + std::string(p.zdanie) +
                               ", począwszy od tego (wypisano tylko pierwsze 25). Poprawka: " +
                               std::string(kwizor::Poprawka(kwizor::RodzajOstrzezenia::PustaOdpowiedz)) + ".");
}

INSTANTIATE_TEST_SUITE_P(KwizorCheck, ResztaJednegoRodzaju,
                         testing::Values(Reszta{26, "to samo jeszcze w 1 miejscu"},
                                         Reszta{27, "to samo jeszcze w 2 miejscach"},
                                         Reszta{47, "to samo jeszcze w 22 miejscach"}),
                         [](const testing::TestParamInfo<Reszta>& info) { return std::to_string(info.param.ile); });

// Well-formed sets give no warning at all: the sample sets, a clean set in
// every encoding and line-break style, sets that use quotes, commas,
// semicolons inside texts, several lines per question or several questions
// per line as the format allows.
TEST(KwizorCheckOstrzezenia, PoprawneZestawyBezOstrzezen) {
    // Collects the sample sets, every file in `Ciche`, and the clean quiz fixtures in each
    // encoding and line-break style.
    std::vector<std::string> argumenty{"--json"};
    for (const fs::path& katalog : {Zrodla / "resources/zestawy", Ciche})
        for (const auto& e : fs::directory_iterator(katalog)) argumenty.push_back(e.path().string());
    for (const char* p :
         {"trzy.tst", "trzy_bom.tst", "trzy_cp1250.tst", "trzy_cr.tst", "trzy_lf.tst", "trzy_puste_wiersze.tst",
          "trzy_utf16be.tst", "trzy_utf16le.tst", "trzy_utf32be.tst", "trzy_utf32le.tst", "rekordy_poza_wierszami.tst"})
        argumenty.push_back((Zrodla / "tests/quiz/dane" / p).string());
    // The count guards against an empty or missing directory, which would let the test pass with
    // too few files.
    ASSERT_GT(argumenty.size(), 25u);

    const WynikProcesu json = Sprawdz(argumenty);
    EXPECT_EQ(json.kod, 0);
    const auto obiekty = Json(json.wyjscie);
    // There is one object per file; the extra element in `argumenty` is "--json".
    ASSERT_EQ(obiekty.size() + 1, argumenty.size());
    for (const auto& o : obiekty) {
        EXPECT_GT(o["IloscPytan"], 0) << o["plik"];
        EXPECT_TRUE(o["ostrzezenia"].empty()) << o["plik"] << "\n" << o["ostrzezenia"].dump(2);
    }

    // Drops "--json" and runs the same files again as a plain summary. With no warnings, each file
    // should give exactly one summary line.
    argumenty.erase(argumenty.begin());
    const WynikProcesu tekst = Sprawdz(argumenty);
    EXPECT_EQ(tekst.kod, 0);
    EXPECT_EQ(tekst.wyjscie.find("ostrzeżenie"), std::string::npos) << tekst.wyjscie;
    EXPECT_EQ(Wiersze(tekst.wyjscie).size(), argumenty.size()) << tekst.wyjscie;
}

// Three cases in one run: a set loaded with warnings, a set refused for semicolons, and a file
// that does not exist.
TEST(KwizorCheckOstrzezenia, JsonMaOpisanyKsztalt) {
    const WynikProcesu w = Sprawdz({"--json", (Ostrzezenia / "pusty_wiersz.tst").string(),
                                    (Ostrzezenia / "inny_separator_sredniki.tst").string(), "/nie/ma/takiego.tst"});
    EXPECT_EQ(w.kod, 1);
    const auto obiekty = Json(w.wyjscie);
    ASSERT_EQ(obiekty.size(), 3u);
    // This is a vector rather than a set, so the key order must match too, which `ordered_json`
    // makes visible.
    const std::vector<std::string> klucze{"plik",      "kodowanie", "IloscPytan", "Pytania",
                                          "pominieto", "blad",      "ostrzezenia"};
    const std::set<std::string> kluczeOstrzezenia{"wiersz", "kolumna", "pytanie", "rodzaj", "opis"};
    // Kind names are lowercase ASCII letters, digits and underscores only.
    const std::regex ascii("^[a-z0-9_]+$");
    for (const auto& o : obiekty) {
        std::vector<std::string> k;
        for (const auto& [klucz, wartosc] : o.items()) k.push_back(klucz);
        EXPECT_EQ(k, klucze);
        ASSERT_TRUE(o["ostrzezenia"].is_array());
        for (const auto& ostrz : o["ostrzezenia"]) {
            std::set<std::string> ko;
            for (const auto& [klucz, wartosc] : ostrz.items()) ko.insert(klucz);
            EXPECT_EQ(ko, kluczeOstrzezenia);
            EXPECT_TRUE(ostrz["wiersz"].is_number_integer() && ostrz["wiersz"] >= 1);
            EXPECT_TRUE(ostrz["kolumna"].is_number_integer() && ostrz["kolumna"] >= 1);
            // "pytanie" is null for a warning that belongs to no question.
            EXPECT_TRUE(ostrz["pytanie"].is_null() || ostrz["pytanie"] >= 1);
            EXPECT_TRUE(std::regex_match(ostrz["rodzaj"].get<std::string>(), ascii));
        }
    }
    // Blank line: question 2 empty, "10" its right answer... and so on, as
    // the program loads it; the warnings change none of it.
    EXPECT_EQ(obiekty[0]["IloscPytan"], 3);
    // The blank line counts as an empty field, so question 2's text is empty and its first answer
    // is the next line's question.
    EXPECT_EQ(obiekty[0]["Pytania"][1]["Tresc"], "");
    EXPECT_EQ(obiekty[0]["Pytania"][1]["Odp1"], "Ile nóg ma pająk?");
    EXPECT_TRUE(obiekty[0]["blad"].is_null());
    // The semicolon set is refused, yet it still carries its `inny_separator` warning.
    EXPECT_FALSE(obiekty[1]["blad"].is_null());
    EXPECT_EQ(obiekty[1]["ostrzezenia"][0]["rodzaj"], "inny_separator");
    // A missing file still gets its "ostrzezenia" key, holding an empty array.
    EXPECT_TRUE(obiekty[2]["ostrzezenia"].empty());
}

// A refusal in the editor format: with the place the program's message
// names, or without one; a refusal for semicolons says so.
TEST(KwizorCheckOstrzezenia, WierszBledu) {
    // Four files in one run, each refused in a different way; their error lines must follow the
    // argument order.
    const std::string p300 = "tests/quiz/dane/poprawna_300.tst";
    const std::string sredniki = "tests/tools/dane/ostrzezenia/inny_separator_sredniki.tst";
    const WynikProcesu w = Sprawdz({p300, "tests/quiz/dane/pusty.tst", sredniki, "nie_ma.tst"});
    EXPECT_EQ(w.kod, 1);
    std::vector<std::string> bledy;
    for (const std::string& wiersz : Wiersze(w.wyjscie))
        if (wiersz.find(": błąd: ") != std::string::npos) bledy.push_back(wiersz);
    // Exactly one error line per file.
    ASSERT_EQ(bledy.size(), 4u) << w.wyjscie;
    EXPECT_TRUE(bledy[0].starts_with(p300 + ":2:21: błąd: W pliku „" + p300 + "” pytanie nr 2")) << bledy[0];
    // The empty file's message names no place, so "błąd" follows the file name directly.
    EXPECT_TRUE(bledy[1].starts_with("tests/quiz/dane/pusty.tst: błąd: Plik „")) << bledy[1];
    EXPECT_TRUE(bledy[2].starts_with(sredniki + ":1:1: błąd: ")) << bledy[2];
    EXPECT_NE(bledy[2].find("średniki"), std::string::npos) << bledy[2];
    // The same one hint as the warning gives.
    EXPECT_TRUE(bledy[2].ends_with(
        " Poprawka: " + std::string(kwizor::Poprawka(kwizor::RodzajOstrzezenia::InnySeparator)) + "."))
        << bledy[2];
    // The missing file is refused with no place in front of its message.
    EXPECT_TRUE(bledy[3].starts_with("nie_ma.tst: błąd: ")) << bledy[3];
    EXPECT_NE(bledy[3].find("nie istnieje"), std::string::npos);
}

// Rejects any C0 control except newline, which includes tab, and DEL. It also rejects the UTF-8
// forms of U+009B and U+202E. Tabs must therefore reach the terminal written as "\t".
bool BezpiecznyDlaTerminala(const std::string& s) {
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\n') || b == 0x7F) return false;
    }
    return s.find("\xC2\x9B") == std::string::npos && s.find("\xE2\x80\xAE") == std::string::npos;
}

// A crafted file name and crafted texts reach the terminal only escaped,
// in the summary, the warnings, the refusal and the proofreading view.
TEST(KwizorCheckOstrzezenia, ZnakiSterujaceTylkoWidoczne) {
#ifdef _WIN32
    // `GTEST_SKIP` leaves the test body at once.
    GTEST_SKIP() << "Windows nie pozwala na znaki sterujące w nazwach plików";
#endif
    const fs::path katalog = fs::temp_directory_path() / ("kwizor-ostrzezenia-" + std::to_string(::getpid()));
    fs::create_directories(katalog);
    // The name holds ESC sequences, a BEL, a tab and a lone 0x9B byte that is not UTF-8.
    const std::string nazwa = "zestaw\x1b[31m\x1b]0;tytul\x07\t\x9b.tst";
    {
        std::ofstream wy(katalog / nazwa, std::ios::binary);
        // The first question has an empty second answer and the number 7. The second repeats the
        // first question's text. The third stops after one answer, so it is incomplete.
        wy << "\"Pytanie\x1b[2J\",\"a\x1b]0;x\x07\",\"\",\"c\xC2\x9B\",\"d\xE2\x80\xAE\",7\r\n"
              "\"Pytanie\x1b[2J\",\"a\x1b]0;x\x07\",\"b\",\"c\xC2\x9B\",\"d\xE2\x80\xAE\",1\r\n"
              "\"Urwane\x1b[5m\",a\r\n";
    }
    const std::string odrzucony = "odrzucony\x1b[1m.tst";
    {
        std::ofstream wy(katalog / odrzucony, std::ios::binary);
        wy << "a,b,c,d,e,\"\t300\"\r\n";
    }
    // The same checks run for the plain summary and for `--pokaz`.
    for (const std::vector<std::string>& opcje : std::vector<std::vector<std::string>>{{}, {"--pokaz"}}) {
        std::vector<std::string> argumenty = opcje;
        argumenty.push_back(nazwa);
        argumenty.push_back(odrzucony);
        const WynikProcesu w = Sprawdz(argumenty, katalog);
        EXPECT_EQ(w.kod, 1);
        EXPECT_TRUE(BezpiecznyDlaTerminala(w.wyjscie)) << w.wyjscie;
        // Only two questions load, since the third is incomplete; the name is shown with every
        // control written as an escape.
        EXPECT_NE(w.wyjscie.find("zestaw\\x1b[31m\\x1b]0;tytul\\x07\\t\\x9b.tst: 2 pytania"), std::string::npos)
            << w.wyjscie;
        EXPECT_NE(w.wyjscie.find("odrzucony\\x1b[1m.tst:1:11: błąd: "), std::string::npos) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find("„\\t300”"), std::string::npos) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find("„Pytanie\\x1b[2J” powtarza"), std::string::npos) << w.wyjscie;
    }
    const WynikProcesu pokaz = Sprawdz({"--pokaz", nazwa}, katalog);
    EXPECT_NE(pokaz.wyjscie.find("    1. a\\x1b]0;x\\x07\n"), std::string::npos) << pokaz.wyjscie;
    EXPECT_NE(pokaz.wyjscie.find("    3. c\\u009b\n"), std::string::npos) << pokaz.wyjscie;
    EXPECT_NE(pokaz.wyjscie.find("    4. d\\u202e\n"), std::string::npos) << pokaz.wyjscie;
    fs::remove_all(katalog);
}

// Proofreading: each question as a reader sees it, the right answer marked,
// its warnings under it; warnings of no loaded question at the end.
TEST(KwizorCheckOstrzezenia, PokazDoKorekty) {
    // The whole output is compared byte for byte.
    const std::string plik = "tests/tools/dane/ostrzezenia/pusty_wiersz.tst";
    const WynikProcesu w = Sprawdz({"--pokaz", plik});
    EXPECT_EQ(w.kod, 0);
    // Each warning sits under the question it belongs to; the 4:51 one goes under question 3. The
    // warning for the incomplete question 4 comes last, after a blank line, since that question
    // never loads.
    const std::string oczekiwane =
        plik +
        ": 3 pytania, kodowanie UTF-8.\n"
        "  Pytania bez poprawnej odpowiedzi (żaden przycisk nie da punktu): nr 3 (numer 0).\n"
        "  Pytanie nr 4 (od wiersza 4, kolumny 57) nie zostanie wczytane: jest niepełne, bo plik kończy się "
        "przed numerem poprawnej odpowiedzi.\n"
        "\n"
        "Pytanie nr 1: Stolica Polski?\n"
        "    1. Kraków\n"
        "  * 2. Warszawa   <- poprawna\n"
        "    3. Gdańsk\n"
        "    4. Poznań\n"
        "\n"
        "Pytanie nr 2: (pusto)\n"
        "    1. Ile nóg ma pająk?\n"
        "    2. 6\n"
        "    3. 8\n"
        "  * 4. 10   <- poprawna\n" +
        plik +
        ":2:1: ostrzeżenie (pytanie nr 2): pusty wiersz to pusta pozycja, więc wszystkie dalsze pozycje przesuwają "
        "się o jedną: uczeń widzi pytania pomieszane z odpowiedziami. Poprawka: usuń puste wiersze; pytań nie "
        "oddziela się pustymi wierszami.\n"
        "\n"
        "Pytanie nr 3: 2\n"
        "    1. Najdłuższa rzeka Polski?\n"
        "    2. Odra\n"
        "    3. Warta\n"
        "    4. Wisła\n"
        "    (żadna odpowiedź nie jest poprawna: numer 0)\n" +
        plik +
        ":3:38: ostrzeżenie (pytanie nr 3): to pytanie zaczyna się w środku wiersza, a pozostałe na początku: w "
        "pytaniu przed nim brakuje jednej części (np. odpowiedzi) albo jest jedna za dużo, więc uczeń widzi dalsze "
        "pytania pomieszane z odpowiedziami. Poprawka: w pytaniu przed nim dopisz brakującą część albo usuń "
        "nadmiarową.\n" +
        plik +
        ":4:51: ostrzeżenie (pytanie nr 3): numer poprawnej odpowiedzi, „Bug”, nie jest liczbą: program "
        "przyjmuje 0, więc żaden przycisk nie daje punktu. Poprawka: wpisz numer poprawnej odpowiedzi: 1, 2, "
        "3 albo 4.\n"
        "\n" +
        plik +
        ":4:57: ostrzeżenie (pytanie nr 4): to pytanie jest niepełne (plik kończy się przed numerem "
        "poprawnej odpowiedzi) i nie zostanie wczytane. Poprawka: uzupełnij to pytanie albo je usuń.\n";
    EXPECT_EQ(w.wyjscie, oczekiwane);
}

// One command line, with its expected exit status and a fragment expected on each stream.
struct Wywolanie {
    const char* nazwa;
    std::vector<std::string> argumenty;
    int kod;
    const char* naWyjsciu;  // on standard output, or "" for nothing there
    const char* wBledach;   // on standard error, or "" for nothing there
};

void PrintTo(const Wywolanie& w, std::ostream* os) { *os << w.nazwa; }

class WierszPolecen : public testing::TestWithParam<Wywolanie> {};

TEST_P(WierszPolecen, UzycieIKodWyjscia) {
    const Wywolanie& p = GetParam();
    const WynikProcesu w = Sprawdz(p.argumenty);
    EXPECT_EQ(w.kod, p.kod);
    // An empty fragment means the stream must be completely empty.
    if (*p.naWyjsciu)
        EXPECT_NE(w.wyjscie.find(p.naWyjsciu), std::string::npos) << w.wyjscie;
    else
        EXPECT_EQ(w.wyjscie, "");
    if (*p.wBledach)
        EXPECT_NE(w.bledy.find(p.wBledach), std::string::npos) << w.bledy;
    else
        EXPECT_EQ(w.bledy, "");
    // The usage names every option.
    const std::string& uzycie = w.kod == 2 ? w.bledy : w.wyjscie;
    // Checked only for usage errors and for an exact `--help`.
    if (w.kod == 2 || p.argumenty == std::vector<std::string>{"--help"}) {
        for (const char* opcja : {"--json", "--pokaz", "--help", "-h", "--version", "--", "--z-arkusza", "-o",
                                  "--pomin-zle-wiersze", "--nadpisz", "--wszystkie-zmiany"})
            EXPECT_NE(uzycie.find(opcja), std::string::npos) << opcja;
    }
}

// Case names come from `nazwa`. An unknown option is echoed back with its ESC written as "\x1b",
// just as in file names.
INSTANTIATE_TEST_SUITE_P(
    KwizorCheck, WierszPolecen,
    testing::Values(Wywolanie{"pomoc", {"--help"}, 0, "Użycie: kwizor-check", ""},
                    Wywolanie{"pomoc_krotko", {"-h"}, 0, "Użycie: kwizor-check", ""},
                    Wywolanie{"wersja", {"--version"}, 0, "kwizor-check (Kwizor) 1.", ""},
                    Wywolanie{"bez_plikow", {}, 2, "", "nie podano żadnego pliku"},
                    Wywolanie{"same_opcje", {"--json"}, 2, "", "Użycie: kwizor-check"},
                    Wywolanie{"nieznana_opcja", {"--xml", "a.tst"}, 2, "", "nieznana opcja „--xml”"},
                    Wywolanie{"nieznana_opcja_ze_znakami", {"--\x1b[31m"}, 2, "", "nieznana opcja „--\\x1b[31m”"},
                    Wywolanie{"json_i_pokaz", {"--json", "--pokaz", "a.tst"}, 2, "", "razem"}),
    [](const testing::TestParamInfo<Wywolanie>& info) { return std::string(info.param.nazwa); });

}  // namespace
