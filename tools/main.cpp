// kwizor-check: tells a set's author what Kwizor will load from a file.

#include <cstdio>
#include <iostream>
#include <string_view>
#include <vector>

#include "ArgumentyWiersza.h"
#include "Podsumowanie.h"
#include "RaportJson.h"
#include "WczytajZestaw.h"

namespace {

constexpr std::string_view Uzycie =
    "Użycie: kwizor-check [--json] PLIK...\n"
    "Sprawdza pliki zestawów pytań (.tst) i mówi, co wczyta z nich Kwizor.\n"
    "  --json   jeden obiekt JSON na plik, w osobnym wierszu\n"
    "Kod wyjścia: 0 - każdy zestaw da się rozpocząć, 1 - program odrzuci któryś zestaw,\n"
    "2 - złe wywołanie.\n";

}  // namespace

int main(int argc, char** argv) {
    const KonsolaWUtf8 konsola;
    const std::vector<std::string> argumenty = ArgumentyWiersza(argc, argv);
    bool json = false;
    bool koniecOpcji = false;
    std::vector<std::string_view> pliki;
    for (std::size_t i = 1; i < argumenty.size(); ++i) {
        const std::string_view arg = argumenty[i];
        if (!koniecOpcji && arg == "--") {
            koniecOpcji = true;
        } else if (!koniecOpcji && (arg == "--help" || arg == "-h")) {
            std::cout << Uzycie;
            return 0;
        } else if (!koniecOpcji && arg == "--json") {
            json = true;
        } else if (!koniecOpcji && arg.size() > 1 && arg.starts_with('-')) {
            std::cerr << "kwizor-check: nieznana opcja „" << arg << "”.\n" << Uzycie;
            return 2;
        } else {
            pliki.push_back(arg);
        }
    }
    if (pliki.empty()) {
        std::cerr << "kwizor-check: nie podano żadnego pliku.\n" << Uzycie;
        return 2;
    }

    int kod = 0;
    for (const std::string_view plik : pliki) {
        const kwizor::WynikWczytania wynik = kwizor::WczytajZestaw(SciezkaArgumentu(plik));
        if (!wynik.udane()) kod = 1;
        if (json)
            std::cout << RaportJson(plik, wynik).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                      << '\n';
        else
            std::cout << Podsumowanie(plik, wynik);
    }
    std::cout.flush();
    return std::cout ? kod : 2;
}
