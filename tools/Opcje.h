#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kwizor {

// What kwizor-check was asked to do.
enum class Tryb {
    Podsumowanie,  // a summary per file, then its refusal and warnings, one line each
    Json,          // one JSON object per file
    Pokaz,         // every question as a reader sees it, warnings under it
};

// Spreadsheets to be written as sets, and where: a file, or a folder that
// takes each as NAME.tst.
struct GrupaArkuszy {
    std::vector<std::string> arkusze;
    std::string cel;
};

struct Opcje {
    enum class Akcja { Sprawdz, ZArkusza, Pomoc, Wersja, ZleWywolanie } akcja = Akcja::Sprawdz;
    Tryb tryb = Tryb::Podsumowanie;
    std::vector<std::string> pliki;
    std::vector<GrupaArkuszy> arkusze;  // for ZArkusza
    bool pomijajZleWiersze = false;     // --pomin-zle-wiersze
    bool nadpisz = false;               // --nadpisz
    bool wszystkieZmiany = false;       // --wszystkie-zmiany: a line a change, not grouped
    std::string blad;                   // for ZleWywolanie: what was wrong, in Polish
};

// Reads the command line (UTF-8, the program's name first). "--" ends the
// options; "-" alone is a file name. With --z-arkusza the files are
// spreadsheets, and each "-o CEL" takes those named before it, back to the
// previous -o; those after the last -o go to it as well.
Opcje CzytajOpcje(const std::vector<std::string>& argumenty);

// The usage text, in Polish, with every option.
extern const std::string_view Uzycie;

// "kwizor-check (Kwizor) 1.0.0" and a line break.
std::string Wersja();

}  // namespace kwizor
