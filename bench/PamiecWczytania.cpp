// Peak memory of loading one set, against the file's size.
// Usage: kwizor-bench-pamiec PLIK
// Prints the file's size, the resident memory before the load (the program's
// baseline), the peak during it, and how many file sizes the rise is.

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>

#include "WczytajZestaw.h"

namespace {

long SzczytKB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Użycie: kwizor-bench-pamiec PLIK\n");
        return 2;
    }
    const std::filesystem::path plik = argv[1];
    const auto rozmiar = static_cast<double>(std::filesystem::file_size(plik));
    const long przed = SzczytKB();
    const kwizor::WynikWczytania w = kwizor::WczytajZestaw(plik);
    const long po = SzczytKB();
    const double wzrost = static_cast<double>(po - przed) * 1024;
    std::printf(
        "%s: %d pytań, plik %.1f MB, pamięć przed %ld KB, szczyt %ld KB, wzrost %.1f MB = %.2f× rozmiaru pliku\n",
        plik.filename().c_str(), w.IloscPytan, rozmiar / 1e6, przed, po, wzrost / 1e6, wzrost / rozmiar);
    return w.udane() ? 0 : 1;
}
