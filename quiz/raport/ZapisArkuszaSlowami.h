#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Ostrzezenie.h"
#include "ZamienArkusz.h"
#include "ZapiszArkuszJakoZestaw.h"

namespace kwizor {

// What the author is told when a spreadsheet is written as a set
// (ZapiszArkuszJakoZestaw): by kwizor-check --z-arkusza on a terminal, and
// by the author's window. Names given to the terminal's sentences are made
// safe for it (Widoczny); the window's are shown as they are.

enum class Odbiorca { Terminal, Okno };

// Why the set was not written, for a way that ended NieZamieniono or
// NieZapisano; `cel` is the target's name as the author should see it. On a
// terminal it adds the option of kwizor-check that would have helped.
std::string DlaczegoNieZapisano(const WynikZapisuArkusza& w, std::string_view cel, Odbiorca odbiorca);

// kwizor-check: "zestawu nie zapisano.", said after the spreadsheet's name.
inline constexpr std::string_view ZestawuNieZapisano = "zestawu nie zapisano.";

// kwizor-check: "zapisano 3 pytania do „CEL” (kodowanie Windows-1250).".
std::string ZapisanoZestaw(const WynikZapisuArkusza& w, std::string_view cel);

// kwizor-check: two spreadsheets of one call written to one target.
std::string JuzZapisanoDoCelu(std::string_view cel, std::string_view arkusz);

// kwizor-check: several spreadsheets for an -o that is no folder; `wiecej`:
// there are more than the two named.
std::string CelNieJestFolderem(std::string_view cel, std::string_view pierwszy, std::string_view drugi, bool wiecej);

// kwizor-check: after changes of which some were only counted.
inline constexpr std::string_view WszystkieZmianyOpcja =
    "każdą zmianę w osobnym wierszu wypisze opcja --wszystkie-zmiany.";

// kwizor-check: memory ran out while a spreadsheet was converted.
inline constexpr std::string_view ZaMaloPamieciNaArkusz = "Za mało pamięci, żeby zamienić ten arkusz.";

// The window: what a spreadsheet's export is, beside its button „Zapisz
// jako zestaw…”.
std::string ArkuszZamiastZestawu(const OpisArkusza& a);

// The window: the fix under a refusal of a spreadsheet's export, in place of
// the command line that kwizor-check suggests.
inline constexpr std::string_view PoprawkaArkuszaWOknie =
    "W tym pliku pozycje rozdzielają średniki albo tabulatory, a nie przecinki. "
    "Poprawka: zamień arkusz na zestaw przyciskiem „Zapisz jako zestaw…”.";

// The window: a spreadsheet's warnings as the window lists them, the fix of
// the one about semicolons or tabs (RodzajOstrzezenia::InnySeparator)
// pointing at the button „Zapisz jako zestaw…” beside it in place of
// kwizor-check's command; the others as they are.
void PoprawkaSeparatoraWOknie(std::vector<Ostrzezenie>& ostrzezenia);

// The window: the question whether to leave out the rows without six cells,
// with the reason, their count and the first PierwszeZleWierszeWPytaniu of
// them.
inline constexpr int PierwszeZleWierszeWPytaniu = 5;
std::string PytanieOZleWiersze(const WynikZamiany& w);

// The window: the caption of the list of changes after a set was written
// from the spreadsheet `arkusz`; '&' marks the key that reaches the list.
std::string NaglowekZmian(std::string_view arkusz, bool saZmiany);

}  // namespace kwizor
