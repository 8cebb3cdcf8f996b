#pragma once

// The quiz core, plain C++ with no window toolkit. Data flows one way:
//
//   file bytes -> RozpoznajKodowanie (Windows-1250 or UTF-8)
//              -> CzytnikPozycji (items, by the sequential-read rules)
//              -> WczytajZestaw (count pass, store pass) -> Pytania, IloscPytan
//              -> Rozpocznij / Pokaż / Odp_Click -> WidokTestu -> the window's widgets
//
// A failed load returns a BladWczytania instead of a table, and OpisBledu
// turns it into the Polish sentence the user sees; the caller's previous set
// is never touched.

#include "BladWczytania.h"
#include "Kodowanie.h"
#include "Komunikaty.h"
#include "Pytanie.h"
#include "WczytajZestaw.h"
#include "WidokTestu.h"
