/*
 * Sets the program's name, version, domain, desktop entry and icon on the application once, and
 * formats the version for display. The version comes from KWIZOR_WERSJA and is read back from the
 * application, so TekstWersji shows what UstawAplikacje set.
 */
#include "Aplikacja.h"

#include <QApplication>
#include <QVersionNumber>

namespace kwizor {

void UstawAplikacje(QApplication& aplikacja) {
    QApplication::setApplicationName(QStringLiteral("Kwizor"));
    QApplication::setApplicationVersion(QStringLiteral(KWIZOR_WERSJA));
    QApplication::setOrganizationDomain(QStringLiteral("example.org"));
    // The desktop entry's name, so a desktop can tie the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Kwizor"));
    aplikacja.setWindowIcon(IkonaProgramu());
}

QIcon IkonaProgramu() { return QIcon(QStringLiteral(":/kwizor/kwizor.xpm")); }

QString TekstWersji() {
    // A part the version lacks counts as 0: "1.2" gives "Wersja 1.2.0".
    const QVersionNumber wersja = QVersionNumber::fromString(QApplication::applicationVersion());
    return QStringLiteral("Wersja %1.%2.%3")
        .arg(wersja.majorVersion())
        .arg(wersja.minorVersion())
        .arg(wersja.microVersion());
}

}  // namespace kwizor
