// The floor for a Qt Widgets program's start: one empty window, ending once
// it is on screen.

#include <QApplication>
#include <QWidget>

#include "ZakonczPoPokazaniu.h"

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    ZakonczPoPokazaniu koniec(aplikacja);
    QWidget okno;
    okno.show();
    return QApplication::exec();
}
