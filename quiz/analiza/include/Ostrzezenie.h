#pragma once

#include <string>
#include <string_view>

#include "BladWczytania.h"
#include "Miejsce.h"

namespace kwizor {

// What a set's author is warned about: slips that load without a refusal,
// but not as the author meant them. The program loads such sets as they
// stand and says nothing; kwizor-check tells the author.
enum class RodzajOstrzezenia {
    PustyWiersz,            // a blank line inside the questions: an empty item
    PytanieWSrodkuWiersza,  // in a one-question-per-line file, a question starts mid-line
    PustaTresc,             // an empty question text
    PustaOdpowiedz,         // an empty answer
    NumerNieLiczba,         // the sixth item is not a number (it gives 0)
    BrakPoprawnej,          // right-answer number 0 or 5..255: no button scores
    NiezamknietyCudzyslow,  // a quoted item ended by a line break or the end of the file
    TekstPoCudzyslowie,     // text after a closing quote, which is dropped
    PodwojnyCudzyslow,      // "" inside an item
    TakieSameOdpowiedzi,    // two identical answers in one question
    PowtorzonePytanie,      // a question text that repeats an earlier one
    Naglowek,               // the first record looks like a spreadsheet's header row
    InnySeparator,          // lines with no comma, but semicolons or tabs
    KodowanieIso88592,      // Windows-1250 bytes that look like ISO-8859-2 Polish letters
    KodowanieCp852,         // ... or like those of the DOS code page 852
    KoniecWczytywania,      // reading stopped before the end of the file
};

// The stable ASCII name of a kind, as kwizor-check's JSON gives it
// ("pusty_wiersz", ...).
std::string_view NazwaRodzaju(RodzajOstrzezenia r);

// What the author does to put a slip of this kind right, as an instruction
// without a full stop ("usuń puste wiersze; …"). Every warning ends with
// its fix, after "Poprawka:", and the manual page kwizor-zestaw(5) gives
// the very same ones in its "Poprawka:" lines: this is their one source.
// A stop before the end of the file has a fix for each of its reasons
// (PoprawkaPominiecia); for KoniecWczytywania this one is empty.
std::string_view Poprawka(RodzajOstrzezenia r);
std::string_view PoprawkaPominiecia(PowodPominiecia p);

struct Ostrzezenie {
    Miejsce miejsce{};  // where the slip starts
    int pytanie = 0;    // the question concerned, from 1; 0 for none
    RodzajOstrzezenia rodzaj = RodzajOstrzezenia::PustyWiersz;
    std::string opis;  // in Polish, UTF-8, ending with its fix; may quote the file's texts as they are
};

}  // namespace kwizor
