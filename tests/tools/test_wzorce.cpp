// What kwizor-check says about every file of the fuzz corpus, the test
// fixtures and the sample sets, against what it said before the loader was
// rewritten (tests/tools/wzorce, recorded by zapisz.sh): the JSON and the
// summary must stay the same byte for byte. (Re-recorded once on purpose when
// kwizor-check gained its warnings: the JSON gained only "ostrzezenia", the
// summaries only refusal and warning lines after them, and tabs of quoted
// texts are shown as "\t"; the summaries once more when they came to name
// only the first ten questions with no right answer and count the rest.)
// Files that start with a UTF-16 or UTF-32 byte order mark are left out,
// since those used to load as garbage and now load as text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "CzytajPlik.h"
#include "Proces.h"

namespace fs = std::filesystem;

namespace {

const fs::path Zrodla = KWIZOR_ZRODLA;
const fs::path Wzorce = Zrodla / "tests/tools/wzorce";

std::vector<std::string> Wiersze(const std::string& tekst) {
    std::vector<std::string> w;
    std::istringstream s(tekst);
    for (std::string wiersz; std::getline(s, wiersz);) w.push_back(wiersz);
    return w;
}

// The summary of one file is its first line, which starts with the file's
// name and ": ", the lines indented under it, and the refusal and warning
// lines that follow, each of which starts with the same name and ":". The
// names come from the JSON records, in the same order.
std::vector<std::string> Podsumowania(const std::string& tekst, const std::vector<std::string>& pliki) {
    std::vector<std::string> bloki;
    for (const std::string& wiersz : Wiersze(tekst)) {
        const bool nastepny = bloki.size() < pliki.size() && wiersz.starts_with(pliki[bloki.size()] + ": ") &&
                              !(!bloki.empty() && wiersz.starts_with(pliki[bloki.size() - 1] + ": błąd: "));
        if (bloki.empty() || nastepny) bloki.emplace_back();
        bloki.back() += wiersz + "\n";
    }
    return bloki;
}

bool ZnacznikUtf16LubUtf32(const fs::path& plik) {
    const std::string poczatek = CzytajPlik(plik).substr(0, 4);
    return poczatek.starts_with("\xFF\xFE") || poczatek.starts_with("\xFE\xFF") ||
           poczatek == std::string("\0\0\xFE\xFF", 4);
}

struct Wzorzec {
    std::string plik;
    std::string json;
    std::string podsumowanie;
};

std::vector<Wzorzec> WczytajWzorce() {
    const std::vector<std::string> json = Wiersze(CzytajPlik(Wzorce / "wyniki.jsonl"));
    std::vector<std::string> pliki;
    for (const std::string& j : json) pliki.push_back(nlohmann::json::parse(j)["plik"].get<std::string>());
    const std::vector<std::string> podsumowania = Podsumowania(CzytajPlik(Wzorce / "podsumowania.txt"), pliki);
    EXPECT_EQ(json.size(), podsumowania.size());
    std::vector<Wzorzec> w;
    for (std::size_t i = 0; i < json.size() && i < podsumowania.size(); ++i)
        w.push_back({pliki[i], json[i] + "\n", podsumowania[i]});
    return w;
}

std::string Sprawdz(const std::vector<std::string>& opcje, const std::vector<const Wzorzec*>& pliki) {
    std::vector<std::string> argumenty{KWIZOR_CHECK};
    argumenty.insert(argumenty.end(), opcje.begin(), opcje.end());
    for (const Wzorzec* w : pliki) argumenty.push_back(w->plik);
    const WynikProcesu wynik = Uruchom(argumenty, Zrodla, 300);
    EXPECT_FALSE(wynik.zawieszony || wynik.sygnal);
    EXPECT_EQ(wynik.bajtowWyjscia, wynik.wyjscie.size()) << "wyjście dłuższe niż zapamiętane";
    std::string wyjscie = wynik.wyjscie;
#ifdef _WIN32
    // The console's text mode ends lines with CR LF; the recorded outputs have LF.
    std::erase(wyjscie, '\r');
#endif
    return wyjscie;
}

TEST(Wzorce, KwizorCheckMowiToSamoCoPrzedZmianaWczytywania) {
    const std::vector<Wzorzec> wzorce = WczytajWzorce();
    ASSERT_GT(wzorce.size(), 700u);
    std::vector<const Wzorzec*> pliki;
    for (const Wzorzec& w : wzorce) {
        ASSERT_TRUE(fs::is_regular_file(Zrodla / w.plik)) << w.plik;
        if (!ZnacznikUtf16LubUtf32(Zrodla / w.plik)) pliki.push_back(&w);
    }
    // In portions, so that no output outgrows what a run keeps of it.
    constexpr std::size_t Porcja = 100;
    int rozne = 0;
    for (std::size_t od = 0; od < pliki.size(); od += Porcja) {
        const std::vector<const Wzorzec*> porcja(pliki.begin() + static_cast<std::ptrdiff_t>(od),
                                                 pliki.begin() +
                                                     static_cast<std::ptrdiff_t>(std::min(od + Porcja, pliki.size())));
        std::vector<std::string> pliki;
        for (const Wzorzec* w : porcja) pliki.push_back(w->plik);
        const std::vector<std::string> json = Wiersze(Sprawdz({"--json"}, porcja));
        const std::vector<std::string> podsumowania = Podsumowania(Sprawdz({}, porcja), pliki);
        ASSERT_EQ(json.size(), porcja.size());
        ASSERT_EQ(podsumowania.size(), porcja.size());
        for (std::size_t i = 0; i < porcja.size(); ++i) {
            const Wzorzec& w = *porcja[i];
            if (json[i] + "\n" != w.json || podsumowania[i] != w.podsumowanie) ++rozne;
            EXPECT_EQ(json[i] + "\n", w.json) << w.plik;
            EXPECT_EQ(podsumowania[i], w.podsumowanie) << w.plik;
        }
    }
    EXPECT_EQ(rozne, 0);
}

}  // namespace
