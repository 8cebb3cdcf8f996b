#pragma once

#include <cstddef>
#include <optional>

#include "RozpoznajKodowanie.h"
#include "SuroweDane.h"

namespace kwizor {

// Makes the file's bytes in `dane`, written as `kod` says, UTF-8 that the
// texts can be written over as the items are read: UTF-16 and UTF-32 in a
// block of their own, Windows-1250 in place, and a marked UTF-8 file with
// broken sequences, whose texts grow, moved up to leave them room. `kod`
// then tells how to read the UTF-8. Returns the offset in the block from
// which the texts are to be written, or nothing when memory ran out.
std::optional<std::size_t> PrzekodujBlok(SuroweDane& dane, RozpoznaneKodowanie& kod);

}  // namespace kwizor
