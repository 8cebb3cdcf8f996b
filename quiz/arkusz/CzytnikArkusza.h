#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kwizor::arkusz {

// One cell as it stands in the file.
struct Komorka {
    std::string_view surowa;         // without its enclosing quotes; "" still doubled
    std::string_view poCudzyslowie;  // what stands after the closing quote (a slip; no spreadsheet writes it)
    bool wCudzyslowie = false;       // the cell starts with a quote
    bool niezamknieta = false;       // ... that never closes: the cell runs to the end of the file

    bool pusta() const { return surowa.empty() && poCudzyslowie.empty(); }
    // The cell's text: "" made one quote, what followed the closing quote
    // appended; in the file's own encoding.
    std::string tekst() const;
};

// A cell whose quote does not close on its own line: it holds line breaks,
// or it never closes. A spreadsheet writes a line break inside a cell so;
// a quote typed by mistake makes one too, taking in the rows after it.
struct KomorkaPrzezWiersze {
    int kolumna = 0;            // from 1
    int podzialy = 0;           // line breaks inside it (not the one that ends the file)
    bool niezamknieta = false;  // the quote never closes
    bool tekstPo = false;       // text stands after the quote that closes it
    int separatoryWLinii = 0;   // the most separators on one of its lines
    int komorekWLinii = 0;      // the cells its first line would have without the quote
};

// The first cells a row is read for: the six of a question, and a seventh
// that tells whether the row has more.
inline constexpr int ZapamietaneKomorki = 7;

// One row: its first cells, and of the rest only what the conversion asks
// (how many, up to which one they hold text), so that a row of millions of
// separators takes no more memory than a short one.
struct Wiersz {
    std::array<Komorka, ZapamietaneKomorki> komorki{};
    int ile = 0;                                      // cells in the row
    int doNiepustej = 0;                              // cells up to the last one that is not empty; 0: all are empty
    bool zleCudzyslowy = false;                       // a cell's quote never closes, or text stands after it
    std::optional<KomorkaPrzezWiersze> przezWiersze;  // the first such cell
    // Blank: all its cells are empty, or it is a line of spaces and tabs
    // alone, or the Ctrl+Z (0x1A) that old DOS tools write at the end of a file.
    bool pusty = false;

    const Komorka& operator[](int i) const { return komorki[static_cast<std::size_t>(i)]; }
    // How many cells the row has: all of them, or, when there are more than
    // six, up to the last one that is not empty (but at least six).
    int ileKomorek() const { return ile <= 6 ? ile : std::max(6, doNiepustej); }
    // The cells an author sees on the row's first line: a quote that does
    // not close there hides the separators after it.
    int widoczneKomorki() const {
        if (!przezWiersze || !(przezWiersze->niezamknieta || przezWiersze->tekstPo)) return ile;
        return przezWiersze->kolumna - 1 + przezWiersze->komorekWLinii;
    }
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

    // The next row into `wiersz`; false when no row is left.
    bool wiersz(Wiersz& wiersz);

    // The row just read: its number from 1, and its text as in the file.
    int numer() const { return numer_; }
    std::string_view surowyWiersz() const { return t_.substr(poczatek_, koniec_ - poczatek_); }

private:
    std::string_view t_;
    char sep_;
    std::size_t poz_ = 0;
    std::size_t poczatek_ = 0, koniec_ = 0;
    int numer_ = 0;

    KomorkaPrzezWiersze przezWiersze(const Komorka& k, int kolumna) const;
};

}  // namespace kwizor::arkusz
