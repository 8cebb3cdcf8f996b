#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ZamienArkusz.h"

namespace kwizor {

// A spreadsheet's changes and rows without six cells as the author reads
// them: grouped by kind, with counts, for the window and kwizor-check (a
// sheet of 250,000 quoted cells has as many changes, and a list of them all
// is no report); and the whole list, worded a line at a time, for whoever
// asks for all of them.

// How many of a kind's changes are listed under its count.
inline constexpr int PierwszeWGrupie = 3;

struct GrupyZmian {
    // A kind with at most PierwszeWGrupie changes is a line per change, as
    // WierszeZmian words it; a larger one a line with its count and its first
    // place ("znaki " zamieniono na „ i ” (…): 250 000 komórek, pierwsza:
    // wiersz 2, kolumna B (odpowiedź 1)"), then its first changes, each
    // starting with two spaces. The kinds, the rows without six cells among
    // them, in the order of their first row.
    std::vector<std::string> wiersze;
    bool wszystkie = true;  // every change has a line of its own: none is only counted
};

// `pominiete`: the rows without six cells were left out.
GrupyZmian PogrupujZmiany(const WynikZamiany& w, bool pominiete);

// Every change and row without six cells kept in `w` (all of them after
// OpcjeZamiany::wszystkieZmiany), in row order, each worded only when asked
// for: a list view shows 250,000 of them a screenful at a time. `w` must
// outlive the list.
class ListaZmian {
public:
    ListaZmian(const WynikZamiany& w, bool pominiete);

    std::size_t size() const { return kolejnosc_.size(); }
    // The line WierszeZmian gives for the i-th.
    std::string operator[](std::size_t i) const;

private:
    const WynikZamiany* w_;
    bool pominiete_;
    // An index into w_->zmiany, or ~index into w_->zleWiersze.
    std::vector<std::int32_t> kolejnosc_;
};

}  // namespace kwizor
