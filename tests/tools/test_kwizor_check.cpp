// End-to-end runs of kwizor-check as a set's author runs it.

#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

struct Wynik {
    int kod = -1;
    std::string wyjscie;
};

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

std::string Quiz(const char* plik) { return std::string("'") + KWIZOR_DANE_QUIZ + "/" + plik + "'"; }
std::string Tools(const char* plik) { return std::string("'") + KWIZOR_DANE_TOOLS + "/" + plik + "'"; }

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
    EXPECT_EQ(o["Pytania"][0],
              (nlohmann::json{{"Tresc", "Stolica Polski?"}, {"Odp1", "Kraków"}, {"Odp2", "Warszawa"},
                              {"Odp3", "Gdańsk"}, {"Odp4", "Poznań"}, {"Poprawna", 2}}));
    EXPECT_EQ(o["pominieto"]["wiersz"], 4);
    EXPECT_EQ(o["pominieto"]["kolumna"], 1);
    EXPECT_TRUE(o["pominieto"]["powod"].is_string());
    EXPECT_TRUE(o["blad"].is_null());
}

TEST(KwizorCheckJson, JedenWierszNaPlikIKodJedenGdyKtorysOdrzucony) {
    const auto w = Uruchom("--json " + Quiz("trzy_cp1250.tst") + " " + Quiz("poprawna_300.tst") + " " +
                           Quiz("nie_ma.tst"));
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

TEST(KwizorCheckJson, SciezkaZeZlymUtf8DajePoprawnyJson) {
    const auto w = Uruchom("--json $'/nie/ma/z\\xff\\xfele.tst'");
    EXPECT_EQ(w.kod, 1);
    const auto wiersze = Wiersze(w.wyjscie);
    ASSERT_EQ(wiersze.size(), 1u);
    EXPECT_TRUE(wiersze[0]["blad"].is_string());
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
    for (const auto& f : GetParam().fragmenty) EXPECT_NE(w.wyjscie.find(f), std::string::npos) << f << "\n" << w.wyjscie;
}

INSTANTIATE_TEST_SUITE_P(
    KwizorCheck, Podsumowanie,
    ::testing::Values(
        PrzypadekPodsumowania{"dobry", Quiz("trzy_cp1250.tst"), 0, {"3 pytania", "kodowanie windows-1250"}},
        PrzypadekPodsumowania{"bez_poprawnych", Quiz("bez_dobrej_odpowiedzi.tst"), 0,
                              {"4 pytania", "pytania nr 1 (0), 2 (5), 3 (255)"}},
        PrzypadekPodsumowania{"urwany_koniec", Quiz("bez_szostej.tst"), 0,
                              {"przed pytaniem nr 4 (wiersz 4, kolumna 1)", "niepełne pytanie"}},
        PrzypadekPodsumowania{"liczba_poza_16_bitami", Quiz("poza_16_bitami.tst"), 0,
                              {"1 pytanie,", "wiersz 2, kolumna 21", "(„40000”)"}},
        PrzypadekPodsumowania{"pusty", Quiz("pusty.tst"), 1, {"program odrzuci", "ani jednego pełnego pytania"}},
        PrzypadekPodsumowania{"folder", Quiz(""), 1, {"to nie jest zwykły plik"}},
        PrzypadekPodsumowania{"bez_plikow", "", 2, {}},
        PrzypadekPodsumowania{"zla_opcja", "--xml " + Quiz("trzy.tst"), 2, {}},
        PrzypadekPodsumowania{"pomoc", "--help", 0, {"Użycie: kwizor-check"}},
        PrzypadekPodsumowania{"plik_jak_opcja_po_dwoch_myslnikach", "-- -x.tst", 1, {"-x.tst: program odrzuci"}}),
    [](const auto& info) { return std::string(info.param.nazwa); });

}  // namespace
