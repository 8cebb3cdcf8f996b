// The warnings' time against file size when one line holds a long text and,
// after it, many questions whose warnings ask for a later place and then an
// earlier one; beside the same questions each on a line of its own. Placing
// the warnings must stay linear in the file whatever order the places are
// asked in, so the ratio of the two stays flat as the size doubles.
//
// Usage: kwizor-bench-miejsca [RAZY] [MAKS_MB]   (medians of RAZY runs, default 3;
//                                                 sizes 1 MB to MAKS_MB, default 64)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "WczytajZestaw.h"
#include "ZnajdzOstrzezenia.h"

namespace {

// Each of these questions has an empty question text, an empty answer, a
// doubled answer and words after closing quotes: several warnings, each
// asked for where its item starts, some before others already placed.
const std::string Pytanie = "\"\",,\"a\",\"a\",\"b\"z,\"7\"y";

// A question whose text is Polish letters filling most of the file.
std::string Dlugie(std::size_t rozmiar) {
    const std::size_t znaki = rozmiar > 4096 ? (rozmiar - 4096) / 2 : 1;
    std::string s = "\"";
    s.reserve(rozmiar + 64);
    for (std::size_t i = 0; i < znaki; ++i) s += "ą";
    s += "\",a,b,c,d,1";
    return s;
}

std::string JedenWiersz(std::size_t rozmiar) {
    std::string s = Dlugie(rozmiar);
    for (int i = 0; i < 60; ++i) s += "," + Pytanie;
    return s + "\n";
}

std::string KrotkieWiersze(std::size_t rozmiar) {
    std::string s = Dlugie(rozmiar) + "\n";
    for (int i = 0; i < 60; ++i) s += Pytanie + "\n";
    return s;
}

double Mediana(const std::string& dane, int razy) {
    std::vector<double> czasy;
    for (int i = 0; i < razy; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const kwizor::WynikWczytania w = kwizor::WczytajZestawZDanych(dane);
        const auto o = kwizor::ZnajdzOstrzezenia(dane, w);
        czasy.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (o.empty()) std::abort();
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int razy = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const std::size_t maks = argc > 2 ? static_cast<std::size_t>(std::max(1, std::atoi(argv[2]))) : 64;
    std::printf("%8s %16s %16s %10s\n", "MB", "jeden wiersz [ms]", "krótkie [ms]", "stosunek");
    for (std::size_t mb = 1; mb <= maks; mb *= 2) {
        const std::size_t rozmiar = mb << 20;
        const double jeden = Mediana(JedenWiersz(rozmiar), razy);
        const double krotkie = Mediana(KrotkieWiersze(rozmiar), razy);
        std::printf("%8zu %16.2f %16.2f %10.2f\n", mb, jeden, krotkie, jeden / krotkie);
    }
}
