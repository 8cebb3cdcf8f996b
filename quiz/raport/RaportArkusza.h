#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ZamienArkusz.h"
#include "ZapiszPlik.h"

namespace kwizor {

// A spreadsheet's conversion in words, for kwizor-check --z-arkusza and the
// author's window alike; quiz/arkusz gives it as data.

// "średniki", "tabulatory" or "przecinki": what separates the cells.
std::string_view NazwaSeparatora(char separator);

// "arkusz rozdzielany: średniki, kodowanie Windows-1250, z wierszem nagłówka".
std::string OpisArkuszaSlowami(const OpisArkusza& a);

// A place in a spreadsheet as a teacher finds it: "wiersz 3, kolumna B
// (odpowiedź 1)"; "wiersz 3" for column 0; "cały plik" for row 0.
std::string MiejsceWArkuszu(int wiersz, int kolumna);

// What was changed, without its place: "zamieniono 2 znaki " na „ i ” (w
// zestawie znak " kończy tekst)".
std::string OpisZmiany(const Zmiana& z);

// A row without six cells: "wiersz 7 ma 5 komórek zamiast sześciu (pytanie,
// cztery odpowiedzi, numer poprawnej odpowiedzi)".
std::string OpisZlegoWiersza(const ZlyWiersz& w);

// The changes and the rows without six cells, one line each, in row order:
// "wiersz 3, kolumna B (odpowiedź 1): …", "wiersz 7 ma 5 komórek …", the
// latter ending ": pominięto go" when such rows were left out.
std::vector<std::string> WierszeZmian(const WynikZamiany& w, bool pominiete);

// Why no set could be made of the spreadsheet, in a sentence or two; empty
// for a conversion that succeeded.
std::string OpisBleduZamiany(const WynikZamiany& w);

// Why a file could not be written, without its name: "taki plik już istnieje".
std::string OpisBleduZapisu(const BladZapisu& b);

}  // namespace kwizor
