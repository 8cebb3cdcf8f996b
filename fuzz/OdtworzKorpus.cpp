// Replays the fuzzer's corpus without libFuzzer: every file under the given
// folders goes through the same checks as in fuzzing, and is also loaded from
// disk, which must give exactly what loading its bytes gives.
//
// Usage: kwizor-odtworz-korpus FOLDER_OR_FILE...

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SprawdzNiezmienniki.h"
#include "WczytajZestaw.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::vector<fs::path> pliki;
    for (int i = 1; i < argc; ++i) {
        const fs::path miejsce = argv[i];
        if (fs::is_directory(miejsce)) {
            for (const auto& wpis : fs::recursive_directory_iterator(miejsce))
                if (wpis.is_regular_file()) pliki.push_back(wpis.path());
        } else if (fs::is_regular_file(miejsce)) {
            pliki.push_back(miejsce);
        } else {
            std::fprintf(stderr, "kwizor-odtworz-korpus: nie ma takiego pliku ani folderu: %s\n", argv[i]);
            return 2;
        }
    }
    if (pliki.empty()) {
        std::fprintf(stderr, "kwizor-odtworz-korpus: korpus jest pusty\n");
        return 2;
    }
    std::sort(pliki.begin(), pliki.end());

    int rozne = 0;
    for (const fs::path& plik : pliki) {
        std::ifstream we(plik, std::ios::binary);
        const std::string dane{std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
        UstawNazweWejscia(plik.string());
        SprawdzNiezmienniki(reinterpret_cast<const std::uint8_t*>(dane.data()), dane.size());
        if (kwizor::WczytajZestaw(plik) != kwizor::WczytajZestawZDanych(dane)) {
            std::fprintf(stderr, "%s: wczytanie z dysku różni się od wczytania z pamięci\n", plik.string().c_str());
            ++rozne;
        }
    }
    std::printf("Sprawdzono %zu plików korpusu, %d niezgodnych.\n", pliki.size(), rozne);
    return rozne == 0 ? 0 : 1;
}
