#pragma once

#include <QStringList>

namespace kwizor {

// Sorts names in the order a person expects: Polish letters in their places,
// numbers by value ("zestaw 2" before "zestaw 10"). Each name is compared by
// a key made once for it, so that a folder of 100,000 sets sorts at once.
void UporzadkujNazwy(QStringList& nazwy);

}  // namespace kwizor
