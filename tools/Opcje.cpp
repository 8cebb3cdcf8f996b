#include "Opcje.h"

#include "Widoczne.h"

namespace kwizor {

const std::string_view Uzycie =
    "Użycie: kwizor-check [--json | --pokaz] [--] PLIK...\n"
    "Sprawdza pliki zestawów pytań (.tst): mówi, co wczyta z nich Kwizor, i ostrzega o tym,\n"
    "czego program sam nie powie: o pustych wierszach, brakujących cudzysłowach, średnikach\n"
    "zamiast przecinków i innych potknięciach. Każde ostrzeżenie to jeden wiersz:\n"
    "  PLIK:WIERSZ:KOLUMNA: ostrzeżenie (pytanie nr N): co jest nie tak. Poprawka: co zrobić.\n"
    "Pytanie to sześć pozycji; pozycja = treść pytania, jedna odpowiedź albo numer\n"
    "poprawnej odpowiedzi.\n"
    "\n"
    "Opcje:\n"
    "  --json       jeden obiekt JSON na plik, w osobnym wierszu (z kluczem \"ostrzezenia\")\n"
    "  --pokaz      do korekty: każde wczytane pytanie z czterema odpowiedziami, poprawna\n"
    "               oznaczona, a pod pytaniem jego ostrzeżenia\n"
    "  -h, --help   ten opis użycia\n"
    "  --version    wersja programu\n"
    "  --           dalej same pliki, także takie, których nazwa zaczyna się od „-”\n"
    "\n"
    "Kod wyjścia: 0 – każdy zestaw da się rozpocząć (ostrzeżenia tego nie zmieniają),\n"
    "1 – program odrzuci któryś zestaw, 2 – złe wywołanie.\n"
    "Więcej: man kwizor-check, man 5 kwizor-zestaw.\n";

std::string Wersja() { return std::string("kwizor-check (Kwizor) ") + KWIZOR_WERSJA + "\n"; }

Opcje CzytajOpcje(const std::vector<std::string>& argumenty) {
    Opcje o;
    bool json = false, pokaz = false, koniecOpcji = false;
    auto zle = [&o](std::string blad) {
        o.akcja = Opcje::Akcja::ZleWywolanie;
        o.blad = std::move(blad);
        return o;
    };
    for (std::size_t i = 1; i < argumenty.size(); ++i) {
        const std::string_view arg = argumenty[i];
        if (koniecOpcji || arg == "-" || !arg.starts_with('-')) {
            o.pliki.emplace_back(arg);
        } else if (arg == "--") {
            koniecOpcji = true;
        } else if (arg == "--help" || arg == "-h") {
            o.akcja = Opcje::Akcja::Pomoc;
            return o;
        } else if (arg == "--version") {
            o.akcja = Opcje::Akcja::Wersja;
            return o;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--pokaz") {
            pokaz = true;
        } else {
            return zle("nieznana opcja „" + Widoczny(arg) + "”.");
        }
    }
    if (json && pokaz) return zle("opcji --json i --pokaz nie można użyć razem.");
    if (o.pliki.empty()) return zle("nie podano żadnego pliku.");
    o.tryb = json ? Tryb::Json : pokaz ? Tryb::Pokaz : Tryb::Podsumowanie;
    return o;
}

}  // namespace kwizor
