// The author's window on a set of 32,767 questions (the most a set holds),
// as teachers write them: the check alone (the read, the load and the
// warnings, as kwizor-check makes it) and the window from asking for the
// check to its result on screen with the first questions laid out. Prints
// the file's size, then the shortest and the middle time of each over a few
// runs. Not a test.
//
// Usage: QT_QPA_PLATFORM=offscreen kwizor-bench-sprawdzanie [RAZY]

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Aplikacja.h"
#include "GeneratorZestawow.h"
#include "OknoSprawdzania.h"
#include "SprawdzanieWTle.h"
#include "Sprawdzenie.h"
#include "WczytajZestaw.h"

using namespace kwizor;

namespace {

void Wypisz(const char* co, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-44s najkrócej %7.1f ms, mediana %7.1f ms (%zu razy)\n", co, ms.front(), ms[ms.size() / 2],
                ms.size());
}

}  // namespace

int main(int argc, char* argv[]) {
    const int razy = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    QApplication aplikacja(argc, argv);
    UstawAplikacje(aplikacja);

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("zestaw.tst"));
    const std::string dane = GenerujZestaw(MaksIloscPytan, Kodowanie::Windows1250);
    std::ofstream(std::filesystem::path(plik.toStdString()), std::ios::binary).write(dane.data(), dane.size());
    std::printf("zestaw: %d pytań, %.2f MB (windows-1250)\n", static_cast<int>(MaksIloscPytan),
                static_cast<double>(dane.size()) / (1024.0 * 1024.0));

    std::vector<double> rdzen;
    for (int i = 0; i < razy; ++i) {
        QElapsedTimer zegar;
        zegar.start();
        const Sprawdzenie s = SprawdzZestaw(CzytajBajtyPliku(std::filesystem::path(plik.toStdString())));
        rdzen.push_back(static_cast<double>(zegar.nsecsElapsed()) / 1e6);
        if (s.wynik.IloscPytan != MaksIloscPytan) {
            std::fprintf(stderr, "wczytano %d pytań\n", static_cast<int>(s.wynik.IloscPytan));
            return 1;
        }
    }
    Wypisz("sprawdzenie (odczyt, wczytanie, ostrzeżenia)", rdzen);

    OknoSprawdzania okno;
    okno.resize(900, 720);
    okno.show();
    std::vector<double> wOknie;
    for (int i = 0; i < razy; ++i) {
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        QElapsedTimer zegar;
        zegar.start();
        okno.sprawdz(plik);
        if (!pokazano.wait(60000)) return 1;
        // The first screenful of questions laid out and painted.
        okno.findChild<QTreeView*>(QStringLiteral("pytania"))->viewport()->repaint();
        wOknie.push_back(static_cast<double>(zegar.nsecsElapsed()) / 1e6);
    }
    Wypisz("okno: od sprawdz() do wyniku na ekranie", wOknie);
    return 0;
}
