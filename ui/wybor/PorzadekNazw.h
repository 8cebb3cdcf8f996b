#pragma once

#include <QStringList>

namespace kwizor {

// Sorts names in the order a person expects: Polish letters in their places,
// numbers by value ("zestaw 2" before "zestaw 10"). Each name is compared by
// a key made once for it, so that a folder of 100,000 sets sorts at once.
void UporzadkujNazwy(QStringList& nazwy);

// The same for names as the system holds them (NazwySystemu.h) together with
// the same names as shown, `widoczne[i]` for `nazwy[i]`: both lists end up in
// the order of the shown names.
void UporzadkujNazwy(QStringList& nazwy, QStringList& widoczne);

}  // namespace kwizor
