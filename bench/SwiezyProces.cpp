// One load of a set in a fresh process, against reading the same file's bytes
// in a fresh process: what the window and kwizor-check pay, since each loads
// a set once into memory it has never touched. Each measurement runs in a
// child process of its own (fork), timed inside the child from just before
// to just after the work; loads and reads take turns, and the medians and
// their ratio are printed.
//
// Usage: kwizor-bench-swiezy [-n RAZY] PLIK...

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "WczytajZestaw.h"

namespace {

using Zegar = std::chrono::steady_clock;

// The floor: open the file, size it, read its bytes into fresh memory.
void CzytajPlik(const char* plik) {
    const int fd = ::open(plik, O_RDONLY);
    if (fd < 0) std::_Exit(3);
    struct stat st {};
    ::fstat(fd, &st);
    const auto rozmiar = static_cast<std::size_t>(st.st_size);
    char* bufor = static_cast<char*>(std::malloc(rozmiar + 1));
    std::size_t przeczytane = 0;
    for (ssize_t n; (n = ::read(fd, bufor + przeczytane, rozmiar + 1 - przeczytane)) > 0;)
        przeczytane += static_cast<std::size_t>(n);
    ::close(fd);
    if (przeczytane != rozmiar) std::_Exit(4);
    std::free(bufor);
}

// Runs one measurement in a child process; returns microseconds.
double WDziecku(const char* plik, bool wczytaj) {
    int rura[2];
    if (::pipe(rura) != 0) std::exit(2);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rura[0]);
        const auto t0 = Zegar::now();
        if (wczytaj) {
            const kwizor::WynikWczytania w = kwizor::WczytajZestaw(plik);
            if (!w.udane()) std::_Exit(5);
        } else {
            CzytajPlik(plik);
        }
        const double us = std::chrono::duration<double, std::micro>(Zegar::now() - t0).count();
        if (::write(rura[1], &us, sizeof us) != sizeof us) std::_Exit(6);
        std::_Exit(0);
    }
    ::close(rura[1]);
    double us = -1;
    if (::read(rura[0], &us, sizeof us) != sizeof us) us = -1;
    ::close(rura[0]);
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    if (us < 0 || !WIFEXITED(stan) || WEXITSTATUS(stan) != 0) {
        std::fprintf(stderr, "%s: pomiar nie powiódł się\n", plik);
        std::exit(1);
    }
    return us;
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int razy = 41;
    int i = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        razy = std::atoi(argv[2]);
        i = 3;
    }
    if (i >= argc || razy < 1) {
        std::fprintf(stderr, "Użycie: kwizor-bench-swiezy [-n RAZY] PLIK...\n");
        return 2;
    }
    std::printf("%-28s %14s %14s %10s\n", "plik", "odczyt [us]", "wczytanie [us]", "stosunek");
    for (; i < argc; ++i) {
        std::vector<double> odczyt, wczytanie;
        for (int r = 0; r < razy; ++r) {
            // Alternating which goes first, so that neither always follows the other.
            const bool najpierwOdczyt = r % 2 == 0;
            (najpierwOdczyt ? odczyt : wczytanie).push_back(WDziecku(argv[i], !najpierwOdczyt));
            (najpierwOdczyt ? wczytanie : odczyt).push_back(WDziecku(argv[i], najpierwOdczyt));
        }
        const double o = Mediana(odczyt), w = Mediana(wczytanie);
        std::string nazwa = argv[i];
        nazwa = nazwa.substr(nazwa.find_last_of('/') + 1);
        std::printf("%-28s %14.0f %14.0f %10.2f\n", nazwa.c_str(), o, w, w / o);
    }
}
