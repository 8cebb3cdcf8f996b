#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kwizor {

// Reads the items of a set file one by one, by the rules of the sequential
// read that the files were first written for:
// - items are separated by commas and line breaks (CR LF, a lone LF or a
//   lone CR); spaces and tabs before an item are skipped;
// - an item in double quotes runs to the closing quote and may hold commas;
//   what stands between the closing quote and the next comma or line break is
//   ignored; a line break before the closing quote ends the item there;
// - an unquoted item runs to the next comma or line break, loses its trailing
//   spaces and tabs, and keeps any quotes inside it;
// - a blank line is an empty item;
// - asking for an item when nothing but spaces and tabs is left is a read
//   failure (the file ended in the middle of a record).
// The reader works on raw bytes: every byte that matters to the syntax is
// ASCII, which Windows-1250 and UTF-8 share.
class CzytnikPozycji {
public:
    CzytnikPozycji(std::string_view dane, std::size_t poczatek) : dane_(dane), poz_(poczatek) {}

    // True when only spaces, tabs and line breaks are left: trailing blank
    // lines are no record.
    bool naKoncu() const;

    // Offset of the next character that is not a space, tab or line break.
    std::size_t nastepnyZnak() const;

    // Reads one item into `tekst` (the bytes as in the file, quotes removed).
    // Returns false on a read failure; the reader then stays where it was.
    bool czytaj(std::string_view& tekst);

    // Offset where the last item read started (its first character, or its
    // opening quote).
    std::size_t poczatekPozycji() const { return poczatekPozycji_; }

    std::size_t pozycja() const { return poz_; }

private:
    std::string_view dane_;
    std::size_t poz_;
    std::size_t poczatekPozycji_ = 0;
};

// The number of the right answer, read from the sixth item's text.
struct OdczytanaLiczba {
    std::int16_t wartosc = 0;
    bool pozaZakresem = false;  // does not fit a signed 16-bit number: a read failure
};

// A number is an optional sign, digits, and an optional fraction after a
// point ("2", "+2", "-1", "2.0", ".5"), with nothing else in the item around
// it but spaces and tabs. A fraction is rounded to the nearest whole number,
// halves to the even one (2.5 gives 2, 3.5 gives 4), as the original runtime
// stored a fraction into a whole number. Anything that is not such a number
// yields 0.
OdczytanaLiczba CzytajLiczbe(std::string_view tekst);

}  // namespace kwizor
