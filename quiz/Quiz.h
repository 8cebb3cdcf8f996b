#pragma once

// The quiz core, plain C++ with no window toolkit. Data flows one way:
//
//   file bytes, read once into one block
//              -> RozpoznajKodowanie (Windows-1250, UTF-8, UTF-16 or UTF-32;
//                 UTF-16 and UTF-32 are turned into UTF-8 first)
//              -> CzytnikPozycji (items, by the sequential-read rules)
//              -> WczytajZestaw (one pass: each question's texts written as
//                 UTF-8 into the same block) -> Pytania (views into that
//                 block), IloscPytan
//              -> Rozpocznij / Pokaż / Odp_Click -> WidokTestu -> the window's widgets
//
// A failed load returns a BladWczytania instead of a table, and OpisBledu
// turns it into the Polish sentence the user sees; the caller's previous set
// is never touched.
//
// For kwizor-check alone, ZnajdzOstrzezenia reads a file's items once more,
// with the same reader, and finds what loads but not as the author meant
// (Ostrzezenie); the program's own load never runs it.

#include "BladWczytania.h"
#include "Kodowanie.h"
#include "Komunikaty.h"
#include "Pytanie.h"
#include "WczytajZestaw.h"
#include "WidokTestu.h"
