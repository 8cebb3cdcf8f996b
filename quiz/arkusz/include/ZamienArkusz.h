#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Kodowanie.h"

// A spreadsheet saved as text, turned into a question set.
//
// Teachers keep their questions in a spreadsheet, one question per row in six
// columns: the question, four answers, the number of the right answer. Saved
// as text ("CSV" or Excel's "Tekst Unicode") such a sheet is not a set: a
// Polish Excel separates the cells with semicolons, Excel's Unicode text with
// tabs, a cell may hold a line break or a quote written twice, and the first
// row is often a header. The data flows like this:
//
//   bytes -> the encoding (the loader's own rules: Windows-1250, UTF-8 with
//            or without a mark, UTF-16 or UTF-32 with a mark) -> UTF-8 text
//         -> rows of cells (RFC 4180: quotes, "" inside them, line breaks in
//            quoted cells; the separator found by RozpoznajArkusz/OpiszArkusz)
//         -> the header row and blank rows left out, each row checked for six
//            cells, what a set cannot hold changed and listed
//         -> the set: one question per line, the five texts in quotes, the
//            number as the cell holds it, CR LF line ends, in Windows-1250 when
//            every character fits it, otherwise in UTF-8 with a byte order mark.
//
// Nothing here reads or writes files (ZapiszPlik.h writes the result); the
// caller checks the written set as it checks any other (kwizor-check does so
// at once).

namespace kwizor {

// What a file saved from a spreadsheet looks like.
struct OpisArkusza {
    Kodowanie kodowanie = Kodowanie::Windows1250;  // as the file is written
    char separator = ';';                          // ';', '\t' or ','
    bool naglowek = false;                         // the first row is a header (left out)
};

// Whether the bytes are a spreadsheet's export rather than a set: rows whose
// cells are separated by semicolons or tabs (at least four cells, and not six
// comma-separated items, in at least half of the rows looked at; only the
// first thousand rows are looked at). A file separated by commas is never
// taken for one here: a set's own items are separated by commas, and such a
// file loads as a set already. Never true for an ordinary set, however its
// texts use semicolons and tabs.
std::optional<OpisArkusza> RozpoznajArkusz(std::string_view dane);

// The same for a file the caller already knows to be a spreadsheet's export
// (the user asked to convert it): what RozpoznajArkusz finds, otherwise the
// separator (semicolon, tab or comma, in that order when they tie) that gives
// the most rows of at least four cells. Empty when no row has four cells.
std::optional<OpisArkusza> OpiszArkusz(std::string_view dane);

// What was changed so that the set could hold the spreadsheet: in a cell,
// in a whole row or in the whole file. quiz/raport words each kind.
enum class RodzajZmiany {
    NiepoprawneUtf8,      // the whole file: bytes that are not valid UTF-8 became U+FFFD
    PusteWiersze,         // the blank rows from `wiersz` to `doWiersza` were left out
    Naglowek,             // the header row was left out; `tekst` is its sixth cell
    NiezamknietaKomorka,  // a quote opening the cell never closes: the rest of the file went into it
    TekstPoCudzyslowie,   // `tekst`, after the quote that closes the cell, was joined to it
    Cudzyslowy,           // `ile` straight quotes became „ and `ileZamykajacych` became ”
    PodzialyWierszy,      // `ile` line breaks became spaces
    ZnakPozaCp1250,       // `tekst` is missing from Windows-1250, so the set was written in UTF-8
    PrzypadkoweUtf8,      // the set's Windows-1250 bytes happen to be valid UTF-8, so it was written in UTF-8
};
inline constexpr int IleRodzajowZmian = static_cast<int>(RodzajZmiany::PrzypadkoweUtf8) + 1;

// One change. Rows are counted as the spreadsheet counts them, from 1 and
// with the header (a row whose cell holds a line break is still one row);
// columns are 1..6 (A..F), 0 for the whole row. Row 0 is the whole file.
struct Zmiana {
    int wiersz = 0;
    int kolumna = 0;
    RodzajZmiany rodzaj = RodzajZmiany::NiepoprawneUtf8;
    int ile = 0;              // Cudzyslowy: quotes made „; PodzialyWierszy: line breaks
    int ileZamykajacych = 0;  // Cudzyslowy: quotes made ”
    int doWiersza = 0;        // PusteWiersze: the last blank row
    std::string tekst{};      // the text the kind names, UTF-8

    friend bool operator==(const Zmiana&, const Zmiana&) = default;
};

// A row that does not have six cells: fewer, or a seventh that is not empty
// (cells after the sixth that are empty, which a spreadsheet writes for a
// column used in another row, do not count). Its question is not made up: the
// set is written only once there are none, or when they are to be skipped.
struct ZlyWiersz {
    int wiersz = 0;   // as in Zmiana
    int komorek = 0;  // how many cells it has (up to the last one that is not empty, when more than six)

    friend bool operator==(const ZlyWiersz&, const ZlyWiersz&) = default;
};

struct OpcjeZamiany {
    bool pomijajZleWiersze = false;  // leave out the rows without six cells and write the rest
    // Keep every change and every row without six cells. Otherwise only the
    // first ones of each kind are kept (the counts are always whole): a sheet
    // of 250,000 quoted cells has as many changes, and nobody reads them all.
    bool wszystkieZmiany = false;
};

// How many changes of each kind, and how many rows without six cells, are
// kept when not all of them are asked for.
inline constexpr int PierwszeZmiany = 10;

// Why no set could be made.
enum class BladZamiany {
    NieArkusz,   // no row has four cells separated by semicolons, tabs or commas
    ZleWiersze,  // there are rows without six cells, and they were not to be skipped
    BrakPytan,   // not one row with six cells
    // A quote opening a cell does not close at the end of its row and takes
    // in the rows after it (or the rest of its row's cells): `cudzyslow`
    // says where. Rows cannot be skipped past it: where the rows end is lost.
    CudzyslowPrzezWiersze,
    ZaDuzoPytan,  // more rows with six cells (`pytaniaWArkuszu`) than a set holds questions
};

// Where a quote that takes in the rows after its own opens.
struct OtwartyCudzyslow {
    int wiersz = 0;       // as in Zmiana
    int kolumna = 0;      // 1 for A
    int wierszy = 0;      // line breaks it runs over: the rows it took in
    bool zamyka = false;  // it closes in a later row, at a quote that is no cell's end
};

struct WynikZamiany {
    std::string zestaw;                            // the set's bytes; empty when nothing can be written
    std::optional<OpisArkusza> arkusz;             // what the file was taken for; empty if not a spreadsheet
    Kodowanie kodowanie = Kodowanie::Windows1250;  // of the set: Windows1250, or Utf8 with its mark
    int pytania = 0;                               // questions written
    // In row and column order: every one with `wszystkieZmiany`, otherwise
    // the first PierwszeZmiany of each kind.
    std::vector<Zmiana> zmiany;
    std::array<int, IleRodzajowZmian> ileZmian{};  // of each kind, kept or not
    // Listed (and skipped, if asked) in row order, as `zmiany` are kept.
    std::vector<ZlyWiersz> zleWiersze;
    int ileZlychWierszy = 0;                    // kept or not
    int pytaniaWArkuszu = 0;                    // rows with six cells, written or not
    std::optional<OtwartyCudzyslow> cudzyslow;  // for CudzyslowPrzezWiersze
    std::optional<BladZamiany> blad;            // why nothing was written; then `zestaw` is empty

    bool udane() const { return !blad.has_value(); }
    int ile(RodzajZmiany r) const { return ileZmian[static_cast<std::size_t>(r)]; }
    // Whether some changes or rows without six cells were counted but not kept.
    bool przycieta() const;
};

// Turns a spreadsheet's export (its file's bytes) into a set. The separator
// is OpiszArkusz's. Every text loads back exactly as the cell holds it, except
// for what is listed in `zmiany`:
// - a straight double quote inside a text becomes „ where it opens a quotation
//   (at the start of the text, after a space or an opening bracket) and ”
//   elsewhere: the set's quoted texts end at a quote;
// - a line break inside a cell becomes one space: a text ends at a line break;
// - the header row, blank rows (also rows of empty cells only), and, with
//   `pomijajZleWiersze`, the rows without six cells are left out.
// A sixth cell that is not a number from 1 to 4 is written as it is; checking
// the set then warns about it as it would in any set.
// Nothing is written (`blad` says why) for a file that is no spreadsheet of
// cells, one with no question, one with more questions than a set holds
// (MaksIloscPytan), one where a quote runs on past its row and takes in
// the rows after it, or one with rows without six cells unless they are to
// be skipped. A line of spaces and tabs alone, and a Ctrl+Z ending the file,
// are blank rows.
WynikZamiany ZamienArkusz(std::string_view dane, OpcjeZamiany opcje = {});

}  // namespace kwizor
