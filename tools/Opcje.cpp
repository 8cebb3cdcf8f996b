/*
 * Parses the kwizor-check command line into an Opcje. CzytajOpcje walks the arguments once,
 * gathering files, flags and -o groups, then checks their combinations and chooses help, version,
 * checking, conversion from spreadsheets, or a bad call with a message.
 */
#include "Opcje.h"

#include "Widoczne.h"

namespace kwizor {

const std::string_view Uzycie =
    "Użycie: kwizor-check [--json | --pokaz] [--] PLIK...\n"
    "        kwizor-check --z-arkusza [--pomin-zle-wiersze] [--nadpisz] [--wszystkie-zmiany] [--pokaz]\n"
    "               ARKUSZ... -o CEL...\n"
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
    "  --z-arkusza  zapisuje arkusze zapisane jako tekst (CSV: średniki, przecinki albo\n"
    "               tabulatory; sześć kolumn: pytanie, cztery odpowiedzi, numer poprawnej)\n"
    "               jako zestawy i od razu je sprawdza; wypisuje, co trzeba było zmienić\n"
    "  -o CEL       plik zestawu dla arkuszy podanych przed tą opcją albo istniejący\n"
    "               folder, do którego trafi NAZWA.tst każdego z nich\n"
    "  --pomin-zle-wiersze\n"
    "               pomija wiersze, które nie mają sześciu komórek (bez tej opcji\n"
    "               zestaw z takiego arkusza nie zostanie zapisany)\n"
    "  --nadpisz    zastępuje istniejący plik zestawu (bez tej opcji zostaje nietknięty)\n"
    "  --wszystkie-zmiany\n"
    "               wypisuje każdą zmianę w osobnym wierszu (bez tej opcji zmiany są\n"
    "               zebrane według rodzaju: ile ich jest i kilka pierwszych)\n"
    "  -h, --help   ten opis użycia\n"
    "  --version    wersja programu\n"
    "  --           dalej same pliki, także takie, których nazwa zaczyna się od „-”\n"
    "\n"
    "Kod wyjścia: 0 – każdy zestaw da się rozpocząć (ostrzeżenia tego nie zmieniają),\n"
    "1 – program odrzuci któryś zestaw albo któregoś arkusza nie zapisano jako zestawu,\n"
    "2 – złe wywołanie.\n"
    "Więcej: man kwizor-check, man 5 kwizor-zestaw.\n";

std::string Wersja() { return std::string("kwizor-check (Kwizor) ") + KWIZOR_WERSJA + "\n"; }

Opcje CzytajOpcje(const std::vector<std::string>& argumenty) {
    Opcje o;
    bool json = false, pokaz = false, koniecOpcji = false, zArkusza = false;
    std::vector<GrupaArkuszy> grupy;
    // Marks the call as bad, stores the message and returns a copy of o, so each return through it
    // ends the parse.
    auto zle = [&o](std::string blad) {
        o.akcja = Opcje::Akcja::ZleWywolanie;
        o.blad = std::move(blad);
        return o;
    };
    // Index 0 is the program name and is skipped.
    for (std::size_t i = 1; i < argumenty.size(); ++i) {
        const std::string_view arg = argumenty[i];
        // A lone "-" and every argument after "--" count as file names: "a -- -x" gives the files
        // a and -x.
        if (koniecOpcji || arg == "-" || !arg.starts_with('-')) {
            o.pliki.emplace_back(arg);
        } else if (arg == "--") {
            koniecOpcji = true;
        } else if (arg == "--help" || arg == "-h") {
            // Returns at once, so nothing after it is examined: "--help --bogus" prints help,
            // while "--bogus --help" is a bad call.
            o.akcja = Opcje::Akcja::Pomoc;
            return o;
        } else if (arg == "--version") {
            o.akcja = Opcje::Akcja::Wersja;
            return o;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--pokaz") {
            pokaz = true;
        } else if (arg == "--z-arkusza") {
            zArkusza = true;
        } else if (arg == "--pomin-zle-wiersze") {
            o.pomijajZleWiersze = true;
        } else if (arg == "--nadpisz") {
            o.nadpisz = true;
        } else if (arg == "--wszystkie-zmiany") {
            o.wszystkieZmiany = true;
        } else if (arg == "-o") {
            // An -o given as the last argument has no target.
            if (i + 1 == argumenty.size()) return zle("po -o brakuje pliku albo folderu zestawu.");
            // The files gathered so far become this target's spreadsheets, and ++i consumes the
            // target: "a.csv b.csv -o x.tst c.csv -o dir" gives {a, b → x.tst} and {c → dir}.
            grupy.push_back({std::move(o.pliki), argumenty[++i]});
            // Clears the moved-from list, so the next group starts from empty.
            o.pliki.clear();
        } else {
            return zle("nieznana opcja „" + Widoczny(arg) + "”.");
        }
    }
    if (json && pokaz) return zle("opcji --json i --pokaz nie można użyć razem.");
    // The mode is set in both branches below, so --pokaz also applies to the spreadsheet
    // conversion.
    o.tryb = json ? Tryb::Json : pokaz ? Tryb::Pokaz : Tryb::Podsumowanie;
    // Without --z-arkusza, each option meant for spreadsheets is refused, and at least one file is
    // needed.
    if (!zArkusza) {
        if (!grupy.empty()) return zle("opcji -o używa się tylko z --z-arkusza.");
        if (o.pomijajZleWiersze) return zle("opcji --pomin-zle-wiersze używa się tylko z --z-arkusza.");
        if (o.nadpisz) return zle("opcji --nadpisz używa się tylko z --z-arkusza.");
        if (o.wszystkieZmiany) return zle("opcji --wszystkie-zmiany używa się tylko z --z-arkusza.");
        if (o.pliki.empty()) return zle("nie podano żadnego pliku.");
        return o;
    }
    if (json) return zle("opcji --json i --z-arkusza nie można użyć razem.");
    if (grupy.empty()) return zle("podaj, gdzie zapisać zestaw: -o ZESTAW.tst (albo -o FOLDER).");
    // The spreadsheets after the last -o are its as well.
    for (std::string& plik : o.pliki) grupy.back().arkusze.push_back(std::move(plik));
    o.pliki.clear();
    // A group with no spreadsheets comes from two -o in a row: "a.csv -o x.tst -o y.tst" leaves
    // y.tst with none, and "-o x.tst -o y.tst a.csv" leaves x.tst with none.
    for (const GrupaArkuszy& g : grupy)
        if (g.arkusze.empty())
            return zle("„-o " + Widoczny(g.cel) +
                       "” nie dotyczy żadnego arkusza: każde -o dotyczy arkuszy podanych przed nim.");
    o.arkusze = std::move(grupy);
    o.akcja = Opcje::Akcja::ZArkusza;
    return o;
}

}  // namespace kwizor
