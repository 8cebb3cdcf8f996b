#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Komunikaty.h"
#include "WczytajZestaw.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

using kwizor::Kodowanie;
using kwizor::PowodPominiecia;
using kwizor::RodzajBledu;

namespace fs = std::filesystem;

namespace {

fs::path Dane(const char* nazwa) { return fs::path(KWIZOR_DANE_TESTOWE) / nazwa; }

struct OczekiwanePominiecie {
    PowodPominiecia powod;
    int pytanie, wiersz, kolumna;
};

struct OczekiwanyBlad {
    RodzajBledu rodzaj;
    int pytanie, wiersz, kolumna;
    const char* tekst;
};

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

    EXPECT_EQ(w.kodowanie, p.kodowanie);
    EXPECT_EQ(w.IloscPytan, p.ilosc);
    if (w.udane()) {
        ASSERT_EQ(w.pytania.size(), static_cast<std::size_t>(p.ilosc) + 1);
        EXPECT_EQ(w.pytania[0], kwizor::Pytanie{}) << "slot 0 stays empty";
    } else {
        EXPECT_TRUE(w.pytania.empty());
    }

    ASSERT_EQ(w.pominieto.has_value(), p.pominieto.has_value());
    if (p.pominieto) {
        EXPECT_EQ(w.pominieto->powod, p.pominieto->powod);
        EXPECT_EQ(w.pominieto->pytanie, p.pominieto->pytanie);
        EXPECT_EQ(w.pominieto->miejsce, (kwizor::Polozenie{p.pominieto->wiersz, p.pominieto->kolumna}));
    }

    ASSERT_EQ(w.blad.has_value(), p.blad.has_value());
    if (p.blad) {
        EXPECT_EQ(w.blad->rodzaj, p.blad->rodzaj);
        EXPECT_EQ(w.blad->pytanie, p.blad->pytanie);
        EXPECT_EQ(w.blad->miejsce, (kwizor::Polozenie{p.blad->wiersz, p.blad->kolumna}));
        EXPECT_EQ(w.blad->tekst, p.blad->tekst);
    }
}

constexpr auto Utf8 = Kodowanie::Utf8;
constexpr auto Cp1250 = Kodowanie::Windows1250;
constexpr auto Nic = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Zestawy, Pliki,
    ::testing::Values(
        PrzypadekPliku{"trzy.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_puste_wiersze.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_lf.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_cr.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"trzy_cp1250.tst", 3, Cp1250, Nic, Nic},
        PrzypadekPliku{"trzy_bom.tst", 3, Utf8, Nic, Nic},
        PrzypadekPliku{"bez_szostej.tst", 3, Utf8,
                       OczekiwanePominiecie{PowodPominiecia::NiepelnePytanie, 4, 4, 1}, Nic},
        PrzypadekPliku{"poza_16_bitami.tst", 1, Cp1250,
                       OczekiwanePominiecie{PowodPominiecia::LiczbaPozaZakresem, 2, 2, 21}, Nic},
        PrzypadekPliku{"bez_dobrej_odpowiedzi.tst", 4, Cp1250, Nic, Nic},
        PrzypadekPliku{"rekordy_poza_wierszami.tst", 2, Utf8, Nic, Nic},
        PrzypadekPliku{"poprawna_300.tst", 0, Cp1250, Nic,
                       OczekiwanyBlad{RodzajBledu::PoprawnaPozaZakresem, 2, 2, 21, "300"}},
        PrzypadekPliku{"poprawna_ujemna.tst", 0, Cp1250, Nic,
                       OczekiwanyBlad{RodzajBledu::PoprawnaPozaZakresem, 2, 2, 21, "-1"}},
        PrzypadekPliku{"pusty.tst", 0, Cp1250, Nic, OczekiwanyBlad{RodzajBledu::BrakPytan, 1, 0, 0, ""}},
        PrzypadekPliku{"same_puste_wiersze.tst", 0, Cp1250, Nic,
                       OczekiwanyBlad{RodzajBledu::BrakPytan, 1, 0, 0, ""}},
        PrzypadekPliku{"tylko_urwane.tst", 0, Cp1250,
                       OczekiwanePominiecie{PowodPominiecia::NiepelnePytanie, 1, 1, 1},
                       OczekiwanyBlad{RodzajBledu::BrakPytan, 1, 1, 1, ""}},
        PrzypadekPliku{"nie_ma_takiego.tst", 0, Cp1250, Nic, OczekiwanyBlad{RodzajBledu::BrakPliku, 0, 0, 0, ""}}),
    [](const auto& info) {
        std::string n = info.param.plik;
        return n.substr(0, n.find('.'));
    });

TEST(Wczytanie, TekstyTrafiajaDoPolWKolejnosci) {
    const auto w = kwizor::WczytajZestaw(Dane("trzy.tst"));
    ASSERT_TRUE(w.udane());
    EXPECT_EQ(w.pytania[1], (kwizor::Pytanie{"Stolica Polski?", "Kraków", "Warszawa", "Gdańsk", "Poznań", 2}));
    EXPECT_EQ(w.pytania[3].Tresc, "Najdłuższa rzeka, która płynie przez Polskę?");
    EXPECT_EQ(w.pytania[3].Poprawna, 3);
}

TEST(Wczytanie, KazdyKoniecWierszaIKodowanieDajeTeSamaTabele) {
    const auto wzor = kwizor::WczytajZestaw(Dane("trzy.tst"));
    for (const char* plik : {"trzy_lf.tst", "trzy_cr.tst", "trzy_cp1250.tst", "trzy_bom.tst", "trzy_puste_wiersze.tst"}) {
        SCOPED_TRACE(plik);
        EXPECT_EQ(kwizor::WczytajZestaw(Dane(plik)).pytania, wzor.pytania);
    }
}

TEST(Wczytanie, NumeryPoprawnychPozaPrzyciskamiWczytaneJakSa) {
    const auto w = kwizor::WczytajZestaw(Dane("bez_dobrej_odpowiedzi.tst"));
    ASSERT_EQ(w.IloscPytan, 4);
    EXPECT_EQ(w.pytania[1].Poprawna, 0);
    EXPECT_EQ(w.pytania[2].Poprawna, 5);
    EXPECT_EQ(w.pytania[3].Poprawna, 255);
    EXPECT_EQ(w.pytania[4].Poprawna, 4);
}

TEST(Wczytanie, RekordyNieSaZwiazaneZWierszami) {
    const auto w = kwizor::WczytajZestaw(Dane("rekordy_poza_wierszami.tst"));
    ASSERT_EQ(w.IloscPytan, 2);
    EXPECT_EQ(w.pytania[1], (kwizor::Pytanie{"Pytanie w jednym wierszu", "odpowiedź A", "B", "C", "D", 1}));
    EXPECT_EQ(w.pytania[2], (kwizor::Pytanie{"Drugie pytanie", "w dwóch wierszach", "X", "Y", "Z", 4}));
}

TEST(Wczytanie, LiczbaWCudzyslowieIZUlamkiem) {
    const auto w = kwizor::WczytajZestawZDanych("q,a,b,c,d,\"3\"\r\nq,a,b,c,d,2.5\r\nq,a,b,c,d,nie wiem\r\n");
    ASSERT_EQ(w.IloscPytan, 3);
    EXPECT_EQ(w.pytania[1].Poprawna, 3);
    EXPECT_EQ(w.pytania[2].Poprawna, 2);
    EXPECT_EQ(w.pytania[3].Poprawna, 0);
}

TEST(Wczytanie, ZnacznikUtf8NieJestCzesciaPierwszejPozycji) {
    const auto w = kwizor::WczytajZestawZDanych("\xEF\xBB\xBFq,a,b,c,d,1");
    ASSERT_EQ(w.IloscPytan, 1);
    EXPECT_EQ(w.pytania[1].Tresc, "q");
}

TEST(Wczytanie, ZleUtf8PoZnacznikuWczytaneZeZnakiemZastepczym) {
    const auto w = kwizor::WczytajZestawZDanych("\xEF\xBB\xBFza\xFF\xFEle,a,b,c,d,1");
    ASSERT_EQ(w.IloscPytan, 1);
    EXPECT_EQ(w.kodowanie, Kodowanie::Utf8);
    EXPECT_EQ(w.pytania[1].Tresc, "za\uFFFD\uFFFDle");
}

std::string Rekordy(int ile) {
    std::string s;
    for (int i = 1; i <= ile; ++i) s += "\"Pytanie " + std::to_string(i) + "\",a,b,c,d," + std::to_string(i % 4 + 1) + "\r\n";
    return s;
}

TEST(Wczytanie, NajwyzejTyleZapytanIleMiesciSieW16Bitach) {
    const auto pelny = kwizor::WczytajZestawZDanych(Rekordy(32767));
    EXPECT_EQ(pelny.IloscPytan, 32767);
    EXPECT_FALSE(pelny.pominieto.has_value());

    const auto za_duzy = kwizor::WczytajZestawZDanych(Rekordy(32768));
    ASSERT_TRUE(za_duzy.udane());
    EXPECT_EQ(za_duzy.IloscPytan, 32767);
    ASSERT_EQ(za_duzy.pytania.size(), 32768u);
    EXPECT_EQ(za_duzy.pytania[32767].Tresc, "Pytanie 32767");
    ASSERT_TRUE(za_duzy.pominieto.has_value());
    EXPECT_EQ(za_duzy.pominieto->powod, PowodPominiecia::LimitPytan);
    EXPECT_EQ(za_duzy.pominieto->miejsce, (kwizor::Polozenie{32768, 1}));
}

TEST(Wczytanie, MiejscePominieciaLiczyZnakiUtf8) {
    const auto w = kwizor::WczytajZestawZDanych("q,a,b,c,d,1\r\nżółć,ą,ę,ś,ź,99999\r\n");
    ASSERT_TRUE(w.pominieto.has_value());
    EXPECT_EQ(w.pominieto->miejsce, (kwizor::Polozenie{2, 14}));
    EXPECT_EQ(w.pominieto->tekst, "99999");
}

TEST(Wczytanie, FolderNieJestZestawem) {
    const auto w = kwizor::WczytajZestaw(fs::path(KWIZOR_DANE_TESTOWE));
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::NieJestPlikiem);
}

#ifndef _WIN32
class PlikTymczasowy : public ::testing::Test {
protected:
    void SetUp() override {
        katalog_ = fs::temp_directory_path() / ("kwizor-test-" + std::to_string(::getpid()));
        fs::create_directories(katalog_);
    }
    void TearDown() override {
        std::error_code e;
        fs::permissions(katalog_ / "zamkniety.tst", fs::perms::owner_all, e);
        fs::remove_all(katalog_, e);
    }
    fs::path katalog_;
};

TEST_F(PlikTymczasowy, PotokJestOdrzucanyBezCzekania) {
    const auto potok = katalog_ / "potok.tst";
    ASSERT_EQ(::mkfifo(potok.c_str(), 0600), 0);
    const auto w = kwizor::WczytajZestaw(potok);
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::NieJestPlikiem);
}

TEST_F(PlikTymczasowy, PetlaDowiazanMowiDlaczego) {
    fs::create_symlink(katalog_ / "b.tst", katalog_ / "a.tst");
    fs::create_symlink(katalog_ / "a.tst", katalog_ / "b.tst");
    const auto w = kwizor::WczytajZestaw(katalog_ / "a.tst");
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::PetlaDowiazan);
}

TEST_F(PlikTymczasowy, ZaDlugaSciezkaMowiDlaczego) {
    // One name longer than any file system takes.
    const auto w = kwizor::WczytajZestaw(katalog_ / (std::string(300, 'n') + ".tst"));
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::ZaDlugaSciezka);
}

TEST_F(PlikTymczasowy, BrakUprawnien) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const auto plik = katalog_ / "zamkniety.tst";
    std::ofstream(plik) << "q,a,b,c,d,1\r\n";
    fs::permissions(plik, fs::perms::none);
    const auto w = kwizor::WczytajZestaw(plik);
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, RodzajBledu::BrakDostepu);
}
#endif

struct PrzypadekKomunikatu {
    const char* nazwa;
    kwizor::BladWczytania blad;
    const char* oczekiwany;
};

class Komunikaty : public ::testing::TestWithParam<PrzypadekKomunikatu> {};

TEST_P(Komunikaty, MowiPoPolskuCoIGdzie) {
    EXPECT_EQ(kwizor::OpisBledu(GetParam().blad, "C:\\zestawy\\a.tst"), GetParam().oczekiwany);
}

INSTANTIATE_TEST_SUITE_P(
    Opis, Komunikaty,
    ::testing::Values(
        PrzypadekKomunikatu{"brak_pliku", {RodzajBledu::BrakPliku, 0, {}, ""},
                            "Nie można otworzyć pliku „C:\\zestawy\\a.tst”: plik nie istnieje."},
        PrzypadekKomunikatu{"folder", {RodzajBledu::NieJestPlikiem, 0, {}, ""},
                            "Nie można wczytać „C:\\zestawy\\a.tst”: to nie jest zwykły plik (lecz folder, "
                            "urządzenie albo potok)."},
        PrzypadekKomunikatu{"sciezka_za_dluga", {RodzajBledu::ZaDlugaSciezka, 0, {}, ""},
                            "Nie można otworzyć pliku „C:\\zestawy\\a.tst”: ścieżka jest za długa."},
        PrzypadekKomunikatu{"petla_dowiazan", {RodzajBledu::PetlaDowiazan, 0, {}, ""},
                            "Nie można otworzyć pliku „C:\\zestawy\\a.tst”: dowiązania symboliczne tworzą pętlę."},
        PrzypadekKomunikatu{"brak_pamieci", {RodzajBledu::BrakPamieci, 0, {}, ""},
                            "Nie można wczytać pliku „C:\\zestawy\\a.tst”: za mało pamięci, żeby wczytać ten zestaw."},
        PrzypadekKomunikatu{"poza_zakresem", {RodzajBledu::PoprawnaPozaZakresem, 7, {8, 30}, "300"},
                            "W pliku „C:\\zestawy\\a.tst” pytanie nr 7 (wiersz 8, kolumna 30) ma numer poprawnej "
                            "odpowiedzi „300”, a dozwolone są liczby od 0 do 255."},
        PrzypadekKomunikatu{"brak_pytan_z_miejscem", {RodzajBledu::BrakPytan, 1, {2, 5}, ""},
                            "Plik „C:\\zestawy\\a.tst” nie zawiera ani jednego pełnego pytania. Każde pytanie to "
                            "sześć pozycji: treść, cztery odpowiedzi i numer poprawnej odpowiedzi. Pierwsze "
                            "pytanie urywa się: wiersz 2, kolumna 5."}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
