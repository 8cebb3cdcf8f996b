#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "CzytnikArkusza.h"
#include "Kodowanie.h"

namespace kwizor::arkusz {

// A character that Windows-1250 lacks, and where it stands.
struct ZnakPozaCp1250 {
    int wiersz = 0;
    int kolumna = 0;
    char32_t znak = 0;
};

// What was changed in one cell's text so that the set could hold it.
struct ZmianyKomorki {
    int otwierajace = 0, zamykajace = 0;  // quotes made „ and ”
    int podzialy = 0;                     // line breaks made spaces
};

// How the spreadsheet's cells are written: Windows-1250, or UTF-8 (also
// what a UTF-16 or UTF-32 file was turned into), perhaps with broken
// sequences, which become U+FFFD.
struct ZrodloTekstu {
    Kodowanie kodowanie = Kodowanie::Windows1250;
    bool poprawneUtf8 = true;
};

// Writes a set one question at a time, straight from the spreadsheet's
// cells, as the program reads it back: the five texts in quotes (a text may
// then hold commas, and keeps its spaces at both ends), the number as it is,
// in quotes only where it holds a comma or has spaces around it; CR LF after
// each question. A set's quoted text ends at a quote and at a line break, so
// a straight quote in a cell becomes „ where it opens a quotation (at the
// start of the text, after a space or an opening bracket, or right after
// another opening quote) and ” elsewhere, and a line break becomes a space.
//
// The set is kept once: in Windows-1250 while every character fits it, and
// turned into UTF-8 at the first one that does not. A cell's text is never
// copied whole: a cell of megabytes costs no more than its part of the set.
// The most bytes a set written from the spreadsheet text `tekst` can take in
// Windows-1250: every cell's byte gives at most one, and each question adds
// at most 19 of its own (five texts in quotes, each with its comma, the
// number in quotes, CR LF) where the sheet had at least five (the
// separators of the last row, which may end the file with no line break).
std::size_t RozmiarZestawu(std::string_view tekst, int najwiecejPytan);

class PisarzZestawu {
public:
    // `rozmiar`: how long the set can be in Windows-1250, at most
    // (RozmiarZestawu); it is given that much memory at once.
    PisarzZestawu(ZrodloTekstu zrodlo, std::size_t rozmiar);

    // One question of the row `wiersz`, from its first six cells; what was
    // changed in each cell into `zmiany`.
    void dopisz(const Wiersz& komorki, int wiersz, ZmianyKomorki (&zmiany)[6]);

    // The set's bytes: Windows-1250 when it has every character and the
    // program, reading the bytes, takes them for Windows-1250; otherwise
    // UTF-8 after a byte order mark.
    std::string zakoncz(Kodowanie& kodowanie);

    // The first character Windows-1250 lacks; empty if there is none.
    const std::optional<ZnakPozaCp1250>& pozaCp1250() const { return pozaCp1250_; }

private:
    ZrodloTekstu zrodlo_;
    std::size_t rozmiar_;
    std::string zestaw_;  // in Windows-1250 until pozaCp1250_, then UTF-8 after its mark
    std::optional<ZnakPozaCp1250> pozaCp1250_;
    std::string bufor_;  // a piece of a cell as UTF-8, when the cells are not in UTF-8 already

    void pisz(std::string_view utf8, int wiersz, int kolumna);
    void piszZrodlo(std::string_view tekst, int wiersz, int kolumna);
    void piszKomorke(const Komorka& k, int wiersz, int kolumna, ZmianyKomorki& z);
    bool otwieraPo(std::string_view tekst) const;
    void naUtf8();
};

}  // namespace kwizor::arkusz
