// Spreadsheets saved as text, written as sets and loaded back by the loader:
// each set must load as exactly the rows' texts, or the report must list
// what was changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CzytajPlik.h"
#include "CzytnikPozycji.h"
#include "RaportArkusza.h"
#include "WczytajZestaw.h"
#include "ZamienArkusz.h"
#include "ZnajdzOstrzezenia.h"

using kwizor::Kodowanie;
using kwizor::ZlyWiersz;

namespace fs = std::filesystem;

namespace {

const fs::path Arkusze = fs::path(KWIZOR_DANE) / "arkusze";

struct Wiersz {
    const char* tresc;
    const char* odp[4];
    int poprawna;
};

struct Miejsce {
    int wiersz, kolumna;
    friend bool operator==(const Miejsce&, const Miejsce&) = default;
};

struct Przypadek {
    const char* plik;
    bool pomijajZle;
    bool rozpoznany;  // RozpoznajArkusz takes it for a spreadsheet's export
    char separator;
    Kodowanie kodowanie;  // of the spreadsheet
    bool naglowek;
    Kodowanie zapisany;           // of the set written
    std::vector<Wiersz> pytania;  // none: nothing may be written
    std::vector<Miejsce> zmiany;  // where the report says something changed
    std::vector<ZlyWiersz> zle;
};

void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.plik << (p.pomijajZle ? " (pomijane)" : ""); }

constexpr Kodowanie Cp = Kodowanie::Windows1250, U8 = Kodowanie::Utf8;

const Wiersz Stolica = {"Stolica Polski to:", {"Kraków", "Warszawa", "Gdańsk", "Poznań"}, 2};
const Wiersz Pajak = {"Ile nóg ma pająk?", {"6", "8", "10", "4"}, 2};
const Wiersz Kot = {"Ile nóg ma kot?", {"2", "4", "6", "8"}, 2};
const Wiersz Zolw = {"Żółw, ślimak czy ćma?", {"żółw", "ślimak", "ćma", "żadne"}, 1};

// One case a row, as wide as it reads.
// clang-format off
const Przypadek Przypadki[] = {
    {"sredniki.csv", false, true, ';', Cp, false, Cp,
     {Stolica, {"Najdłuższa rzeka, która płynie przez Polskę:", {"Odra", "Warta", "Wisła", "Bug"}, 3}, Pajak},
     {}, {}},
    {"tabulatory.txt", false, true, '\t', Cp, false, Cp, {Stolica, Pajak}, {}, {}},
    {"tabulatory_utf16le.txt", false, true, '\t', Kodowanie::Utf16LE, true, Cp, {Stolica, Zolw}, {{1, 0}}, {}},
    {"tabulatory_utf16be.txt", false, true, '\t', Kodowanie::Utf16BE, true, Cp, {Stolica, Zolw}, {{1, 0}}, {}},
    {"utf8_bom.csv", false, true, ';', U8, true, Cp, {Stolica, Pajak}, {{1, 0}}, {}},
    {"utf8.csv", false, true, ';', U8, false, Cp, {Stolica, Pajak}, {}, {}},
    // Commas: a set's own separator, so only a known spreadsheet is read so.
    {"przecinki.csv", false, false, ',', U8, true, Cp,
     {{"Najdłuższa rzeka, która płynie przez Polskę:", {"Odra", "Warta", "Wisła", "Bug"}, 3},
      {"Kto nakręcił „Potop”?", {"Wajda", "Hoffman", "Kieślowski", "Zanussi"}, 2}},
     {{1, 0}, {3, 1}}, {}},
    {"cudzyslowy.csv", false, true, ';', Cp, false, Cp,
     {{"Kto nakręcił „Potop”?", {"Wajda", "Hoffman", "Kieślowski", "Zanussi"}, 2},
      {"„Pan Tadeusz” to:", {"epopeja", "nowela", "fraszka", "oda „do młodości”"}, 1},
      {"Cal to 2,54 cm, czyli 1”", {"tak", "nie", "(„może”)", "nie wiem"}, 1}},
     {{1, 1}, {2, 1}, {2, 5}, {3, 1}, {3, 4}}, {}},
    {"podzial_wiersza.csv", false, true, ';', Cp, false, Cp,
     {{"Pierwszy wiersz drugi wiersz", {"a", "b", "c", "d"}, 1},
      {"Dalej", {"raz dwa ", "b", "c", "d"}, 2},
      {"Ostatnie", {"a", "b", "c", "d"}, 3}},
     {{1, 1}, {2, 2}}, {}},
    {"krotki_wiersz.csv", false, true, ';', Cp, false, Cp, {}, {}, {{2, 5}}},
    {"krotki_wiersz.csv", true, true, ';', Cp, false, Cp, {Stolica, Kot}, {}, {{2, 5}}},
    {"dlugi_wiersz.csv", false, true, ';', Cp, false, Cp, {}, {}, {{2, 7}}},
    {"dlugi_wiersz.csv", true, true, ';', Cp, false, Cp, {Stolica, Kot}, {}, {{2, 7}}},
    {"poza_cp1250.csv", false, true, ';', U8, false, U8,
     {Stolica, {"Jak jest „żaba” po rosyjsku?", {"жаба", "лягушка", "рыба", "кот"}, 2},
      {"Ñandú to:", {"ptak", "ryba", "drzewo", "miasto"}, 1}},
     {{2, 2}}, {}},
    // In Windows-1250 "ĘŚ" is CA 8C, a valid UTF-8 sequence: the program
    // would read such a set as UTF-8.
    {"jak_utf8.csv", false, true, ';', U8, false, U8,
     {{"CZĘŚCI MOWY", {"RZECZOWNIK", "CZASOWNIK", "PRZYMIOTNIK", "LICZEBNIK"}, 1}}, {{0, 0}}, {}},
    // Numbers outside 1..4 are written as they are: the check warns.
    {"numery.csv", false, true, ';', Cp, false, Cp,
     {{"Pytanie zero", {"a", "b", "c", "d"}, 0},
      {"Pytanie siedem", {"a", "b", "c", "d"}, 7},
      {"Pytanie bez numeru", {"a", "b", "c", "d"}, 0},
      {"Pytanie z ułamkiem", {"a", "b", "c", "d"}, 0}},
     {}, {}},
    {"puste_wiersze.csv", false, true, ';', Cp, false, Cp, {Stolica, Pajak}, {{2, 0}, {5, 0}}, {}},
    {"odstepy.csv", false, true, ';', Cp, false, Cp, {{"  Wcięte pytanie  ", {" a ", "", "\tc\t", "d"}, 1}}, {}, {}},
};
// clang-format on

class Arkusz : public testing::TestWithParam<Przypadek> {};

TEST_P(Arkusz, ZestawWczytujeSieJakWiersze) {
    const Przypadek& p = GetParam();
    const std::string dane = CzytajPlik(Arkusze / p.plik);
    ASSERT_FALSE(dane.empty());

    const auto rozpoznany = kwizor::RozpoznajArkusz(dane);
    EXPECT_EQ(rozpoznany.has_value(), p.rozpoznany);
    const auto opis = kwizor::OpiszArkusz(dane);
    ASSERT_TRUE(opis);
    EXPECT_EQ(opis->separator, p.separator);
    EXPECT_EQ(opis->kodowanie, p.kodowanie);
    EXPECT_EQ(opis->naglowek, p.naglowek);
    if (rozpoznany) {
        EXPECT_EQ(rozpoznany->separator, opis->separator);
    }

    const kwizor::WynikZamiany w = kwizor::ZamienArkusz(dane, {p.pomijajZle});
    std::vector<Miejsce> zmiany;
    for (const kwizor::Zmiana& z : w.zmiany) {
        zmiany.push_back({z.wiersz, z.kolumna});
        EXPECT_FALSE(kwizor::OpisZmiany(z).empty());
    }
    EXPECT_EQ(zmiany, p.zmiany);
    EXPECT_EQ(w.zleWiersze, p.zle);

    if (p.pytania.empty()) {
        EXPECT_FALSE(w.udane());
        EXPECT_TRUE(w.zestaw.empty());
        EXPECT_EQ(w.pytania, 0);
        return;
    }
    ASSERT_TRUE(w.udane()) << kwizor::OpisBleduZamiany(w);
    EXPECT_EQ(w.kodowanie, p.zapisany);
    EXPECT_EQ(w.pytania, static_cast<int>(p.pytania.size()));
    EXPECT_EQ(w.zestaw.starts_with("\xEF\xBB\xBF"), p.zapisany == U8);

    // One question to a line, every line ended by CR LF.
    const auto crlf = static_cast<std::size_t>(std::count(w.zestaw.begin(), w.zestaw.end(), '\n'));
    EXPECT_EQ(crlf, p.pytania.size());
    EXPECT_EQ(static_cast<std::size_t>(std::count(w.zestaw.begin(), w.zestaw.end(), '\r')), crlf);
    EXPECT_TRUE(w.zestaw.ends_with("\r\n"));

    const kwizor::WynikWczytania zestaw = kwizor::WczytajZestawZDanych(w.zestaw);
    ASSERT_TRUE(zestaw.udane());
    EXPECT_EQ(zestaw.kodowanie, p.zapisany);
    EXPECT_FALSE(zestaw.pominieto);
    ASSERT_EQ(zestaw.IloscPytan, static_cast<int>(p.pytania.size()));
    for (std::size_t i = 0; i < p.pytania.size(); ++i) {
        const kwizor::Pytanie& q = zestaw.pytania[i + 1];
        const Wiersz& r = p.pytania[i];
        EXPECT_EQ(q.Tresc, r.tresc) << "pytanie " << i + 1;
        EXPECT_EQ(q.Odp1, r.odp[0]) << "pytanie " << i + 1;
        EXPECT_EQ(q.Odp2, r.odp[1]) << "pytanie " << i + 1;
        EXPECT_EQ(q.Odp3, r.odp[2]) << "pytanie " << i + 1;
        EXPECT_EQ(q.Odp4, r.odp[3]) << "pytanie " << i + 1;
        EXPECT_EQ(q.Poprawna, r.poprawna) << "pytanie " << i + 1;
    }

    // Nothing the author is warned about comes from the writing itself.
    using enum kwizor::RodzajOstrzezenia;
    for (const kwizor::Ostrzezenie& o : kwizor::ZnajdzOstrzezenia(w.zestaw, zestaw))
        EXPECT_TRUE(o.rodzaj == BrakPoprawnej || o.rodzaj == NumerNieLiczba || o.rodzaj == PustaOdpowiedz) << o.opis;
}

INSTANTIATE_TEST_SUITE_P(Pliki, Arkusz, testing::ValuesIn(Przypadki));

// What the report says, for the kinds of change a teacher must understand.
TEST(ZamianaArkusza, OpisyZmianMowiaCoZamieniono) {
    const auto w = kwizor::ZamienArkusz("\"A \"\"b\"\"\";x;y;\"z\nw\";v;1\r\n");
    ASSERT_TRUE(w.udane());
    ASSERT_EQ(w.zmiany.size(), 2u);
    EXPECT_EQ(kwizor::OpisZmiany(w.zmiany[0]), "zamieniono 2 znaki \" na „ i ” (w zestawie znak \" kończy tekst)");
    EXPECT_EQ(kwizor::OpisZmiany(w.zmiany[1]),
              "zamieniono podział wiersza na spację (w zestawie koniec wiersza kończy tekst)");
    EXPECT_EQ(kwizor::MiejsceWArkuszu(1, 4), "wiersz 1, kolumna D (odpowiedź 3)");
    EXPECT_EQ(kwizor::MiejsceWArkuszu(7, 0), "wiersz 7");
    EXPECT_EQ(kwizor::OpisZlegoWiersza({7, 5}),
              "wiersz 7 ma 5 komórek zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi)");
    EXPECT_TRUE(kwizor::OpisZlegoWiersza({3, 1}).starts_with("wiersz 3 ma 1 komórkę zamiast"));
    EXPECT_TRUE(kwizor::OpisZlegoWiersza({3, 22}).starts_with("wiersz 3 ma 22 komórki zamiast"));
}

// Nothing is made up: a file that is no spreadsheet, or has no question
// left, is refused with a reason.
TEST(ZamianaArkusza, BezPytanNicNieZapisuje) {
    struct {
        const char* dane;
        bool pomijaj;
        const char* wBledzie;
    } const przypadki[] = {
        {"", false, "nie wygląda na arkusz"},
        {"jedno zdanie bez separatorów\r\n", false, "nie wygląda na arkusz"},
        {"a;b;c;d\r\ne;f;g;h\r\n", false, "2 wiersze (pierwszy to wiersz 1) nie mają"},
        {"a;b;c;d\r\ne;f;g;h\r\n", true, "ani jednego pytania"},
    };
    for (const auto& p : przypadki) {
        const auto w = kwizor::ZamienArkusz(p.dane, {p.pomijaj});
        ASSERT_FALSE(w.udane()) << p.dane;
        EXPECT_NE(kwizor::OpisBleduZamiany(w).find(p.wBledzie), std::string::npos) << kwizor::OpisBleduZamiany(w);
        EXPECT_TRUE(w.zestaw.empty());
    }
}

// A cell whose quote never closes takes the rest of the file; a text after
// a closing quote is kept. Both are listed.
TEST(ZamianaArkusza, ZleCudzyslowySaWRaporcie) {
    const auto w = kwizor::ZamienArkusz("P;a;b;c;d;1\r\nQ;\"a\"x;b;c;d;2\r\nR;a;b;c;d;\"3\r\n");
    ASSERT_TRUE(w.udane()) << kwizor::OpisBleduZamiany(w);
    ASSERT_EQ(w.zmiany.size(), 3u);
    EXPECT_EQ((Miejsce{w.zmiany[0].wiersz, w.zmiany[0].kolumna}), (Miejsce{2, 2}));
    EXPECT_NE(kwizor::OpisZmiany(w.zmiany[0]).find("„x”"), std::string::npos);
    EXPECT_EQ((Miejsce{w.zmiany[1].wiersz, w.zmiany[1].kolumna}), (Miejsce{3, 6}));
    EXPECT_NE(kwizor::OpisZmiany(w.zmiany[1]).find("nie zamyka się"), std::string::npos);
    const auto zestaw = kwizor::WczytajZestawZDanych(w.zestaw);
    ASSERT_EQ(zestaw.IloscPytan, 3);
    EXPECT_EQ(zestaw.pytania[2].Odp1, "ax");
    EXPECT_EQ(zestaw.pytania[3].Poprawna, 3);
}

// A set is never taken for a spreadsheet: every set among the tests' files
// and the sample sets, whatever its texts hold. The two fixtures that are a
// spreadsheet's export saved under a set's name (the warning about
// semicolons and tabs) are taken for one.
TEST(RozpoznanieArkusza, ZestawyNieSaArkuszami) {
    const fs::path zrodla = KWIZOR_ZRODLA;
    const fs::path arkuszeZestawow[] = {zrodla / "tests/tools/dane/ostrzezenia/inny_separator_sredniki.tst",
                                        zrodla / "tests/tools/dane/ostrzezenia/inny_separator_tabulatory.tst"};
    int zestawy = 0;
    for (const fs::path& katalog : {zrodla / "tests", zrodla / "resources/zestawy"}) {
        for (const auto& wpis : fs::recursive_directory_iterator(katalog)) {
            if (!wpis.is_regular_file() || wpis.path().extension() != ".tst") continue;
            ++zestawy;
            const bool arkusz = std::find(std::begin(arkuszeZestawow), std::end(arkuszeZestawow), wpis.path()) !=
                                std::end(arkuszeZestawow);
            const auto opis = kwizor::RozpoznajArkusz(CzytajPlik(wpis.path()));
            EXPECT_EQ(opis.has_value(), arkusz) << wpis.path();
        }
    }
    EXPECT_GT(zestawy, 50);
}

// What the loader must make of a written set, from its lines alone: each
// line one question, its number after the last quoted text.
struct Oczekiwane {
    int pytania = 0;
    bool odrzucony = false;  // a number outside 0..255
    bool urwany = false;     // a number beyond 16 bits ends the reading
};

Oczekiwane ZLinii(std::string_view zestaw) {
    Oczekiwane o;
    for (std::size_t od = 0; od < zestaw.size() && o.pytania < 32767;) {
        const std::size_t koniec = zestaw.find("\r\n", od);
        std::string_view numer = zestaw.substr(od, koniec - od);
        numer.remove_prefix(numer.rfind("\",") + 2);
        if (numer.starts_with('"')) numer = numer.substr(1, numer.size() - 2);
        const kwizor::OdczytanaLiczba l = kwizor::CzytajLiczbe(numer);
        if (l.pozaZakresem) {
            o.urwany = true;
            break;
        }
        if (l.wartosc < 0 || l.wartosc > 255) {
            o.odrzucony = true;
            break;
        }
        ++o.pytania;
        od = koniec + 2;
    }
    return o;
}

// Whatever the bytes, a set that is written loads whole: as many questions as
// were written, and none of the slips that would show a fault in the writing
// (a quote or a line break left in a text, an item too many or too few). A
// number is written as the cell holds it, so the program may still refuse
// the set or stop at a number, as it would any set. The fuzzer's corpus holds
// the hostile files the loader has met.
TEST(ZamianaArkusza, KazdyZapisanyZestawWczytujeSieCaly) {
    int zapisane = 0;
    for (const auto& wpis : fs::directory_iterator(fs::path(KWIZOR_ZRODLA) / "fuzz/corpus")) {
        const std::string dane = CzytajPlik(wpis.path());
        const auto w = kwizor::ZamienArkusz(dane, {true});
        if (!w.udane()) {
            EXPECT_TRUE(w.zestaw.empty());
            continue;
        }
        ++zapisane;
        const auto zestaw = kwizor::WczytajZestawZDanych(w.zestaw);
        const Oczekiwane o = ZLinii(w.zestaw);
        if (o.odrzucony || (o.urwany && o.pytania == 0)) {
            ASSERT_FALSE(zestaw.udane()) << wpis.path();
            EXPECT_EQ(zestaw.blad->rodzaj,
                      o.odrzucony ? kwizor::RodzajBledu::PoprawnaPozaZakresem : kwizor::RodzajBledu::BrakPytan)
                << wpis.path();
            continue;
        }
        ASSERT_TRUE(zestaw.udane()) << wpis.path();
        EXPECT_EQ(zestaw.IloscPytan, o.pytania) << wpis.path();
        EXPECT_EQ(zestaw.pominieto.has_value(), o.urwany || w.pytania > 32767) << wpis.path();
        if (o.urwany) continue;
        EXPECT_EQ(o.pytania, std::min(w.pytania, 32767)) << wpis.path();
        using enum kwizor::RodzajOstrzezenia;
        for (const kwizor::Ostrzezenie& ostrzezenie : kwizor::ZnajdzOstrzezenia(w.zestaw, zestaw))
            EXPECT_TRUE(ostrzezenie.rodzaj != NiezamknietyCudzyslow && ostrzezenie.rodzaj != TekstPoCudzyslowie &&
                        ostrzezenie.rodzaj != PodwojnyCudzyslow && ostrzezenie.rodzaj != PustyWiersz &&
                        ostrzezenie.rodzaj != PytanieWSrodkuWiersza && ostrzezenie.rodzaj != KoniecWczytywania)
                << wpis.path() << ": " << ostrzezenie.opis;
    }
    EXPECT_GT(zapisane, 100);
}

}  // namespace

// A sheet of many quoted cells and many short rows: the counts are whole, and
// only the first changes and rows of each kind are kept unless all are asked
// for, in row order.
TEST(ZamianaArkusza, ZmianyPoliczoneWszystkieZachowanePierwsze) {
    std::string dane;
    for (int i = 0; i < 25; ++i) dane += "\"P \"\"x\"\"\";a;b;c;d;1\r\nkrotki;wiersz;bez;szostej\r\n";
    for (const bool wszystkie : {false, true}) {
        const auto w = kwizor::ZamienArkusz(dane, {true, wszystkie});
        ASSERT_TRUE(w.udane());
        EXPECT_EQ(w.pytania, 25);
        EXPECT_EQ(w.ile(kwizor::RodzajZmiany::Cudzyslowy), 25);
        EXPECT_EQ(w.ileZlychWierszy, 25);
        const std::size_t zachowane = wszystkie ? 25u : static_cast<std::size_t>(kwizor::PierwszeZmiany);
        EXPECT_EQ(w.zmiany.size(), zachowane);
        ASSERT_EQ(w.zleWiersze.size(), zachowane);
        EXPECT_EQ(w.zleWiersze.back().wiersz, 2 * static_cast<int>(zachowane));
        EXPECT_EQ(w.przycieta(), !wszystkie);
    }
}

namespace {

// A quote opening a cell that runs on past its row: the rows it takes in
// are lost to the set whether rows are skipped or not, so nothing is
// written, and the place where it opens is named. A line break inside a
// cell of a row of six cells is what spreadsheets write, and stays one.
struct Przelykniete {
    const char* nazwa;
    const char* dane;
    // none: a set is written
    std::optional<kwizor::OtwartyCudzyslow> cudzyslow;
    const char* wBledzie;
};

// clang-format off
const Przelykniete PrzelykniecieCudzyslowem[] = {
    {"niezamkniety w drugim wierszu", "P;a;b;c;d;1\r\n\"Q;a;b;c;d;2\r\nR;a;b;c;d;3\r\nS;a;b;c;d;4\r\n",
     kwizor::OtwartyCudzyslow{2, 1, 2, false},
     "Wiersz 2, kolumna A (pytanie): cudzysłów na początku komórki nie zamyka się aż do końca pliku, więc ta "
     "komórka wchłonęła 2 następne wiersze arkusza. Popraw to w arkuszu: zamknij ten cudzysłów"},
    {"niezamkniety bez konca wiersza na koncu", "P;a;b;c;d;1\r\nQ;a;\"b;c;d;2\r\nR;a;b;c;d;3",
     kwizor::OtwartyCudzyslow{2, 3, 1, false}, "Wiersz 2, kolumna C (odpowiedź 2): cudzysłów"},
    {"zamkniety cudzyslowem w dalszym wierszu",
     "P;a;b;c;d;1\r\nQ;\"a;b;c;d;2\r\nR;a;b;c;d;3\r\nS;\"x\";b;c;d;4\r\nT;a;b;c;d;1\r\n",
     kwizor::OtwartyCudzyslow{2, 2, 2, true},
     "Wiersz 2, kolumna B (odpowiedź 1): cudzysłów na początku komórki zamyka się dopiero 2 wiersze dalej, więc "
     "ta komórka wchłonęła 2 następne wiersze arkusza."},
    {"zamkniety w dalszym wierszu przed separatorem", "P;a;b;c;d;1\r\n\"Q;a;b;c;d;2\r\nR;a\";b;c;d;3\r\n",
     kwizor::OtwartyCudzyslow{2, 1, 1, true}, "zamyka się dopiero 1 wiersz dalej"},
    // A sheet of one row, with the slip in it, is still a sheet.
    {"jedyny wiersz niezamkniety", "\"Pytanie;a;b;c;d;1\r\n", kwizor::OtwartyCudzyslow{1, 1, 0, false},
     "Wiersz 1, kolumna A (pytanie): cudzysłów na początku komórki nie zamyka się aż do końca pliku, więc do tej "
     "jednej komórki trafiła cała reszta wiersza."},
    {"ostatni wiersz niezamkniety bez szesciu komorek", "P;a;b;c;d;1\r\nQ;\"a;b;c;d;2\r\n",
     kwizor::OtwartyCudzyslow{2, 2, 0, false}, "do tej jednej komórki trafiła cała reszta wiersza"},
    // What a spreadsheet writes: line breaks in cells of rows of six.
    {"podzialy w komorkach", "\"P\r\npierwszy\";a;b;c;d;1\r\nQ;\"a\nb\n\";b;c;d;\"2\r\n\"\r\n", std::nullopt, ""},
    {"podzial i tekst po cudzyslowie w wierszu szesciu komorek", "P;a;b;c;d;1\r\nQ;\"a\r\nb\" c;b;c;d;2\r\n",
     kwizor::OtwartyCudzyslow{2, 2, 1, true}, "Wiersz 2, kolumna B"},
    // A row short of a cell, whose cell holds a line break and a separator
    // but no line that would be a row of its own, is a row short of a cell.
    {"krotki wiersz z podzialem w komorce", "P;a;b;c;d;1\r\nQ;\"a;\r\nb\";c;d;2\r\n", std::nullopt, ""},
    {"niezamkniety w szostej komorce ostatniego wiersza", "P;a;b;c;d;1\r\nR;a;b;c;d;\"3\r\n", std::nullopt, ""},
};
// clang-format on

void PrintTo(const Przelykniete& p, std::ostream* os) { *os << p.nazwa; }

class CudzyslowPrzezWiersze : public testing::TestWithParam<Przelykniete> {};

TEST_P(CudzyslowPrzezWiersze, NieZapisujeINazywaMiejsce) {
    const Przelykniete& p = GetParam();
    for (const bool pomijaj : {false, true}) {
        const auto w = kwizor::ZamienArkusz(p.dane, {pomijaj});
        if (!p.cudzyslow) {
            EXPECT_NE(w.blad, kwizor::BladZamiany::CudzyslowPrzezWiersze) << kwizor::OpisBleduZamiany(w);
            EXPECT_FALSE(w.cudzyslow);
            if (pomijaj) {
                EXPECT_TRUE(w.udane()) << kwizor::OpisBleduZamiany(w);
            }
            continue;
        }
        ASSERT_EQ(w.blad, kwizor::BladZamiany::CudzyslowPrzezWiersze) << kwizor::OpisBleduZamiany(w);
        ASSERT_TRUE(w.cudzyslow);
        EXPECT_EQ(w.cudzyslow->wiersz, p.cudzyslow->wiersz);
        EXPECT_EQ(w.cudzyslow->kolumna, p.cudzyslow->kolumna);
        EXPECT_EQ(w.cudzyslow->wierszy, p.cudzyslow->wierszy);
        EXPECT_EQ(w.cudzyslow->zamyka, p.cudzyslow->zamyka);
        EXPECT_TRUE(w.zestaw.empty());
        EXPECT_EQ(w.pytania, 0);
        const std::string opis = kwizor::OpisBleduZamiany(w);
        EXPECT_NE(opis.find(p.wBledzie), std::string::npos) << opis;
        EXPECT_TRUE(opis.ends_with("albo go usuń, i zapisz arkusz jeszcze raz.")) << opis;
    }
}

INSTANTIATE_TEST_SUITE_P(Arkusze, CudzyslowPrzezWiersze, testing::ValuesIn(PrzelykniecieCudzyslowem),
                         [](const auto& info) {
                             std::string s = info.param.nazwa;
                             for (char& c : s)
                                 if (c == ' ') c = '_';
                             return s;
                         });

// A text after a closing quote in a sheet of one row is a sheet's slip, not
// a file without cells: the row is written, and the slip listed where it is.
TEST(ZamianaArkusza, TekstPoCudzyslowieWJedynymWierszu) {
    const auto w = kwizor::ZamienArkusz("\"Pytanie\" x;a;b;c;d;1\r\n");
    ASSERT_TRUE(w.udane()) << kwizor::OpisBleduZamiany(w);
    EXPECT_EQ(w.pytania, 1);
    ASSERT_EQ(w.zmiany.size(), 1u);
    EXPECT_EQ((Miejsce{w.zmiany[0].wiersz, w.zmiany[0].kolumna}), (Miejsce{1, 1}));
    EXPECT_EQ(w.zmiany[0].rodzaj, kwizor::RodzajZmiany::TekstPoCudzyslowie);
    EXPECT_EQ(kwizor::OpisZmiany(w.zmiany[0]),
              "tekst po cudzysłowie zamykającym komórkę, „ x”, dołączono do niej (jeśli cudzysłów miał zamykać całą "
              "komórkę, popraw ją w arkuszu)");
    EXPECT_EQ(kwizor::WczytajZestawZDanych(w.zestaw).pytania[1].Tresc, "Pytanie x");
}

// Lines that look blank are blank rows: spaces and tabs alone, and the
// Ctrl+Z old DOS tools end a file with. A cell of spaces in a row of cells
// is a cell.
TEST(ZamianaArkusza, WierszeWygladajacePustoSaPuste) {
    struct {
        const char* dane;
        int pytania;
        std::vector<Miejsce> puste;  // the blank runs' first rows
        std::vector<ZlyWiersz> zle;
    } const przypadki[] = {
        {"P;a;b;c;d;1\r\n   \t \r\nQ;a;b;c;d;2\r\n", 2, {{2, 0}}, {}},
        {"P;a;b;c;d;1\r\nQ;a;b;c;d;2\r\n \r\n\t\r\n", 2, {{3, 0}}, {}},
        {"P;a;b;c;d;1\r\nQ;a;b;c;d;2\r\n\x1A", 2, {{3, 0}}, {}},
        {"P;a;b;c;d;1\r\nQ;a;b;c;d;2\r\n\x1A\r\n", 2, {{3, 0}}, {}},
        {"P;a;b;c;d;1\nQ;a;b;c;d;2\n\x1A\n", 2, {{3, 0}}, {}},
        {"P\ta\tb\tc\td\t1\r\n  \r\nQ\ta\tb\tc\td\t2\r\n", 2, {{2, 0}}, {}},
        {"P;a;b;c;d;1\r\n ; \r\nQ;a;b;c;d;2\r\n", 0, {}, {{2, 2}}},
        {"P;a;b;c;d;1\r\n\x1A\r\nQ;a;b;c;d;2\r\n", 0, {}, {{2, 1}}},
    };
    for (const auto& p : przypadki) {
        const auto w = kwizor::ZamienArkusz(p.dane);
        EXPECT_EQ(w.pytania, p.pytania) << p.dane << kwizor::OpisBleduZamiany(w);
        std::vector<Miejsce> puste;
        for (const kwizor::Zmiana& z : w.zmiany)
            if (z.rodzaj == kwizor::RodzajZmiany::PusteWiersze) puste.push_back({z.wiersz, z.kolumna});
        EXPECT_EQ(puste, p.puste) << p.dane;
        EXPECT_EQ(w.zleWiersze, p.zle) << p.dane;
    }
}

// A set holds at most 32,767 questions: a sheet of more is refused with the
// count and the way out, not written to lose the rest on loading.
TEST(ZamianaArkusza, ZaDuzoPytanNieZapisuje) {
    std::string dane;
    for (int i = 0; i < 32767; ++i) dane += "P;a;b;c;d;1\r\n";
    const auto pelny = kwizor::ZamienArkusz(dane);
    ASSERT_TRUE(pelny.udane()) << kwizor::OpisBleduZamiany(pelny);
    EXPECT_EQ(kwizor::WczytajZestawZDanych(pelny.zestaw).IloscPytan, 32767);

    dane += "ostatni;wiersz;za;krótki\r\nP;a;b;c;d;1\r\n";
    for (const bool pomijaj : {false, true}) {
        const auto w = kwizor::ZamienArkusz(dane, {pomijaj});
        ASSERT_EQ(w.blad, kwizor::BladZamiany::ZaDuzoPytan);
        EXPECT_EQ(w.pytaniaWArkuszu, 32768);
        EXPECT_TRUE(w.zestaw.empty());
        EXPECT_EQ(kwizor::OpisBleduZamiany(w),
                  "Arkusz ma 32\u00A0768 pytań, a zestaw mieści najwyżej 32\u00A0767 pytań. Podziel arkusz na części, "
                  "w każdej najwyżej 32\u00A0767 pytań, i zapisz każdą jako osobny zestaw.");
    }
}

// A row of a hundred thousand cells is read for what the conversion needs:
// how many cells, up to the last one with text.
TEST(ZamianaArkusza, WierszSetekTysiecyKomorek) {
    const std::string dane =
        "P;a;b;c;d;1\r\nQ" + std::string(100000, ';') + "x\r\nR;a;b;c;d;2" + std::string(100000, ';') + "\r\n";
    const auto w = kwizor::ZamienArkusz(dane, {true});
    ASSERT_TRUE(w.udane()) << kwizor::OpisBleduZamiany(w);
    EXPECT_EQ(w.pytania, 2);
    EXPECT_EQ(w.zleWiersze, (std::vector<ZlyWiersz>{{2, 100001}}));
    EXPECT_TRUE(kwizor::RozpoznajArkusz(dane));
}

}  // namespace
