// Writes a generated question set to a file, for the benchmark script.
// Usage: kwizor-generuj-zestaw LICZBA_PYTAŃ windows-1250|utf-8 PLIK

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "GeneratorZestawow.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "Użycie: kwizor-generuj-zestaw LICZBA_PYTAŃ windows-1250|utf-8 PLIK\n");
        return 2;
    }
    const int ilosc = std::atoi(argv[1]);
    const std::string_view nazwa = argv[2];
    // atoi gives 0 for text that is not a number, which passes this check and writes an empty
    // file.
    if (ilosc < 0 || (nazwa != "windows-1250" && nazwa != "utf-8")) {
        std::fprintf(stderr, "kwizor-generuj-zestaw: zła liczba pytań albo nazwa kodowania\n");
        return 2;
    }
    const auto k = nazwa == "utf-8" ? kwizor::Kodowanie::Utf8 : kwizor::Kodowanie::Windows1250;
    const std::string dane = GenerujZestaw(ilosc, k);
    // Binary mode keeps the CR LF endings and the Windows-1250 bytes unchanged; exit code 1 means
    // opening or writing failed.
    std::ofstream wy(argv[3], std::ios::binary);
    wy.write(dane.data(), static_cast<std::streamsize>(dane.size()));
    return wy ? 0 : 1;
}
