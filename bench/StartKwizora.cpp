// The program's start, as ui/main.cpp does it, ending once the main window
// is on screen. Compared with StartPustegoOkna by kwizor-bench-start.

#include <QApplication>

#include "Aplikacja.h"
#include "Test.h"
#include "ZakonczPoPokazaniu.h"

using namespace kwizor;

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    ZakonczPoPokazaniu koniec(aplikacja);
    kwizor::UstawAplikacje(aplikacja);
    Test okno;
    okno.show();
    return QApplication::exec();
}
