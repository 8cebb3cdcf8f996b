#pragma once

#include <cstddef>
#include <string_view>

#include "Kodowanie.h"
#include "Miejsce.h"

namespace kwizor {

// The place of byte `offset` of `dane`, whose text starts at `poczatek` (after
// a byte order mark). CR LF, a lone LF and a lone CR each end a line.
Miejsce MiejsceBajtu(std::string_view dane, std::size_t poczatek, std::size_t offset, Kodowanie k);

}  // namespace kwizor
