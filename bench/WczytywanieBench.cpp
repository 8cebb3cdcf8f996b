// How fast a set loads, against the floor the machine sets: reading the same
// file's bytes into memory. Both are timed in the same run, interleaved, and
// the table at the end gives their ratio, which is what stays comparable on
// a shared, noisy machine.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GeneratorZestawow.h"
#include "WczytajZestaw.h"

namespace fs = std::filesystem;

namespace {

struct Zestaw {
    std::string nazwa;  // "windows-1250/32767"
    fs::path plik;
    std::string dane;
};

// Reads the whole of an open file into `bufor`, which has room for `rozmiar`.
std::size_t CzytajDo(int fd, char* bufor, std::size_t rozmiar) {
    std::size_t przeczytane = 0;
    while (przeczytane < rozmiar) {
        const ssize_t n = ::read(fd, bufor + przeczytane, rozmiar - przeczytane);
        if (n <= 0) break;
        przeczytane += static_cast<std::size_t>(n);
    }
    benchmark::DoNotOptimize(bufor);
    benchmark::ClobberMemory();
    return przeczytane;
}

// The floor: open the file, size it, read its bytes into memory. From the heap
// (which, over repeated runs, hands back the same warm pages), or into pages
// the process has never touched: what a program that reads a set once (the
// window, kwizor-check) pays, since it has no memory from an earlier load to
// reuse. On some virtual machines touching a new page costs far more than
// copying its bytes, and then the second is the honest floor.
std::size_t CzytajBajty(const fs::path& plik, bool doNowychStron) {
    const int fd = ::open(plik.c_str(), O_RDONLY);
    if (fd < 0) std::abort();
    struct stat st {};
    ::fstat(fd, &st);
    const auto rozmiar = static_cast<std::size_t>(st.st_size);
    std::size_t przeczytane;
    if (doNowychStron) {
        void* strony = ::mmap(nullptr, rozmiar, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (strony == MAP_FAILED) std::abort();
        przeczytane = CzytajDo(fd, static_cast<char*>(strony), rozmiar);
        ::munmap(strony, rozmiar);
    } else {
        const std::unique_ptr<char[]> bufor(new char[rozmiar]);
        przeczytane = CzytajDo(fd, bufor.get(), rozmiar);
    }
    ::close(fd);
    return przeczytane;
}

// Medians of the repeated runs, by benchmark name.
class Raport : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> mediany;  // microseconds

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                mediany[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    const fs::path katalog = fs::temp_directory_path() / ("kwizor-bench-" + std::to_string(::getpid()));
    fs::create_directories(katalog);

    std::vector<Zestaw> zestawy;
    for (const auto k : {kwizor::Kodowanie::Windows1250, kwizor::Kodowanie::Utf8}) {
        for (const int ilosc : {1000, 10000, 32767}) {
            Zestaw z;
            z.nazwa = std::string(kwizor::NazwaKodowania(k)) + "/" + std::to_string(ilosc);
            z.plik = katalog / (std::string(kwizor::NazwaKodowania(k)) + "-" + std::to_string(ilosc) + ".tst");
            z.dane = GenerujZestaw(ilosc, k);
            std::ofstream(z.plik, std::ios::binary).write(z.dane.data(), static_cast<std::streamsize>(z.dane.size()));
            zestawy.push_back(std::move(z));
        }
    }

    for (const Zestaw& z : zestawy) {
        const auto bajty = static_cast<std::int64_t>(z.dane.size());
        benchmark::RegisterBenchmark(("odczyt/" + z.nazwa).c_str(),
                                     [&z, bajty](benchmark::State& s) {
                                         for (auto _ : s) benchmark::DoNotOptimize(CzytajBajty(z.plik, false));
                                         s.SetBytesProcessed(s.iterations() * bajty);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("odczyt_nowe_strony/" + z.nazwa).c_str(),
                                     [&z, bajty](benchmark::State& s) {
                                         for (auto _ : s) benchmark::DoNotOptimize(CzytajBajty(z.plik, true));
                                         s.SetBytesProcessed(s.iterations() * bajty);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("wczytanie/" + z.nazwa).c_str(),
                                     [&z, bajty](benchmark::State& s) {
                                         for (auto _ : s) {
                                             auto w = kwizor::WczytajZestaw(z.plik);
                                             if (!w.udane()) s.SkipWithError("zestaw odrzucony");
                                             benchmark::DoNotOptimize(w);
                                         }
                                         s.SetBytesProcessed(s.iterations() * bajty);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("z_pamieci/" + z.nazwa).c_str(),
                                     [&z, bajty](benchmark::State& s) {
                                         for (auto _ : s)
                                             benchmark::DoNotOptimize(kwizor::WczytajZestawZDanych(z.dane));
                                         s.SetBytesProcessed(s.iterations() * bajty);
                                     })
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    }

    // Repeated and interleaved by default, so that both sides of a ratio see
    // the same moments of a noisy machine; flags given on the command line win.
    std::vector<char*> argumenty(argv, argv + argc);
    std::string powtorzenia = "--benchmark_repetitions=9";
    std::string przeplot = "--benchmark_enable_random_interleaving=true";
    std::string tylkoZbiorcze = "--benchmark_report_aggregates_only=true";
    argumenty.insert(argumenty.begin() + 1, {powtorzenia.data(), przeplot.data(), tylkoZbiorcze.data()});
    int n = static_cast<int>(argumenty.size());
    benchmark::Initialize(&n, argumenty.data());
    Raport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();

    std::printf("\n%-20s %10s %12s %14s %14s %9s %12s %12s\n", "zestaw", "rozmiar", "odczyt [us]", "odczyt nowe",
                "wczytanie [us]", "MB/s", "/ odczyt", "/ nowe str.");
    for (const Zestaw& z : zestawy) {
        const auto o = raport.mediany.find("odczyt/" + z.nazwa);
        const auto on = raport.mediany.find("odczyt_nowe_strony/" + z.nazwa);
        const auto w = raport.mediany.find("wczytanie/" + z.nazwa);
        if (o == raport.mediany.end() || on == raport.mediany.end() || w == raport.mediany.end()) continue;
        const double mbs = static_cast<double>(z.dane.size()) / w->second;  // bytes per microsecond = MB/s
        std::printf("%-20s %8zu KB %12.0f %14.0f %14.0f %9.0f %12.2f %12.2f\n", z.nazwa.c_str(), z.dane.size() / 1024,
                    o->second, on->second, w->second, mbs, w->second / o->second, w->second / on->second);
    }
    fs::remove_all(katalog);
}
