#include <QApplication>

#include "Aplikacja.h"
#include "Test.h"

int main(int argc, char* argv[]) {
    QApplication aplikacja(argc, argv);
    kwizor::UstawAplikacje(aplikacja);
    Test okno;
    okno.show();
    return QApplication::exec();
}
