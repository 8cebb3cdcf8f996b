// Times programs from start to end as whole processes, taking them in turn
// run by run (in a rotating order) so that all see the same moments of a
// noisy machine, and prints their medians and the first one's ratio to each
// of the others.
// Usage: kwizor-bench-start [-n PRZEBIEGI] PROGRAM WZORZEC...

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

double CzasProcesuMs(const char* program) {
    char* argv[] = {const_cast<char*>(program), nullptr};
    // What the programs print (Qt's notes about the environment) is not
    // what is measured.
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int blad = posix_spawn(&pid, program, &akcje, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&akcje);
    if (blad != 0) {
        std::fprintf(stderr, "nie można uruchomić %s: %s\n", program, std::strerror(blad));
        std::exit(2);
    }
    int stan = 0;
    waitpid(pid, &stan, 0);
    const auto koniec = std::chrono::steady_clock::now();
    if (!WIFEXITED(stan) || WEXITSTATUS(stan) != 0) {
        std::fprintf(stderr, "%s nie skończył się poprawnie\n", program);
        std::exit(2);
    }
    return std::chrono::duration<double, std::milli>(koniec - start).count();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    int przebiegi = 41;
    int i = 1;
    if (argc > 2 && std::strcmp(argv[1], "-n") == 0) {
        przebiegi = std::atoi(argv[2]);
        i = 3;
    }
    const std::vector<const char*> programy(argv + i, argv + argc);
    if (programy.size() < 2 || przebiegi < 1) {
        std::fprintf(stderr, "Użycie: kwizor-bench-start [-n PRZEBIEGI] PROGRAM WZORZEC...\n");
        return 2;
    }
    for (const char* p : programy) CzasProcesuMs(p);  // warm the file cache for all

    std::vector<std::vector<double>> czasy(programy.size());
    for (int r = 0; r < przebiegi; ++r)
        for (std::size_t k = 0; k < programy.size(); ++k) {
            const std::size_t j = (k + static_cast<std::size_t>(r)) % programy.size();
            czasy[j].push_back(CzasProcesuMs(programy[j]));
        }

    std::printf("Od startu do pokazania okna, mediany z %d przebiegów na zmianę:\n", przebiegi);
    const double pierwszy = Mediana(czasy[0]);
    for (std::size_t k = 0; k < programy.size(); ++k) {
        const char* nazwa = std::strrchr(programy[k], '/') ? std::strrchr(programy[k], '/') + 1 : programy[k];
        const double m = Mediana(czasy[k]);
        if (k == 0)
            std::printf("  %-28s %8.1f ms\n", nazwa, m);
        else
            std::printf("  %-28s %8.1f ms   pierwszy / ten = %.3f\n", nazwa, m, pierwszy / m);
    }
}
