// A second floor: one window with one line of text. Showing any text makes
// Qt load the system's font configuration and font list, which an empty
// window never does; the difference between the two floors is that cost.

#include <QApplication>
#include <QLabel>

#include "ZakonczPoPokazaniu.h"

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    ZakonczPoPokazaniu koniec(aplikacja);
    QLabel okno(QStringLiteral("Test wiedzy"));
    okno.show();
    return QApplication::exec();
}
