/*
 * Tests loading a quiz set, from a path or from bytes in memory, into a table of questions, each
 * made of six items: the question, four answers and the number of the right answer. The cases
 * cover how the encoding is chosen by a leading mark or by falling back to Windows-1250, line
 * endings, records spread across lines, the 16-bit limits on the number of questions and on that
 * number, and the row and column, counted in characters, of every skip and error. They also cover
 * refusing folders, pipes, device names, link loops, overlong names and unreadable files, and the
 * Polish wording of the messages. The shared rules are these: a successful load gives IloscPytan +
 * 1 slots with slot 0 left empty, a failed load gives an empty table and a `blad`, and a skip
 * (`pominieto`) may come with either.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CzytajPlik.h"
#include "Komunikaty.h"
#include "WczytajZestaw.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

using kwizor::Kodowanie;
using kwizor::PowodPominiecia;
using kwizor::RodzajBledu;

namespace fs = std::filesystem;

namespace {

// KWIZOR_DANE, a macro defined outside this file, names the folder of sample sets. Every
// file-based case reads from it.
fs::path Dane(const char* nazwa) { return fs::path(KWIZOR_DANE) / nazwa; }

// The expected skip: its reason, the number of the first question dropped, and the row and column
// given for it.
struct OczekiwanePominiecie {
    PowodPominiecia powod;
    int pytanie, wiersz, kolumna;
};

// The expected error. `tekst` is the offending number exactly as written, or empty when the error
// has none.
struct OczekiwanyBlad {
    RodzajBledu rodzaj;
    int pytanie, wiersz, kolumna;
    const char* tekst;
};

// One sample file. `ilosc` is the expected IloscPytan, which is 0 when the load fails. The skip
// and the error are optional and may both be set, as in tylko_urwane.tst.
struct PrzypadekPliku {
    const char* plik;
    int ilosc;
    Kodowanie kodowanie;
    std::optional<OczekiwanePominiecie> pominieto;
    std::optional<OczekiwanyBlad> blad;
};

class Pliki : public ::testing::TestWithParam<PrzypadekPliku> {};

TEST_P(Pliki, WczytanieDajeTabeleAlboBladZMiejscem) {
    const auto& p = GetParam();
    const auto w = kwizor::WczytajZestaw(Dane(p.plik));

    // The encoding is checked even for failed loads. pusty.tst and a missing file both expect
    // Windows-1250, the choice made when no mark is found.
    EXPECT_EQ(w.kodowanie, p.kodowanie);
    EXPECT_EQ(w.IloscPytan, p.ilosc);
    if (w.udane()) {
        // The table is indexed by question number, from 1 to IloscPytan. For example trzy.tst
        // gives four slots, the first of which must equal a default Pytanie.
        ASSERT_EQ(w.pytania.size(), static_cast<std::size_t>(p.ilosc) + 1);
        EXPECT_EQ(w.pytania[0], kwizor::Pytanie{}) << "slot 0 stays empty";
    } else {
        // A failed load keeps no slots at all, not even slot 0.
        EXPECT_TRUE(w.pytania.empty());
    }

    // has_value is compared with ASSERT first, so the `->` below is only reached when both sides
    // hold a skip.
    ASSERT_EQ(w.pominieto.has_value(), p.pominieto.has_value());
    if (p.pominieto) {
        EXPECT_EQ(w.pominieto->powod, p.pominieto->powod);
        EXPECT_EQ(w.pominieto->pytanie, p.pominieto->pytanie);
        // Row and column are compared as one Miejsce, so either one being wrong fails the case.
        EXPECT_EQ(w.pominieto->miejsce, (kwizor::Miejsce{p.pominieto->wiersz, p.pominieto->kolumna}));
    }

    ASSERT_EQ(w.blad.has_value(), p.blad.has_value());
    if (p.blad) {
        EXPECT_EQ(w.blad->rodzaj, p.blad->rodzaj);
        EXPECT_EQ(w.blad->pytanie, p.blad->pytanie);
        EXPECT_EQ(w.blad->miejsce, (kwizor::Miejsce{p.blad->wiersz, p.blad->kolumna}));
        EXPECT_EQ(w.blad->tekst, p.blad->tekst);
    }
}

// Short aliases keep each row of the table on one or two lines. `Nic` fills either optional when
// nothing is expected.
constexpr auto Utf8 = Kodowanie::Utf8;
constexpr auto Cp1250 = Kodowanie::Windows1250;
constexpr auto Nic = std::nullopt;

// The trzy_* files hold the same three questions in every line ending and encoding. poza_16_bitami
// keeps question 1 and skips from question 2 on, while poprawna_300 and poprawna_ujemna fail the
// whole load at the number's place. pusty and same_puste_wiersze fail with BrakPytan at place 0,0.
// tylko_urwane reports its incomplete first question at 1,1 both as the skip and in the error. A
// missing file has question 0, since nothing was read.
INSTANTIATE_TEST_SUITE_P(
    Zestawy, Pliki,
    ::testing::Values(
        PrzypadekPliku{"trzy.tst", 3, Utf8, Nic, Nic}, PrzypadekPliku{"trzy_puste_wiersze.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_lf.tst", 3, Utf8, Nic, Nic}, PrzypadekPliku{"trzy_cr.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_cp1250.tst", 3, Cp1250, Nic, Nic}, PrzypadekPliku{"trzy_bom.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_utf16le.tst", 3, Kodowanie::Utf16LE, Nic, Nic},
        PrzypadekPliku{"trzy_utf16be.tst", 3, Kodowanie::Utf16BE, Nic, Nic},
        PrzypadekPliku{"trzy_utf32le.tst", 3, Kodowanie::Utf32LE, Nic, Nic},
        PrzypadekPliku{"trzy_utf32be.tst", 3, Kodowanie::Utf32BE, Nic, Nic},
        // Columns of a "Unicode" file count characters, not bytes.
        PrzypadekPliku{"poprawna_300_utf16.tst", 0, Kodowanie::Utf16LE, Nic,
                       OczekiwanyBlad{RodzajBledu::PoprawnaPozaZakresem, 2, 2, 18, "300"}},
        PrzypadekPliku{"bez_szostej.tst", 3, Utf8, OczekiwanePominiecie{PowodPominiecia::NiepelnePytanie, 4, 4, 1},
                       Nic},
        PrzypadekPliku{"poza_16_bitami.tst", 1, Cp1250,
                       OczekiwanePominiecie{PowodPominiecia::LiczbaPozaZakresem, 2, 2, 21}, Nic},
        PrzypadekPliku{"bez_dobrej_odpowiedzi.tst", 4, Cp1250, Nic, Nic},
        PrzypadekPliku{"rekordy_poza_wierszami.tst", 2, Utf8, Nic, Nic},
        PrzypadekPliku{"poprawna_300.tst", 0, Cp1250, Nic,
                       OczekiwanyBlad{RodzajBledu::PoprawnaPozaZakresem, 2, 2, 21, "300"}},
        PrzypadekPliku{"poprawna_ujemna.tst", 0, Cp1250, Nic,
                       OczekiwanyBlad{RodzajBledu::PoprawnaPozaZakresem, 2, 2, 21, "-1"}},
        PrzypadekPliku{"pusty.tst", 0, Cp1250, Nic, OczekiwanyBlad{RodzajBledu::BrakPytan, 1, 0, 0, ""}},
        PrzypadekPliku{"same_puste_wiersze.tst", 0, Cp1250, Nic, OczekiwanyBlad{RodzajBledu::BrakPytan, 1, 0, 0, ""}},
        PrzypadekPliku{"tylko_urwane.tst", 0, Cp1250, OczekiwanePominiecie{PowodPominiecia::NiepelnePytanie, 1, 1, 1},
                       OczekiwanyBlad{RodzajBledu::BrakPytan, 1, 1, 1, ""}},
        PrzypadekPliku{"nie_ma_takiego.tst", 0, Cp1250, Nic, OczekiwanyBlad{RodzajBledu::BrakPliku, 0, 0, 0, ""}}),
    [](const auto& info) {
        // gtest test names allow only letters, digits and underscores, so the name is cut at the
        // first dot. For example "trzy_utf16le.tst" gives "trzy_utf16le".
        std::string n = info.param.plik;
        return n.substr(0, n.find('.'));
    });

TEST(Wczytanie, TekstyTrafiajaDoPolWKolejnosci) {
    const auto w = kwizor::WczytajZestaw(Dane("trzy.tst"));
    ASSERT_TRUE(w.udane());
    // The aggregate's order is the file's order: question, four answers, number. Here the right
    // answer is the second one.
    EXPECT_EQ(w.pytania[1], (kwizor::Pytanie{"Stolica Polski?", "Kraków", "Warszawa", "Gdańsk", "Poznań", 2}));
    EXPECT_EQ(w.pytania[3].Tresc, "Najdłuższa rzeka, która płynie przez Polskę?");
    EXPECT_EQ(w.pytania[3].Poprawna, 3);
}

TEST(Wczytanie, KazdyKoniecWierszaIKodowanieDajeTeSamaTabele) {
    // trzy.tst is the reference. Every other encoding or layout of the same questions must give an
    // equal table, slot 0 included.
    const auto wzor = kwizor::WczytajZestaw(Dane("trzy.tst"));
    for (const char* plik : {"trzy_lf.tst", "trzy_cr.tst", "trzy_cp1250.tst", "trzy_bom.tst", "trzy_puste_wiersze.tst",
                             "trzy_utf16le.tst", "trzy_utf16be.tst", "trzy_utf32le.tst", "trzy_utf32be.tst"}) {
        SCOPED_TRACE(plik);
        // SCOPED_TRACE adds the file's name to every failure reported inside this pass of the
        // loop.
        EXPECT_EQ(kwizor::WczytajZestaw(Dane(plik)).pytania, wzor.pytania);
    }
}

TEST(Wczytanie, NumeryPoprawnychPozaPrzyciskamiWczytaneJakSa) {
    // Numbers 0, 5 and 255 load unchanged and the load succeeds. Together with poprawna_300 and
    // poprawna_ujemna above, this marks the loaded range as 0–255, while 300 and -1 stop the load.
    const auto w = kwizor::WczytajZestaw(Dane("bez_dobrej_odpowiedzi.tst"));
    ASSERT_EQ(w.IloscPytan, 4);
    EXPECT_EQ(w.pytania[1].Poprawna, 0);
    EXPECT_EQ(w.pytania[2].Poprawna, 5);
    EXPECT_EQ(w.pytania[3].Poprawna, 255);
    EXPECT_EQ(w.pytania[4].Poprawna, 4);
}

TEST(Wczytanie, RekordyNieSaZwiazaneZWierszami) {
    // Record 1 fits on one line and record 2 lies across two. The six items, not the lines, make a
    // question.
    const auto w = kwizor::WczytajZestaw(Dane("rekordy_poza_wierszami.tst"));
    ASSERT_EQ(w.IloscPytan, 2);
    EXPECT_EQ(w.pytania[1], (kwizor::Pytanie{"Pytanie w jednym wierszu", "odpowiedź A", "B", "C", "D", 1}));
    EXPECT_EQ(w.pytania[2], (kwizor::Pytanie{"Drugie pytanie", "w dwóch wierszach", "X", "Y", "Z", 4}));
}

TEST(Wczytanie, LiczbaWCudzyslowieIZUlamkiem) {
    // A quoted "3" reads as 3. "2.5" reads as 2, so reading stops at the first non-digit. "nie
    // wiem" reads as 0. None of them costs the question.
    const auto w = kwizor::WczytajZestawZDanych("q,a,b,c,d,\"3\"\r\nq,a,b,c,d,2.5\r\nq,a,b,c,d,nie wiem\r\n");
    ASSERT_EQ(w.IloscPytan, 3);
    EXPECT_EQ(w.pytania[1].Poprawna, 3);
    EXPECT_EQ(w.pytania[2].Poprawna, 2);
    EXPECT_EQ(w.pytania[3].Poprawna, 0);
}

TEST(Wczytanie, ZnacznikUtf8NieJestCzesciaPierwszejPozycji) {
    // The leading mark is dropped before the first item, so the question is exactly "q". The last
    // record needs no line ending.
    const auto w = kwizor::WczytajZestawZDanych("\xEF\xBB\xBFq,a,b,c,d,1");
    ASSERT_EQ(w.IloscPytan, 1);
    EXPECT_EQ(w.pytania[1].Tresc, "q");
}

TEST(Wczytanie, ZleUtf8PoZnacznikuWczytaneZeZnakiemZastepczym) {
    // After a UTF-8 mark, each bad byte becomes one U+FFFD (two bytes give two), and the set stays
    // UTF-8 instead of falling back to Windows-1250.
    const auto w = kwizor::WczytajZestawZDanych("\xEF\xBB\xBFza\xFF\xFEle,a,b,c,d,1");
    ASSERT_EQ(w.IloscPytan, 1);
    EXPECT_EQ(w.kodowanie, Kodowanie::Utf8);
    EXPECT_EQ(w.pytania[1].Tresc, "za\uFFFD\uFFFDle");
}

// `i % 4 + 1` keeps every number in 1–4, so only the count of records can trigger a skip.
std::string Rekordy(int ile) {
    std::string s;
    for (int i = 1; i <= ile; ++i)
        s += "\"Pytanie " + std::to_string(i) + "\",a,b,c,d," + std::to_string(i % 4 + 1) + "\r\n";
    return s;
}

TEST(Wczytanie, NajwyzejTyleZapytanIleMiesciSieW16Bitach) {
    // 32767 records fit exactly, with no skip.
    const auto pelny = kwizor::WczytajZestawZDanych(Rekordy(32767));
    EXPECT_EQ(pelny.IloscPytan, 32767);
    EXPECT_FALSE(pelny.pominieto.has_value());

    // One record more still loads. The first 32767 are kept (32768 slots with slot 0) and the skip
    // is LimitPytan at row 32768, column 1: each record is one line, so that is where record 32768
    // starts.
    const auto za_duzy = kwizor::WczytajZestawZDanych(Rekordy(32768));
    ASSERT_TRUE(za_duzy.udane());
    EXPECT_EQ(za_duzy.IloscPytan, 32767);
    ASSERT_EQ(za_duzy.pytania.size(), 32768u);
    EXPECT_EQ(za_duzy.pytania[32767].Tresc, "Pytanie 32767");
    ASSERT_TRUE(za_duzy.pominieto.has_value());
    EXPECT_EQ(za_duzy.pominieto->powod, PowodPominiecia::LimitPytan);
    EXPECT_EQ(za_duzy.pominieto->miejsce, (kwizor::Miejsce{32768, 1}));
}

// The table's slots are taken for questions of usual length and grow when
// the questions are shorter: every question must keep its texts and number
// across each growth, in a set of tiny questions as in one whose short
// questions follow long ones.
struct KrotkiePytania {
    const char* opis;
    int dlugich;   // questions of 200 bytes first
    int krotkich;  // then questions of about a dozen bytes
    // Lets gtest print a case by its `opis`.
    friend std::ostream& operator<<(std::ostream& o, const KrotkiePytania& k) { return o << k.opis; }
};

class RosnaceSloty : public ::testing::TestWithParam<KrotkiePytania> {};

TEST_P(RosnaceSloty, KazdePytanieZostajeNaSwoimMiejscu) {
    const KrotkiePytania& k = GetParam();
    std::vector<kwizor::Pytanie> oczekiwane;
    std::vector<std::string> teksty;
    // Five texts per question. With the room reserved, `teksty` does not reallocate while the file
    // is built.
    teksty.reserve(5 * static_cast<std::size_t>(k.dlugich + k.krotkich));
    std::string plik;
    for (int i = 1; i <= k.dlugich + k.krotkich; ++i) {
        const bool dlugie = i <= k.dlugich;
        std::string pola[5];
        for (int j = 0; j < 5; ++j) {
            // Each text names its question and item, for example "12-3", so a text that lands in
            // the wrong slot shows where it came from. With the 36 extra x's, a long record comes
            // to about 200 bytes.
            pola[j] = std::to_string(i) + "-" + std::to_string(j);
            if (dlugie) pola[j] += std::string(36, 'x');
            plik += pola[j] + ",";
            teksty.push_back(pola[j]);
        }
        // `i % 5` runs through 0–4, so the 0 that loads as is is mixed in too.
        plik += std::to_string(i % 5) + "\n";
        // Points at the five texts just pushed for this question.
        const std::string* t = &teksty[teksty.size() - 5];
        oczekiwane.push_back({t[0], t[1], t[2], t[3], t[4], static_cast<std::uint8_t>(i % 5)});
    }
    const auto w = kwizor::WczytajZestawZDanych(plik);
    ASSERT_TRUE(w.udane());
    ASSERT_EQ(w.IloscPytan, k.dlugich + k.krotkich);
    // One slot more than the questions, for the empty slot 0.
    ASSERT_EQ(w.pytania.size(), oczekiwane.size() + 1);
    for (std::size_t i = 0; i < oczekiwane.size(); ++i)
        EXPECT_EQ(w.pytania[i + 1], oczekiwane[i]) << "pytanie " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Wczytanie, RosnaceSloty,
                         ::testing::Values(KrotkiePytania{"jedno", 0, 1}, KrotkiePytania{"malo", 0, 200},
                                           KrotkiePytania{"wiele", 0, 20000}, KrotkiePytania{"po_dlugich", 300, 3000},
                                           KrotkiePytania{"same_dlugie", 500, 0}),
                         [](const auto& info) { return std::string(info.param.opis); });

TEST(Wczytanie, MiejscePominieciaLiczyZnakiUtf8) {
    // Row 2 counts "żółć,ą,ę,ś,ź," as 13 characters, so the number starts in column 14. Counting
    // UTF-8 bytes (21) would give column 22.
    const auto w = kwizor::WczytajZestawZDanych("q,a,b,c,d,1\r\nżółć,ą,ę,ś,ź,99999\r\n");
    ASSERT_TRUE(w.pominieto.has_value());
    EXPECT_EQ(w.pominieto->miejsce, (kwizor::Miejsce{2, 14}));
    EXPECT_EQ(w.pominieto->tekst, "99999");
}

// Columns count characters as the window shows them: in a marked file with
// broken UTF-8, one "�" for each bad byte.
TEST(Wczytanie, MiejscePoZlymUtf8LiczyZnakZastepczyZaKazdyBajt) {
    // In row 2, the six bytes before the first comma (five bad, plus "x") count as six columns and
    // ",a,b,c,d," adds nine, so the number starts in column 16.
    const auto w = kwizor::WczytajZestawZDanych("\xEF\xBB\xBFq,a,b,c,d,1\r\n\xE2\x82\xE2\x82x\x80,a,b,c,d,99999\r\n");
    ASSERT_EQ(w.IloscPytan, 1);
    ASSERT_TRUE(w.pominieto.has_value());
    EXPECT_EQ(w.pominieto->miejsce, (kwizor::Miejsce{2, 16}));
}

TEST(Wczytanie, FolderNieJestZestawem) {
    // The sample folder itself, given where a set file is expected.
    const auto w = kwizor::WczytajZestaw(fs::path(KWIZOR_DANE));
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::NieJestPlikiem);
}

// The bytes alone (for kwizor-check) are read with the load's own guards:
// what the load refuses before the text is refused alike, and a file that
// can be read gives exactly its bytes.
TEST(Wczytanie, BajtyPlikuZTymiSamymiOdmowami) {
    // A folder, a missing file and a file in a missing folder. Whatever kind of refusal the load
    // gives, reading only the bytes must give the same kind and no bytes.
    const fs::path dane = KWIZOR_DANE;
    for (const fs::path& p : {dane, dane / "nie_ma.tst", dane / "nie_ma" / "x.tst"}) {
        SCOPED_TRACE(p.string());
        const auto w = kwizor::WczytajZestaw(p);
        const kwizor::BajtyPliku b = kwizor::CzytajBajtyPliku(p);
        ASSERT_TRUE(w.blad.has_value());
        ASSERT_TRUE(b.blad.has_value());
        EXPECT_EQ(b.blad->rodzaj, w.blad->rodzaj);
        EXPECT_TRUE(b.dane.empty());
    }
    // pusty.tst reads without error and gives no bytes, although loading it fails with BrakPytan.
    for (const char* nazwa : {"trzy_utf16le.tst", "trzy_cp1250.tst", "pusty.tst"}) {
        const kwizor::BajtyPliku b = kwizor::CzytajBajtyPliku(dane / nazwa);
        EXPECT_FALSE(b.blad.has_value()) << nazwa;
        // CzytajPlik, from CzytajPlik.h, is the plain reader the bytes are compared against.
        EXPECT_EQ(b.dane, CzytajPlik(dane / nazwa)) << nazwa;
    }
}

// A file of /proc has no size until it is read (the system makes it then):
// it is read to its end all the same, by the load and for its bytes alone.
// /proc/self/limits reads the same every time in one process.
TEST(Wczytanie, PlikBezRozmiaruCzytanyDoKonca) {
#ifndef __linux__
    GTEST_SKIP() << "/proc jest tylko w Linuksie";
#else
    const fs::path plik = "/proc/self/limits";
    // A nonempty result shows the file really gives bytes when read.
    const std::string bajty = CzytajPlik(plik);
    ASSERT_FALSE(bajty.empty());
    const kwizor::BajtyPliku b = kwizor::CzytajBajtyPliku(plik);
    ASSERT_FALSE(b.blad.has_value());
    EXPECT_EQ(b.dane, bajty);
    const auto zPliku = kwizor::WczytajZestaw(plik);
    // The same bytes loaded from memory must give the same table and skip as the load from the
    // path.
    const auto zBajtow = kwizor::WczytajZestawZDanych(bajty);
    ASSERT_TRUE(zPliku.udane());
    // At least one question, so the comparison covers real content rather than two empty tables.
    EXPECT_GT(zPliku.IloscPytan, 0);
    EXPECT_EQ(zPliku.IloscPytan, zBajtow.IloscPytan);
    EXPECT_TRUE(zPliku.pytania == zBajtow.pytania);
    ASSERT_EQ(zPliku.pominieto.has_value(), zBajtow.pominieto.has_value());
    if (zPliku.pominieto) {
        EXPECT_EQ(zPliku.pominieto->miejsce, zBajtow.pominieto->miejsce);
    }
#endif
}

#ifdef _WIN32
// The process id makes the temporary folder's and the pipe's names differ between test processes
// running at the same time.
unsigned long NumerProcesu() { return ::GetCurrentProcessId(); }
#else
unsigned long NumerProcesu() { return static_cast<unsigned long>(::getpid()); }
#endif

class PlikTymczasowy : public ::testing::Test {
protected:
    void SetUp() override {
        // create_directories does nothing if the folder already exists.
        katalog_ = fs::temp_directory_path() / ("kwizor-test-" + std::to_string(NumerProcesu()));
        fs::create_directories(katalog_);
    }
    void TearDown() override {
        std::error_code e;
        // BrakUprawnien takes every permission from zamkniety.tst. Giving the owner's rights back
        // first lets remove_all delete it. The error_code overloads keep TearDown from throwing
        // when the file was never made.
        fs::permissions(katalog_ / "zamkniety.tst", fs::perms::owner_all, e);
        fs::remove_all(katalog_, e);
    }
    fs::path katalog_;
};

TEST_F(PlikTymczasowy, PetlaDowiazanMowiDlaczego) {
    std::error_code e;
    // create_symlink(target, link): a.tst points to b.tst and b.tst back to a.tst, so following
    // either never reaches a file.
    fs::create_symlink(katalog_ / "b.tst", katalog_ / "a.tst", e);
    if (!e) fs::create_symlink(katalog_ / "a.tst", katalog_ / "b.tst", e);
    // Where the system refuses to make the links, the case is skipped instead of failed.
    if (e) GTEST_SKIP() << "this system makes no symbolic links here: " << e.message();
    const auto w = kwizor::WczytajZestaw(katalog_ / "a.tst");
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::PetlaDowiazan);
}

#ifdef _WIN32
// A named pipe is Windows' FIFO: refused, never waited on.
TEST_F(PlikTymczasowy, PotokJestOdrzucanyBezCzekania) {
    const std::wstring nazwa = L"\\\\.\\pipe\\kwizor-test-" + std::to_wstring(NumerProcesu());
    // A waiting pipe with no client. A reader that opened it and read would block, so the load has
    // to refuse it as not a regular file.
    const HANDLE potok =
        ::CreateNamedPipeW(nazwa.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(potok, INVALID_HANDLE_VALUE);
    // The handle is closed before the assertions, so a failed ASSERT cannot leave the pipe open.
    const auto w = kwizor::WczytajZestaw(fs::path(nazwa));
    ::CloseHandle(potok);
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::NieJestPlikiem);
}

// Reserved names are devices in every folder, whatever the extension: NUL
// reads as empty, CON would wait for the keyboard, COM1 for a modem.
TEST_F(PlikTymczasowy, ZastrzezoneNazwyUrzadzenNieSaPlikami) {
    // Lower case, an extension, a trailing space and lpt9 are all still device names.
    for (const char* nazwa : {"NUL", "CON", "con.tst", "COM1.tst", "AUX ", "lpt9"}) {
        const auto w = kwizor::WczytajZestaw(katalog_ / nazwa);
        ASSERT_TRUE(w.blad.has_value()) << nazwa;
        EXPECT_EQ(w.blad->rodzaj, RodzajBledu::NieJestPlikiem) << nazwa;
    }
    // Names that only begin like a device are ordinary files.
    for (const char* nazwa : {"CONTROL.tst", "COM10.tst", "nul_.tst"}) {
        // The temporary ofstream is destroyed at the end of the statement, so the file is closed
        // and complete before it is loaded.
        std::ofstream(katalog_ / nazwa) << "q,a,b,c,d,1\r\n";
        const auto w = kwizor::WczytajZestaw(katalog_ / nazwa);
        EXPECT_TRUE(w.udane()) << nazwa;
    }
}

// Windows' own case of a file the user may not read: another program holds
// it open without sharing.
TEST_F(PlikTymczasowy, BrakUprawnien) {
    const auto plik = katalog_ / "zamkniety.tst";
    std::ofstream(plik) << "q,a,b,c,d,1\r\n";
    // Share mode 0 makes every other open of the file fail while `zamek` is held.
    const HANDLE zamek = ::CreateFileW(plik.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(zamek, INVALID_HANDLE_VALUE);
    const auto w = kwizor::WczytajZestaw(plik);
    ::CloseHandle(zamek);
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::BrakDostepu);
}
#else
TEST_F(PlikTymczasowy, PotokJestOdrzucanyBezCzekania) {
    const auto potok = katalog_ / "potok.tst";
    // A FIFO with no writer: opening it to read would wait for one, so a load that did not refuse
    // it would hang the test.
    ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
    const auto w = kwizor::WczytajZestaw(potok);
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::NieJestPlikiem);
}

TEST_F(PlikTymczasowy, ZaDlugaSciezkaMowiDlaczego) {
    // One name longer than any file system takes.
    const auto w = kwizor::WczytajZestaw(katalog_ / (std::string(300, 'n') + ".tst"));
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::ZaDlugaSciezka);
}

TEST_F(PlikTymczasowy, BrakUprawnien) {
    // root ignores permission bits, so it would read the file and the case could not fail as
    // expected.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const auto plik = katalog_ / "zamkniety.tst";
    std::ofstream(plik) << "q,a,b,c,d,1\r\n";
    // perms::none takes away read rights from the owner too.
    fs::permissions(plik, fs::perms::none);
    const auto w = kwizor::WczytajZestaw(plik);
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::BrakDostepu);
}
#endif

// One message case: the error to describe and the exact Polish sentence expected.
struct PrzypadekKomunikatu {
    const char* nazwa;
    kwizor::BladWczytania blad;
    const char* oczekiwany;
};

class Komunikaty : public ::testing::TestWithParam<PrzypadekKomunikatu> {};

TEST_P(Komunikaty, MowiPoPolskuCoIGdzie) {
    // The path is given in Windows form and must appear in the message unchanged, backslashes
    // included, between „ ” marks.
    EXPECT_EQ(kwizor::OpisBledu(GetParam().blad, "C:\\zestawy\\a.tst"), GetParam().oczekiwany);
}

// The first five kinds give only the path and the reason. PoprawnaPozaZakresem adds the question,
// the place and the number, and explains that 0 and 5–255 do load. BrakPytan adds a sentence about
// the first question only when a place is set: with {} it has no such sentence, with {2, 5} it
// does. When BrakPytan also carries a number, the whole message changes to the 16-bit range.
INSTANTIATE_TEST_SUITE_P(
    Opis, Komunikaty,
    ::testing::Values(
        PrzypadekKomunikatu{"brak_pliku",
                            {RodzajBledu::BrakPliku, 0, {}, ""},
                            "Nie można otworzyć pliku „C:\\zestawy\\a.tst”: plik nie istnieje."},
        PrzypadekKomunikatu{"folder",
                            {RodzajBledu::NieJestPlikiem, 0, {}, ""},
                            "Nie można wczytać „C:\\zestawy\\a.tst”: to nie jest zwykły plik (lecz folder, "
                            "urządzenie albo potok)."},
        PrzypadekKomunikatu{"sciezka_za_dluga",
                            {RodzajBledu::ZaDlugaSciezka, 0, {}, ""},
                            "Nie można otworzyć pliku „C:\\zestawy\\a.tst”: ścieżka jest za długa."},
        PrzypadekKomunikatu{"petla_dowiazan",
                            {RodzajBledu::PetlaDowiazan, 0, {}, ""},
                            "Nie można otworzyć pliku „C:\\zestawy\\a.tst”: dowiązania symboliczne tworzą pętlę."},
        PrzypadekKomunikatu{"brak_pamieci",
                            {RodzajBledu::BrakPamieci, 0, {}, ""},
                            "Nie można wczytać pliku „C:\\zestawy\\a.tst”: za mało pamięci, żeby wczytać ten zestaw."},
        PrzypadekKomunikatu{"poza_zakresem",
                            {RodzajBledu::PoprawnaPozaZakresem, 7, {8, 30}, "300"},
                            "W pliku „C:\\zestawy\\a.tst” pytanie nr 7 (wiersz 8, kolumna 30) ma numer poprawnej "
                            "odpowiedzi „300”, a musi to być 1, 2, 3 albo 4. Numer 0 albo 5–255 program wczytuje, "
                            "ale w takim pytaniu żaden przycisk nie daje punktu."},
        PrzypadekKomunikatu{"brak_pytan",
                            {RodzajBledu::BrakPytan, 1, {}, ""},
                            "Plik „C:\\zestawy\\a.tst” nie zawiera ani jednego pełnego pytania. Każde pytanie to "
                            "sześć pozycji: treść, cztery odpowiedzi i numer poprawnej odpowiedzi."},
        PrzypadekKomunikatu{"brak_pytan_z_miejscem",
                            {RodzajBledu::BrakPytan, 1, {2, 5}, ""},
                            "Plik „C:\\zestawy\\a.tst” nie zawiera ani jednego pełnego pytania. Każde pytanie to "
                            "sześć pozycji: treść, cztery odpowiedzi i numer poprawnej odpowiedzi. Pierwsze "
                            "pytanie (od wiersza 2, kolumny 5) jest niepełne."},
        // The first question's number did not fit 16 bits: the question is
        // whole, and the message says what is wrong with it.
        PrzypadekKomunikatu{"brak_pytan_liczba_poza_zakresem",
                            {RodzajBledu::BrakPytan, 1, {1, 11}, "99999"},
                            "Plik „C:\\zestawy\\a.tst” nie zawiera ani jednego pytania, które program może "
                            "wczytać: pierwsze pytanie ma numer poprawnej odpowiedzi „99999” (wiersz 1, kolumna 11) "
                            "spoza zakresu od −32\u00A0768 do 32\u00A0767, a musi to być 1, 2, 3 albo 4."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

namespace {

// Each char16_t unit is written low byte first, with no mark, since the cases add it themselves. A
// u"" literal already holds characters above U+FFFF as two units.
std::string Utf16le(std::u16string_view t) {
    std::string s;
    for (const char16_t z : t) {
        s += static_cast<char>(z & 0xFF);
        s += static_cast<char>(z >> 8);
    }
    return s;
}

// The same units written high byte first.
std::string Utf16be(std::u16string_view t) {
    std::string s;
    for (const char16_t z : t) {
        s += static_cast<char>(z >> 8);
        s += static_cast<char>(z & 0xFF);
    }
    return s;
}

// Each char32_t written as four bytes, lowest first.
std::string Utf32le(std::u32string_view t) {
    std::string s;
    for (const char32_t z : t)
        for (int i = 0; i < 4; ++i) s += static_cast<char>((z >> (8 * i)) & 0xFF);
    return s;
}

// One in-memory file: its bytes, the encoding expected, how many questions load, and question 1's
// text.
struct PrzypadekUnicode {
    const char* nazwa;
    std::string dane;
    Kodowanie kodowanie;
    int ilosc;
    const char* tresc;  // of question 1, if any
};

class Unicode : public ::testing::TestWithParam<PrzypadekUnicode> {};

TEST_P(Unicode, ZnacznikWybieraKodowanieAZepsuteMiejscaToZnakZastepczy) {
    const auto& p = GetParam();
    const auto w = kwizor::WczytajZestawZDanych(p.dane);
    EXPECT_EQ(w.kodowanie, p.kodowanie);
    ASSERT_EQ(w.IloscPytan, p.ilosc);
    // A set with no questions fails, so its table is empty and slot 1 does not exist.
    if (p.ilosc == 0) return;
    EXPECT_EQ(w.pytania[1].Tresc, p.tresc);
    // The fourth answer being "d" shows that the items after the question's text kept their order.
    EXPECT_EQ(w.pytania[1].Odp4, "d");
}

// These marks are prepended by the cases, since the encoders write none.
const std::string Le = "\xFF\xFE";
const std::string Be = "\xFE\xFF";
// Built with an explicit length of 4 because a literal with NUL bytes would otherwise stop at the
// first one. Its first two bytes equal `Le`, and the "utf32le" case expects Utf32LE, not Utf16LE.
const std::string Le32("\xFF\xFE\0\0", 4);

INSTANTIATE_TEST_SUITE_P(
    Wczytanie, Unicode,
    ::testing::Values(
        PrzypadekUnicode{"utf16le", Le + Utf16le(u"Źdźbło,a,b,c,d,1\r\n"), Kodowanie::Utf16LE, 1, "Źdźbło"},
        PrzypadekUnicode{"utf16be", Be + Utf16be(u"Źdźbło,a,b,c,d,1\r\n"), Kodowanie::Utf16BE, 1, "Źdźbło"},
        PrzypadekUnicode{"utf32le", Le32 + Utf32le(U"Źdźbło,a,b,c,d,1\r\n"), Kodowanie::Utf32LE, 1, "Źdźbło"},
        PrzypadekUnicode{"utf32be",
                         std::string("\0\0\xFE\xFF", 4) + std::string("\0\0\0q\0\0\0,\0\0\0a\0\0\0,\0\0\0b\0\0\0,"
                                                                      "\0\0\0c\0\0\0,\0\0\0d\0\0\0,\0\0\0"
                                                                      "1",
                                                                      44),
                         Kodowanie::Utf32BE, 1, "q"},
        PrzypadekUnicode{"para_surogatow", Le + Utf16le(u"\U0001F600,a,b,c,d,1"), Kodowanie::Utf16LE, 1, "\U0001F600"},
        PrzypadekUnicode{"samotny_wysoki_surogat",
                         Le + Utf16le(u"za") + std::string("\x00\xD8", 2) + Utf16le(u"le,a,b,c,d,1"),
                         Kodowanie::Utf16LE, 1, "za\uFFFDle"},
        PrzypadekUnicode{"samotny_niski_surogat",
                         Be + Utf16be(u"za") + std::string("\xDC\x00", 2) + Utf16be(u"le,a,b,c,d,1"),
                         Kodowanie::Utf16BE, 1, "za\uFFFDle"},
        PrzypadekUnicode{"nieparzysta_liczba_bajtow", Le + Utf16le(u"q,a,b,c,d,1\r\nx") + "\x41", Kodowanie::Utf16LE, 1,
                         "q"},
        // The broken byte ends the fifth item, so no question is complete.
        PrzypadekUnicode{"nieparzysta_w_tekscie", Le + Utf16le(u"q,a,b,c,d") + "\x41", Kodowanie::Utf16LE, 0, ""},
        PrzypadekUnicode{"utf32_poza_unicode",
                         Le32 + Utf32le(U"za") + std::string("\0\0\x11\0", 4) + Utf32le(U",a,b,c,d,1"),
                         Kodowanie::Utf32LE, 1, "za\uFFFD"},
        PrzypadekUnicode{"utf32_niepelna_jednostka", Le32 + Utf32le(U"q,a,b,c,d,1\r\nx") + "\x41\x00",
                         Kodowanie::Utf32LE, 1, "q"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

TEST(Wczytanie, PlikUtf16ZUrwanymPytaniemNazywaMiejsceWZnakach) {
    // Row 2 begins a record with only three items before the data ends, so question 1 is kept and
    // the skip names row 2, column 1, where that record starts.
    const auto w = kwizor::WczytajZestawZDanych(Le + Utf16le(u"żółw,ą,b,c,d,1\r\nźdźbło,b,\r\n"));
    ASSERT_EQ(w.IloscPytan, 1);
    ASSERT_TRUE(w.pominieto.has_value());
    EXPECT_EQ(w.pominieto->miejsce, (kwizor::Miejsce{2, 1}));
    EXPECT_EQ(w.pytania[1], (kwizor::Pytanie{"żółw", "ą", "b", "c", "d", 1}));
}

// The texts of a Windows-1250 file grow as they become UTF-8 ("„" is one byte
// there, three in UTF-8), and they are written where the file's bytes were.
TEST(Wczytanie, TekstyWindows1250RosnaceDoTrzechRazyNicNieNadpisuja) {
    // 3000 copies of one Windows-1250 byte, each expected as the three UTF-8 bytes of "„", so each
    // question text grows from about 3000 bytes to about 9000.
    std::string plik, oczekiwane;
    for (int i = 0; i < 3000; ++i) {
        plik += '\x84';
        oczekiwane += "„";
    }
    std::string dane;
    // 20 such records, each also holding one- and two-byte answers whose UTF-8 forms are longer,
    // with numbers kept in 1–4.
    for (int i = 1; i <= 20; ++i)
        dane += "\"" + plik + std::to_string(i) + "\",\x9C,\x9F\x9F,c,d," + std::to_string(i % 4 + 1) + "\r\n";
    const auto w = kwizor::WczytajZestawZDanych(dane);
    ASSERT_EQ(w.kodowanie, Kodowanie::Windows1250);
    ASSERT_EQ(w.IloscPytan, 20);
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.pytania[static_cast<std::size_t>(i)],
                  (kwizor::Pytanie{oczekiwane + std::to_string(i), "ś", "źź", "c", "d",
                                   static_cast<std::uint8_t>(i % 4 + 1)}));
    }
}

// A window keeps its table while it loads the next set, and keeps it if that
// load fails; the texts it shows must outlive every such step.
TEST(Wczytanie, TabelaZostajeWaznaPoPrzeniesieniuKopiiINastepnymWczytaniu) {
    kwizor::Pytania tabela;
    {
        auto w = kwizor::WczytajZestaw(Dane("trzy.tst"));
        // The moved-from result must be left with an empty table.
        tabela = std::move(w.pytania);
        EXPECT_TRUE(w.pytania.empty());
    }
    // `pierwsze` and `kopia` are taken before two more loads and before `tabela` is overwritten.
    // They must still compare equal afterwards.
    const kwizor::Pytanie pierwsze = tabela[1];
    kwizor::Pytania kopia = tabela;
    const auto nastepny = kwizor::WczytajZestaw(Dane("trzy_cp1250.tst"));
    // A failed load's empty table replaces the one moved in above.
    tabela = kwizor::WczytajZestaw(Dane("pusty.tst")).pytania;
    EXPECT_TRUE(tabela.empty());
    EXPECT_EQ(pierwsze, (kwizor::Pytanie{"Stolica Polski?", "Kraków", "Warszawa", "Gdańsk", "Poznań", 2}));
    // The copy of trzy.tst's table must equal the Windows-1250 file's table.
    EXPECT_EQ(kopia, nastepny.pytania);
}

// Windows-1250 texts are decoded sixteen bytes at a step, in place of the
// file's bytes: ASCII runs of every length around Polish letters, in texts of
// every length, must come out as the same file written in UTF-8 gives.
TEST(Wczytanie, Windows1250IUtf8DajaTeSameTeksty) {
    // Each pair is a Windows-1250 byte and the UTF-8 text it must become, as given. The last pair
    // expects U+FFFD.
    const std::string litery[][2] = {{"\xB9", "ą"}, {"\x9C", "ś"}, {"\x84", "„"}, {"\xAF", "Ż"}, {"\x81", "\uFFFD"}};
    std::string cp1250, utf8;
    for (int i = 1; i <= 60; ++i) {
        for (int k = 0; k < 5; ++k) {
            std::string a, b;
            // The item's length is (i*7 + k*3) % 50, from 0 to 49. For example i=1, k=0 gives 7
            // and i=7, k=1 gives 2, so runs fall both below and above sixteen bytes.
            for (int j = 0; j < (i * 7 + k * 3) % 50; ++j) {
                // For k = 0 a letter goes in only when i is a multiple of 11, so many items are
                // pure ASCII while others are dense with letters.
                if ((i + j * k) % 11 == 0) {
                    const auto& l = litery[(i + j) % 5];
                    a += l[0];
                    b += l[1];
                } else {
                    // ASCII letters are the same bytes in both files.
                    a += static_cast<char>('a' + (i + j) % 26);
                    b += static_cast<char>('a' + (i + j) % 26);
                }
            }
            cp1250 += "\"" + a + "\",";
            utf8 += "\"" + b + "\",";
        }
        cp1250 += std::to_string(i % 4 + 1) + "\r\n";
        utf8 += std::to_string(i % 4 + 1) + "\r\n";
    }
    const auto w1250 = kwizor::WczytajZestawZDanych(cp1250);
    // The mark makes the reference load as UTF-8. Both sets must then match question by question.
    const auto w8 = kwizor::WczytajZestawZDanych("\xEF\xBB\xBF" + utf8);
    ASSERT_EQ(w1250.kodowanie, Kodowanie::Windows1250);
    ASSERT_EQ(w1250.IloscPytan, 60);
    ASSERT_EQ(w8.IloscPytan, 60);
    for (std::size_t i = 1; i <= 60; ++i) EXPECT_EQ(w1250.pytania[i], w8.pytania[i]) << "pytanie " << i;
}

namespace {

// One in-memory file with marks inside it: how many questions load, the texts of the first ones,
// and whether a skip is expected.
struct PrzypadekZnacznika {
    const char* nazwa;
    std::string dane;
    int ilosc;
    std::vector<std::string> tresci;  // of questions 1, 2, ...
    bool pominieto;
};

class ZnacznikWSrodku : public ::testing::TestWithParam<PrzypadekZnacznika> {};

// Two files saved by Notepad as UTF-8 and joined with cat or copy /b: the
// second one's mark stands before an item, where nobody can see it, and it
// must not shift the questions after it.
TEST_P(ZnacznikWSrodku, ZnacznikPrzedPozycjaNieJestJejCzescia) {
    const auto& p = GetParam();
    const auto w = kwizor::WczytajZestawZDanych(p.dane);
    ASSERT_EQ(w.IloscPytan, p.ilosc);
    // Each question's text is checked by position, so a mark counted as an item would shift every
    // text after it.
    for (std::size_t i = 0; i < p.tresci.size(); ++i) EXPECT_EQ(w.pytania[i + 1].Tresc, p.tresci[i]) << i + 1;
    EXPECT_EQ(w.pominieto.has_value(), p.pominieto);
}

// These three bytes are the UTF-8 mark, as the cases below use them.
const std::string Bom = "\xEF\xBB\xBF";

// The cases put the mark between joined files, twice at the start, between spaces (the text is
// still "Drugie"), before the number, and alone at the end, where it makes no question and no
// skip. Inside a quoted text it stays. In a Windows-1250 file, one with no mark at its start, the
// same bytes are plain letters and become "ď»żq".
INSTANTIATE_TEST_SUITE_P(
    Wczytanie, ZnacznikWSrodku,
    ::testing::Values(
        PrzypadekZnacznika{"polaczone_pliki",
                           Bom + "\"Pierwsze ą\",a,b,c,d,1\r\n" + Bom + "\"Drugie\",a,b,c,d,2\r\n",
                           2,
                           {"Pierwsze ą", "Drugie"},
                           false},
        PrzypadekZnacznika{"podwojny_znacznik", Bom + Bom + "Pierwsze,a,b,c,d,1\r\n", 1, {"Pierwsze"}, false},
        PrzypadekZnacznika{
            "znacznik_i_spacje", "Zażółć,a,b,c,d,1\r\n " + Bom + " Drugie,a,b,c,d,2", 2, {"Zażółć", "Drugie"}, false},
        PrzypadekZnacznika{"znacznik_przed_numerem", Bom + "q,a,b,c,d," + Bom + "3\r\n", 1, {"q"}, false},
        PrzypadekZnacznika{"sam_znacznik_na_koncu", Bom + "q,a,b,c,d,1\r\n" + Bom, 1, {"q"}, false},
        PrzypadekZnacznika{"w_tekscie_zostaje", Bom + "\"a" + Bom + "b\",a,b,c,d,1", 1, {"a" + Bom + "b"}, false},
        PrzypadekZnacznika{"cp1250_to_litery", "\xB9,a,b,c,d,1\r\n\xEF\xBB\xBFq,a,b,c,d,1", 2, {"ą", "ď»żq"}, false}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace

namespace {

// A Windows-1250 file is decoded in place into the room left before its
// bytes, as far back as the growth of its first 64 KB suggests; a file
// whose letters come later, or thicker, outgrows that room and takes the
// slower path. Both give the same texts, and places after the letters stay
// right (columns count characters, not bytes of UTF-8).
TEST(WczytajZestawCp1250, TekstyGdyLiteryPrzerastajaMiejsce) {
    // Each Polish letter in Windows-1250 and UTF-8.
    const std::pair<const char*, const char*> litery[] = {
        {"\xB9", "ą"}, {"\xE6", "ć"}, {"\xEA", "ę"}, {"\xB3", "ł"}, {"\xF1", "ń"}, {"\xF3", "ó"},
        {"\x9C", "ś"}, {"\x9F", "ź"}, {"\xBF", "ż"}, {"\x8C", "Ś"}, {"\x8F", "Ź"}, {"\xAF", "Ż"},
    };
    // Two runs: with the letters from the very start, and after 70000 bytes of ASCII questions,
    // past the first 64 KB.
    for (const std::size_t asciiNaPoczatku : {std::size_t{0}, std::size_t{70000}}) {
        std::string plik, oczekiwane;
        std::vector<std::string> tresci;
        std::size_t i = 0;
        // ASCII records "pytanie i" are added until the ASCII part reaches `asciiNaPoczatku`. With
        // 0 there are none.
        for (; plik.size() < asciiNaPoczatku; ++i) {
            tresci.push_back("pytanie " + std::to_string(i));
            plik += tresci.back() + ",a,b,c,d,1\r\n";
        }
        // 3000 records of 20 to 36 letters (20 + k % 17). Letter (j*7 + k) % 12 is picked, so
        // neighbouring records mix the letters differently.
        for (std::size_t k = 0; k < 3000; ++k, ++i) {
            std::string cp, utf8;
            for (std::size_t j = 0; j < 20 + k % 17; ++j) {
                const auto& l = litery[(j * 7 + k) % std::size(litery)];
                cp += l.first;
                utf8 += l.second;
            }
            plik += cp + ",a,b,c,d,1\r\n";
            tresci.push_back(utf8);
        }
        // The last record's number 300 fails the whole load, which puts an error place after all
        // the letters.
        plik += "\xF3,a,b,c,d,300\r\n";  // "ó"
        SCOPED_TRACE("ASCII na początku: " + std::to_string(asciiNaPoczatku));
        const auto w = kwizor::WczytajZestawZDanych(plik);
        EXPECT_EQ(w.kodowanie, Kodowanie::Windows1250);
        ASSERT_TRUE(w.blad);
        EXPECT_EQ(w.blad->rodzaj, RodzajBledu::PoprawnaPozaZakresem);
        // Each record is one line, so the failing record is on line tresci.size() + 1.
        // "ó,a,b,c,d," is ten characters, so the number is in column 11, where counting UTF-8
        // bytes would give 12.
        EXPECT_EQ(w.blad->miejsce.wiersz, static_cast<int>(tresci.size() + 1));
        EXPECT_EQ(w.blad->miejsce.kolumna, 11);
        // rfind finds the final record, the last place these bytes occur, so `bez` is the same
        // file without it and must load fully.
        const auto bez = kwizor::WczytajZestawZDanych(plik.substr(0, plik.rfind("\xF3,")));
        ASSERT_FALSE(bez.blad);
        ASSERT_EQ(bez.IloscPytan, static_cast<int>(tresci.size()));
        for (std::size_t n = 0; n < tresci.size(); ++n) {
            ASSERT_EQ(bez.pytania[n + 1].Tresc, tresci[n]) << "pytanie " << n + 1;
            // The fourth answer being "d" shows every item after the long texts kept its place.
            ASSERT_EQ(bez.pytania[n + 1].Odp4, "d");
        }
    }
}

}  // namespace
