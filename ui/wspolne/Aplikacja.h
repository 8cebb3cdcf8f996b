#pragma once

#include <QIcon>
#include <QString>

class QApplication;

namespace kwizor {

// What the program tells about itself: its title "Kwizor", its version and
// its icon, set once on the application so that every window shares them.
void UstawAplikacje(QApplication& aplikacja);

// The program icon, a yellow capital T on a transparent ground.
QIcon IkonaProgramu();

// "Wersja 1.0.0": the application's version as major.minor.revision.
QString TekstWersji();

}  // namespace kwizor
