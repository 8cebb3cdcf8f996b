#pragma once

#include "SuroweDane.h"
#include "WczytajZestaw.h"

namespace kwizor {

// Loads a set from its bytes in one pass, turning them into the table's
// texts in the same block, which the table then owns.
WynikWczytania WczytajZDanych(SuroweDane dane);

}  // namespace kwizor
