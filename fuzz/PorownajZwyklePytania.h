#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reads `tekst` with CzytajZwyklePytania, writing the texts into the same
// buffer behind the reading as the loader does, and reads the same bytes
// again with the general item reader (`unicode`: byte order marks before an
// item are skipped). Every question the quick reading took must come out of
// the general one alike: the same five texts and number, one line, and the
// same place after it. Returns what differs ("" when nothing does) and sets
// `przeczytane` to the questions the quick reading took.
std::string PorownajZwyklePytania(std::string_view tekst, bool unicode, std::size_t& przeczytane);
