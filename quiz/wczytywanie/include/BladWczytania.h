#pragma once

#include <string>

#include "Miejsce.h"

namespace kwizor {

// Why a set could not be loaded. The caller's previous set stays as it was.
enum class RodzajBledu {
    BrakPliku,             // the path names nothing
    BrakDostepu,           // no permission to read it
    NieJestPlikiem,        // a folder, a pipe, a device: never read
    BladOdczytu,           // opening or reading failed otherwise
    ZaDlugaSciezka,        // the path is longer than the system takes
    PetlaDowiazan,         // symbolic links on the way lead round in a circle
    BrakPamieci,           // the memory to load it could not be had
    ZaDuzy,                // larger than any set can sensibly be
    BrakPytan,             // not one complete question at the start of the file
    PoprawnaPozaZakresem,  // a right-answer number outside 0..255
};

struct BladWczytania {
    RodzajBledu rodzaj = RodzajBledu::BladOdczytu;
    int pytanie = 0;    // the question concerned, counted from 1; 0 for none
    Miejsce miejsce{};  // where in the file; line 0 for no place
    std::string tekst;  // the offending text, UTF-8

    // The refusal when memory ran out, wherever that happened: it names no
    // question and no place.
    static BladWczytania BrakPamieci() { return {RodzajBledu::BrakPamieci, 0, {}, {}}; }

    friend bool operator==(const BladWczytania&, const BladWczytania&) = default;
};

// Why counting stopped before the end of the file while text remained.
enum class PowodPominiecia {
    NiepelnePytanie,     // the file ends inside a question
    LiczbaPozaZakresem,  // a right-answer number beyond the 16-bit range
    LimitPytan,          // more questions than a set can hold
};

struct Pominiecie {
    PowodPominiecia powod = PowodPominiecia::NiepelnePytanie;
    int pytanie = 0;    // number the first question left out would have had
    Miejsce miejsce{};  // where it starts, or the number that did not fit
    std::string tekst;  // that number's text, for LiczbaPozaZakresem

    friend bool operator==(const Pominiecie&, const Pominiecie&) = default;
};

}  // namespace kwizor
