// One load of a set in a fresh process, against reading the same file's bytes
// in a fresh process: what the window and kwizor-check pay, since each loads
// a set once into memory it has never touched. Each measurement runs in a
// child process of its own (fork), timed inside the child from just before
// the work to when it is done, and again once its memory is given back (the
// table destroyed, the bytes freed): a program keeps its set while it is
// used, but giving a large block back to the system costs much on some
// machines, so both are shown. Loads and reads take turns, and the medians
// and their ratios are printed.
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
// `przeczytano` is set once the bytes are in memory, before they are freed.
void CzytajPlik(const char* plik, Zegar::time_point& przeczytano) {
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
    przeczytano = Zegar::now();
    std::free(bufor);
}

// Microseconds until the work was done, and until its memory was given back.
struct Czasy {
    double zrobione = -1;
    double zwolnione = -1;
};

// Runs one measurement in a child process.
Czasy WDziecku(const char* plik, bool wczytaj) {
    int rura[2];
    if (::pipe(rura) != 0) std::exit(2);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rura[0]);
        const auto t0 = Zegar::now();
        Zegar::time_point zrobione;
        if (wczytaj) {
            const kwizor::WynikWczytania w = kwizor::WczytajZestaw(plik);
            zrobione = Zegar::now();
            if (!w.udane()) std::_Exit(5);
        } else {
            CzytajPlik(plik, zrobione);
        }
        const auto us = [t0](Zegar::time_point t) { return std::chrono::duration<double, std::micro>(t - t0).count(); };
        const Czasy c{us(zrobione), us(Zegar::now())};
        if (::write(rura[1], &c, sizeof c) != sizeof c) std::_Exit(6);
        std::_Exit(0);
    }
    ::close(rura[1]);
    Czasy c;
    if (::read(rura[0], &c, sizeof c) != sizeof c) c = {};
    ::close(rura[0]);
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    if (c.zrobione < 0 || !WIFEXITED(stan) || WEXITSTATUS(stan) != 0) {
        std::fprintf(stderr, "%s: pomiar nie powiódł się\n", plik);
        std::exit(1);
    }
    return c;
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
    std::printf("%-28s %12s %14s %10s   %s\n", "plik", "odczyt [us]", "wczytanie [us]", "stosunek",
                "ze zwolnieniem pamięci: odczyt, wczytanie [us], stosunek");
    for (; i < argc; ++i) {
        std::vector<double> odczyt, wczytanie, odczytZw, wczytanieZw;
        for (int r = 0; r < razy; ++r) {
            // Alternating which goes first, so that neither always follows the other.
            for (const bool wczytaj : {r % 2 == 1, r % 2 == 0}) {
                const Czasy c = WDziecku(argv[i], wczytaj);
                (wczytaj ? wczytanie : odczyt).push_back(c.zrobione);
                (wczytaj ? wczytanieZw : odczytZw).push_back(c.zwolnione);
            }
        }
        const double o = Mediana(odczyt), w = Mediana(wczytanie);
        const double oz = Mediana(odczytZw), wz = Mediana(wczytanieZw);
        std::string nazwa = argv[i];
        nazwa = nazwa.substr(nazwa.find_last_of('/') + 1);
        std::printf("%-28s %12.0f %14.0f %10.2f   %8.0f %8.0f %8.2f\n", nazwa.c_str(), o, w, w / o, oz, wz, wz / oz);
    }
}
