// Load time against file size for the shapes a hostile or careless file
// takes, beside an ordinary set of the same size: a run of blank lines after
// one question, one item that fills the file, a file of tiny items. Loading
// must stay linear in the size for every shape, so each row's ratio to the
// ordinary set stays flat as the size doubles.
//
// Usage: kwizor-bench-ksztalty [RAZY]   (medians of RAZY loads, default 5)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GeneratorZestawow.h"
#include "WczytajZestaw.h"

namespace {

std::string PusteWiersze(std::size_t rozmiar) {
    std::string s = "q,a,b,c,d,1\r\n";
    while (s.size() + 2 < rozmiar) s += "\r\n";
    return s + "x";
}

std::string JednaPozycja(std::size_t rozmiar) {
    std::string s = "\"";
    s.append(rozmiar > 16 ? rozmiar - 16 : 0, 'a');
    s.append("\",a,b,c,d,1\r\n");
    return s;
}

std::string DrobnePozycje(std::size_t rozmiar) {
    std::string s;
    s.reserve(rozmiar);
    while (s.size() + 2 <= rozmiar) s += "a,";
    return s;
}

// An ordinary set, as long as it takes (its questions repeated once the
// 32,767 a set can hold are used up, which only makes reading stop there).
std::string Zwykly(std::size_t rozmiar) {
    std::string s = GenerujZestaw(32767, kwizor::Kodowanie::Utf8);
    const std::string wzor = s;
    while (s.size() < rozmiar) s += wzor;
    s.resize(rozmiar);
    return s;
}

double Mediana(const std::string& dane, int razy) {
    std::vector<double> czasy;
    for (int i = 0; i < razy; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const kwizor::WynikWczytania w = kwizor::WczytajZestawZDanych(dane);
        czasy.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (w.IloscPytan < 0) std::abort();
    }
    std::sort(czasy.begin(), czasy.end());
    return czasy[czasy.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int razy = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::vector<std::pair<const char*, std::function<std::string(std::size_t)>>> ksztalty = {
        {"puste wiersze", PusteWiersze}, {"jedna pozycja", JednaPozycja}, {"drobne pozycje", DrobnePozycje}};
    std::printf("%-16s %8s %12s %14s %10s\n", "kształt", "MB", "czas [ms]", "zwykły [ms]", "stosunek");
    for (const std::size_t mb : {1, 2, 4, 8}) {
        const std::size_t rozmiar = mb << 20;
        const double zwykly = Mediana(Zwykly(rozmiar), razy);
        for (const auto& [nazwa, utworz] : ksztalty) {
            const double czas = Mediana(utworz(rozmiar), razy);
            std::printf("%-16s %8zu %12.2f %14.2f %10.2f\n", nazwa, mb, czas, zwykly, czas / zwykly);
        }
    }
}
