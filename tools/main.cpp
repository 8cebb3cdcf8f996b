// kwizor-check: tells a set's author what Kwizor will load from a file, and
// what the program itself will not say about it.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ArgumentyUtf8.h"
#include "KonsolaWUtf8.h"
#include "Opcje.h"
#include "SprawdzPlik.h"
#include "ZArkusza.h"

int main(int argc, char** argv) {
    using namespace kwizor;
    // Kept for the whole of main, from before any output.
    const KonsolaWUtf8 konsola;
    const std::vector<std::string> argumenty = ArgumentyUtf8(argc, argv);
    const Opcje opcje = CzytajOpcje(argumenty);
    switch (opcje.akcja) {
    // A failed write of the help or version text, such as to a closed pipe, gives 2.
    case Opcje::Akcja::Pomoc: std::cout << Uzycie; return std::cout.flush() ? 0 : 2;
    case Opcje::Akcja::Wersja: std::cout << Wersja(); return std::cout.flush() ? 0 : 2;
    case Opcje::Akcja::ZleWywolanie: std::cerr << "kwizor-check: " << opcje.blad << "\n" << Uzycie; return 2;
    case Opcje::Akcja::ZArkusza: {
        const int kod = ZamienArkusze(opcje, std::cout, std::cerr);
        std::cout.flush();
        // A failed standard output gives 2, whatever the conversion returned.
        return std::cout ? kod : 2;
    }
    case Opcje::Akcja::Sprawdz: break;
    }

    int kod = 0;
    // Every file is checked even after one fails, and any failure makes the exit code 1.
    for (const std::string& plik : opcje.pliki) {
        if (!SprawdzPlik(plik, SciezkaArgumentu(plik), opcje.tryb, std::cout)) kod = 1;
    }
    std::cout.flush();
    // A failed write overrides both 0 and 1 with 2.
    return std::cout ? kod : 2;
}
