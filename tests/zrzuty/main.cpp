// Pictures of every window with long Polish texts, at the scale Qt is given
// (QT_SCALE_FACTOR), for a person to look at: tests/zrzuty.sh takes them at
// 100% and 200%. Usage: kwizor-zrzuty FOLDER

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>

#include "Aplikacja.h"
#include "Sceny.h"
#include "Zrzuty.h"

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    kwizor::UstawAplikacje(aplikacja);
    QTextStream bledy(stderr);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 2) {
        bledy << "Użycie: kwizor-zrzuty FOLDER\n";
        return 2;
    }
    if (!QDir().mkpath(argumenty[1])) {
        bledy << "Nie można utworzyć folderu „" << argumenty[1] << "”\n";
        return 1;
    }
    Zrzuty zrzuty(argumenty[1]);
    ZrzutyOknaTestu(zrzuty);
    ZrzutyNazw(zrzuty);
    ZrzutyOknaSprawdzania(zrzuty);
    for (const QString& b : zrzuty.bledy()) bledy << b << '\n';
    QTextStream(stdout) << "Obrazy w „" << QDir(argumenty[1]).absolutePath() << "”: " << zrzuty.zapisane() << '\n';
    return zrzuty.bledy().isEmpty() ? 0 : 1;
}
