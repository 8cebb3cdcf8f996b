// End-to-end runs of kwizor-check as a set's author runs it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

struct Wynik {
    int kod = -1;
    std::string wyjscie;
};

#ifdef _WIN32
// cmd.exe quotes with double quotes only; the paths are our own fixtures.
constexpr char Cudzyslow = '"';

std::wstring Szerokie(const std::string& s) {
    std::wstring w(s.size(), L'\0');
    w.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), static_cast<int>(w.size()))));
    return w;
}

// Runs kwizor-check through cmd.exe with a wide command line, as a user's
// shell passes a name with letters outside the ANSI code page.
Wynik UruchomPolecenie(const std::wstring& argumenty) {
    const std::wstring polecenie = L"\"\"" + Szerokie(KWIZOR_CHECK) + L"\" " + argumenty + L" 2>NUL\"";
    Wynik w;
    FILE* p = ::_wpopen(polecenie.c_str(), L"rb");
    if (!p) return w;
    char bufor[4096];
    std::size_t n;
    while ((n = std::fread(bufor, 1, sizeof bufor, p)) > 0) w.wyjscie.append(bufor, n);
    w.kod = ::_pclose(p);
    // Standard output is in text mode on Windows: every line ends in CR LF.
    std::string::size_type i = 0;
    while ((i = w.wyjscie.find("\r\n", i)) != std::string::npos) w.wyjscie.erase(i, 1);
    return w;
}

Wynik Uruchom(const std::string& argumenty) { return UruchomPolecenie(Szerokie(argumenty)); }
#else
constexpr char Cudzyslow = '\'';

// Runs kwizor-check with the given arguments (our own fixture paths, so
// single quotes are safe) and returns its exit code and standard output.
Wynik Uruchom(const std::string& argumenty) {
    const std::string polecenie = std::string("'") + KWIZOR_CHECK + "' " + argumenty + " 2>/dev/null";
    Wynik w;
    FILE* p = ::popen(polecenie.c_str(), "r");
    if (!p) return w;
    char bufor[4096];
    std::size_t n;
    while ((n = std::fread(bufor, 1, sizeof bufor, p)) > 0) w.wyjscie.append(bufor, n);
    const int stan = ::pclose(p);
    w.kod = WIFEXITED(stan) ? WEXITSTATUS(stan) : -1;
    return w;
}
#endif

std::string Cytat(const std::string& s) { return Cudzyslow + s + Cudzyslow; }
std::string Quiz(const char* plik) { return Cytat(std::string(KWIZOR_DANE_QUIZ) + "/" + plik); }
std::string Tools(const char* plik) { return Cytat(std::string(KWIZOR_DANE_TOOLS) + "/" + plik); }
std::string Utf8(const fs::path& p) {
    const std::u8string s = p.u8string();
    return {s.begin(), s.end()};
}

std::vector<nlohmann::json> Wiersze(const std::string& wyjscie) {
    std::vector<nlohmann::json> w;
    std::istringstream s(wyjscie);
    for (std::string wiersz; std::getline(s, wiersz);) w.push_back(nlohmann::json::parse(wiersz));
    return w;
}

const std::set<std::string> Klucze{"plik", "kodowanie", "IloscPytan", "Pytania", "pominieto", "blad", "ostrzezenia"};

std::set<std::string> KluczeObiektu(const nlohmann::json& o) {
    std::set<std::string> k;
    for (const auto& [klucz, wartosc] : o.items()) k.insert(klucz);
    return k;
}

TEST(KwizorCheckJson, ZestawZPytaniamiIPominieciem) {
    const auto w = Uruchom("--json " + Quiz("bez_szostej.tst"));
    ASSERT_EQ(w.kod, 0);
    const auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 1u);
    const auto& o = wiersze[0];
    EXPECT_EQ(KluczeObiektu(o), Klucze);
    EXPECT_EQ(o["plik"], std::string(KWIZOR_DANE_QUIZ) + "/bez_szostej.tst");
    EXPECT_EQ(o["kodowanie"], "utf-8");
    EXPECT_EQ(o["IloscPytan"], 3);
    ASSERT_EQ(o["Pytania"].size(), 3u);
    EXPECT_EQ(o["Pytania"][0], (nlohmann::json{{"Tresc", "Stolica Polski?"},
                                               {"Odp1", "Kraków"},
                                               {"Odp2", "Warszawa"},
                                               {"Odp3", "Gdańsk"},
                                               {"Odp4", "Poznań"},
                                               {"Poprawna", 2}}));
    EXPECT_EQ(o["pominieto"]["wiersz"], 4);
    EXPECT_EQ(o["pominieto"]["kolumna"], 1);
    EXPECT_TRUE(o["pominieto"]["powod"].is_string());
    EXPECT_TRUE(o["blad"].is_null());
}

TEST(KwizorCheckJson, JedenWierszNaPlikIKodJedenGdyKtorysOdrzucony) {
    const auto w =
        Uruchom("--json " + Quiz("trzy_cp1250.tst") + " " + Quiz("poprawna_300.tst") + " " + Quiz("nie_ma.tst"));
    EXPECT_EQ(w.kod, 1);
    const auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 3u);

    EXPECT_EQ(wiersze[0]["kodowanie"], "windows-1250");
    EXPECT_EQ(wiersze[0]["Pytania"][2]["Tresc"], "Najdłuższa rzeka, która płynie przez Polskę?");
    EXPECT_TRUE(wiersze[0]["pominieto"].is_null());

    for (const auto& o : {wiersze[1], wiersze[2]}) {
        EXPECT_EQ(KluczeObiektu(o), Klucze);
        EXPECT_EQ(o["IloscPytan"], 0);
        EXPECT_TRUE(o["Pytania"].empty());
        ASSERT_TRUE(o["blad"].is_string());
    }
    const std::string blad300 = wiersze[1]["blad"];
    EXPECT_NE(blad300.find("pytanie nr 2 (wiersz 2, kolumna 21)"), std::string::npos) << blad300;
    EXPECT_NE(blad300.find("„300”"), std::string::npos) << blad300;
    const std::string brak = wiersze[2]["blad"];
    EXPECT_NE(brak.find("nie istnieje"), std::string::npos) << brak;
}

TEST(KwizorCheckJson, ZnakiSterujaceDajaPoprawnyJson) {
    const auto w = Uruchom("--json " + Tools("znaki_sterujace.tst"));
    ASSERT_EQ(w.kod, 0);
    const auto wiersze = Wiersze(w.wyjscie);  // parse() throws on invalid JSON
    ASSERT_EQ(wiersze.size(), 1u);
    const auto& p = wiersze[0]["Pytania"][0];
    constexpr char tresc[] = "Tab\there, bell\a, esc\x1b, nul\0 end";
    EXPECT_EQ(p["Tresc"], std::string(tresc, sizeof tresc - 1));
    EXPECT_EQ(p["Odp1"], "a\\\\b");
}

// Controls beyond C0 (DEL, C1 such as U+009B, a CSI on many terminals) and
// the marks that turn the direction of text (U+061C, U+202E, U+2068) never
// reach the terminal raw, in any form of the output; the JSON still holds
// the very same text.
class ZnakiNiewidoczne : public ::testing::TestWithParam<const char*> {};

TEST_P(ZnakiNiewidoczne, NieDochodzaDoTerminalaSurowe) {
    const auto w = Uruchom(std::string(GetParam()) + Tools("sterujace_unicode.tst"));
    ASSERT_EQ(w.kod, 0) << w.wyjscie;
    for (const char* surowy : {"\xd8\x9c", "\xc2\x9b", "\x7f", "\xe2\x80\xae", "\xe2\x81\xa8"})
        EXPECT_EQ(w.wyjscie.find(surowy), std::string::npos) << GetParam() << ": " << w.wyjscie;
    if (std::string(GetParam()).find("--json") == std::string::npos) return;
    const auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 1u);
    EXPECT_EQ(wiersze[0]["Pytania"][0]["Tresc"],
              "Arab\xd8\x9cski, csi\xc2\x9b"
              "2J, del\x7f, rlo\xe2\x80\xaekoniec, fsi\xe2\x81\xa8x");
}

INSTANTIATE_TEST_SUITE_P(Tryby, ZnakiNiewidoczne, ::testing::Values("", "--pokaz ", "--json "));

// A name the program cannot show as UTF-8: bytes that are not UTF-8 on
// Linux, a lone surrogate in a Windows name.
TEST(KwizorCheckJson, SciezkaZeZlymUtf8DajePoprawnyJson) {
#ifdef _WIN32
    const auto w = UruchomPolecenie(L"--json \"/nie/ma/z\xd800le.tst\"");
#else
    const auto w = Uruchom("--json $'/nie/ma/z\\xff\\xfele.tst'");
#endif
    EXPECT_EQ(w.kod, 1);
    const auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 1u);
    EXPECT_TRUE(wiersze[0]["blad"].is_string());
}

// A set whose name has Polish letters loads as the same set: the name
// reaches the loader whole, whatever the system's code page.
TEST(KwizorCheckJson, PolskaNazwaPlikuDajeTenSamZestaw) {
#ifdef _WIN32
    std::cout << "Strona kodowa ANSI: " << ::GetACP() << "\n";
    const std::string podkatalog = "kwizor-nazwa-" + std::to_string(::GetCurrentProcessId());
#else
    const std::string podkatalog = "kwizor-nazwa-" + std::to_string(::getpid());
#endif
    const fs::path katalog = fs::temp_directory_path() / podkatalog;
    fs::create_directories(katalog);
    const fs::path plik = katalog / fs::path(u8"Zażółć gęślą.tst");
    fs::copy_file(fs::path(KWIZOR_DANE_QUIZ) / "trzy_cp1250.tst", plik, fs::copy_options::overwrite_existing);

    const auto w = Uruchom("--json " + Cytat(Utf8(plik)) + " " + Quiz("trzy_cp1250.tst"));
    std::error_code e;
    fs::remove_all(katalog, e);
    ASSERT_EQ(w.kod, 0) << w.wyjscie;
    auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 2u);
    EXPECT_EQ(wiersze[0]["plik"], Utf8(plik));
    EXPECT_EQ(wiersze[0]["IloscPytan"], 3);
    wiersze[0].erase("plik");
    wiersze[1].erase("plik");
    EXPECT_EQ(wiersze[0], wiersze[1]);
}

// A set of one question whose text is hundreds of kilobytes of two-, three-
// and four-byte letters and characters that JSON and a terminal must escape,
// in a temporary file that goes with the object. Both its texts come out
// whole, every character as it was, wherever the output is cut in pieces.
struct DlugiZestaw {
    std::string tresc;
    fs::path plik;

    DlugiZestaw() {
#ifdef _WIN32
        plik = fs::temp_directory_path() / ("kwizor-dlugi-" + std::to_string(::GetCurrentProcessId()) + ".tst");
#else
        plik = fs::temp_directory_path() / ("kwizor-dlugi-" + std::to_string(::getpid()) + ".tst");
#endif
        const char* wzor[] = {"ą", "€", "\xF0\x9F\x98\x80", "\\", "\t", "x"};
        for (std::size_t i = 0; tresc.size() < 300000; ++i) tresc += wzor[(i * i + i / 7) % 6];
        std::ofstream wy(plik, std::ios::binary);
        wy << "\xEF\xBB\xBF\"" << tresc << "\",\"x" << tresc << "\",b,c,d,1\r\n";
    }
    ~DlugiZestaw() {
        std::error_code e;
        fs::remove(plik, e);
    }
};

TEST(KwizorCheckJson, DlugiTekstWCalosci) {
    const DlugiZestaw z;
    const auto w = Uruchom("--json " + Cytat(Utf8(z.plik)));
    ASSERT_EQ(w.kod, 0);
    const auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 1u);
    EXPECT_TRUE(wiersze[0]["Pytania"][0]["Tresc"] == z.tresc);
    EXPECT_TRUE(wiersze[0]["Pytania"][0]["Odp1"] == "x" + z.tresc);
    // Written as a whole dump would write it.
    EXPECT_NE(w.wyjscie.find(nlohmann::json(z.tresc).dump()), std::string::npos);
}

TEST(KwizorCheckPokaz, DlugiTekstWCalosci) {
    const DlugiZestaw z;
    const auto w = Uruchom("--pokaz " + Cytat(Utf8(z.plik)));
    ASSERT_EQ(w.kod, 0);
    std::string widoczna;  // the tab shown as "\t", the rest as it is
    for (const char c : z.tresc) widoczna += c == '\t' ? std::string("\\t") : std::string(1, c);
    EXPECT_NE(w.wyjscie.find("\nPytanie nr 1: " + widoczna + "\n"), std::string::npos);
    EXPECT_NE(w.wyjscie.find("  * 1. x" + widoczna + "   <- poprawna\n"), std::string::npos);
}

struct PrzypadekPodsumowania {
    const char* nazwa;
    std::string argumenty;
    int kod;
    std::vector<std::string> fragmenty;
};

class Podsumowanie : public ::testing::TestWithParam<PrzypadekPodsumowania> {};

TEST_P(Podsumowanie, MowiAutorowiCoWczyta) {
    const auto w = Uruchom(GetParam().argumenty);
    EXPECT_EQ(w.kod, GetParam().kod);
    for (const auto& f : GetParam().fragmenty)
        EXPECT_NE(w.wyjscie.find(f), std::string::npos) << f << "\n" << w.wyjscie;
}

INSTANTIATE_TEST_SUITE_P(
    KwizorCheck, Podsumowanie,
    ::testing::Values(
        PrzypadekPodsumowania{"dobry", Quiz("trzy_cp1250.tst"), 0, {"3 pytania", "kodowanie Windows-1250."}},
        PrzypadekPodsumowania{
            "bez_poprawnych",
            Quiz("bez_dobrej_odpowiedzi.tst"),
            0,
            {"4 pytania",
             "odpowiedzi (żaden przycisk nie da punktu): nr 1 (numer 0), nr 2 (numer 5), nr 3 (numer 255)."}},
        PrzypadekPodsumowania{"urwany_koniec",
                              Quiz("bez_szostej.tst"),
                              0,
                              {"Pytanie nr 4 (od wiersza 4, kolumny 1) nie zostanie wczytane: jest niepełne"}},
        PrzypadekPodsumowania{"liczba_poza_16_bitami",
                              Quiz("poza_16_bitami.tst"),
                              0,
                              {"1 pytanie,", "Pytanie nr 2 i dalsze",
                               "„40000” (wiersz 2, kolumna 21) jest spoza zakresu"}},
        PrzypadekPodsumowania{"pusty", Quiz("pusty.tst"), 1, {"program odrzuci", "ani jednego pełnego pytania"}},
        PrzypadekPodsumowania{"folder", Quiz(""), 1, {"to nie jest zwykły plik"}},
        PrzypadekPodsumowania{"bez_plikow", "", 2, {}},
        PrzypadekPodsumowania{"zla_opcja", "--xml " + Quiz("trzy.tst"), 2, {}},
        PrzypadekPodsumowania{"pomoc", "--help", 0, {"Użycie: kwizor-check"}},
        PrzypadekPodsumowania{"plik_jak_opcja_po_dwoch_myslnikach", "-- -x.tst", 1, {"-x.tst: program odrzuci"}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
