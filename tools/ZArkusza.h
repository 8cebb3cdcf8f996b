#pragma once

#include <ostream>

#include "Opcje.h"

namespace kwizor {

// kwizor-check --z-arkusza: each spreadsheet written as a set where its -o
// says, with what had to change on the way, then the set checked at once as
// any other (in the mode of --pokaz or the summary). Returns the exit code:
// 0 when every set is written and can be started, 1 when one is not written
// or would be refused, 2 for a call that cannot be carried out (several
// spreadsheets for an -o that is no folder; said on `bledy`, before anything
// is written).
int ZamienArkusze(const Opcje& opcje, std::ostream& wyjscie, std::ostream& bledy);

}  // namespace kwizor
