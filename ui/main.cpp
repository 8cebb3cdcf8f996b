#include <QApplication>

#include "Aplikacja.h"
#include "KonsolaRodzica.h"
#include "OknoSprawdzania.h"
#include "Test.h"
#include "WierszPolecen.h"

using namespace kwizor;

int main(int argc, char* argv[]) {
    // Help, version and a wrong call are answered before any window exists,
    // so they work without a display; on Windows they print to the console
    // of cmd.exe or PowerShell that started the program.
    const kwizor::Polecenie polecenie = kwizor::CzytajWierszPolecen(kwizor::ArgumentyProgramu(argc, argv));
    const auto kod = [&polecenie] {
        const kwizor::KonsolaRodzica konsola;
        return kwizor::WykonajBezOkien(polecenie);
    }();
    if (kod) return *kod;

    QApplication aplikacja(argc, argv);
    kwizor::UstawAplikacje(aplikacja);
    if (polecenie.sprawdzanie) {
        OknoSprawdzania okno;
        okno.show();
        okno.sprawdz(polecenie.plik);
        return QApplication::exec();
    }
    Test okno;
    okno.show();
    if (!polecenie.plik.isEmpty()) okno.otworzPlik(polecenie.plik);
    return QApplication::exec();
}
