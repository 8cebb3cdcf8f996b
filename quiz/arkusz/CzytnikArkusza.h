#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kwizor::arkusz {

// One cell as it stands in the file.
struct Komorka {
    std::string_view surowa;         // without its enclosing quotes; "" still doubled
    std::string_view poCudzyslowie;  // what stands after the closing quote (a slip; no spreadsheet writes it)
    bool wCudzyslowie = false;       // the cell starts with a quote
    bool niezamknieta = false;       // ... that never closes: the cell runs to the end of the file

    bool pusta() const { return surowa.empty() && poCudzyslowie.empty(); }
    // The cell's text: "" made one quote, what followed the closing quote appended.
    std::string tekst() const;
};

// Reads the rows of a spreadsheet saved as text (RFC 4180), in UTF-8 or in an
// 8-bit code page (every byte that matters is ASCII): cells separated by
// `separator`; a cell that starts with a quote runs to the quote that is not
// doubled, and may hold separators and line breaks; a row ends at a line
// break (CR LF, LF or CR) outside quotes. A line break at the very end of the
// file ends the last row and starts none.
class CzytnikArkusza {
public:
    CzytnikArkusza(std::string_view tekst, char separator) : t_(tekst), sep_(separator) {}

    // The next row's cells into `komorki`; false when no row is left. A blank
    // line is a row of one empty cell.
    bool wiersz(std::vector<Komorka>& komorki);

    // The row just read: its number from 1, and its text as in the file.
    int numer() const { return numer_; }
    std::string_view surowyWiersz() const { return t_.substr(poczatek_, koniec_ - poczatek_); }

private:
    std::string_view t_;
    char sep_;
    std::size_t poz_ = 0;
    std::size_t poczatek_ = 0, koniec_ = 0;
    int numer_ = 0;
};

// Whether every cell of a row is empty: a blank line, or only separators.
bool PustyWiersz(const std::vector<Komorka>& komorki);

// How many cells a row has: all of them, or, when there are more than six,
// up to the last one that is not empty (but at least six).
int IleKomorek(const std::vector<Komorka>& komorki);

}  // namespace kwizor::arkusz
