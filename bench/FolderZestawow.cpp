// The chooser on a folder of many sets: the time from asking for the folder
// to both lists filled and sorted, on its first showing and on a second
// visit, next to how it was done before (QDir's listing, then a sort that
// compares names through the collator at every step). Prints one line per
// figure; bench/run.sh runs it for 100,000 sets. Not a test.
//
// Usage: kwizor-bench-folder-zestawow [LICZBA_ZESTAWOW]

#include <QApplication>
#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ListaFolderow.h"
#include "NazwySystemu.h"
#include "PorzadekNazw.h"
#include "ListaPlikow.h"
#include "fOpen.h"

using namespace kwizor;

namespace {

double Ms(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
    QApplication aplikacja(argc, argv);
    const int liczba = argc > 1 ? std::atoi(argv[1]) : 100000;
    QTemporaryDir tmp;
    const QString folder = tmp.path() + "/Zestawy";
    QDir().mkpath(folder);
    // Names as a school's archive has them: Polish words and numbers.
    for (int i = 0; i < liczba; ++i) {
        QFile plik(folder + QStringLiteral("/sprawdzian %1 ąęłóż klasa %2.tst").arg(i).arg(i % 8 + 1));
        if (!plik.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "nie można utworzyć pliku nr %d\n", i);
            return 1;
        }
    }

    QElapsedTimer zegar;
    zegar.start();
    fOpen wybor([] { return QStringList{QDir::rootPath()}; }, folder);
    const double pierwsze = Ms(zegar);
    if (wybor.File1->liczbaPlikow() != liczba) {
        std::fprintf(stderr, "lista ma %d plików zamiast %d\n", wybor.File1->liczbaPlikow(), liczba);
        return 1;
    }
    wybor.Dir1->ustawSciezke(QDir::rootPath());
    zegar.restart();
    wybor.Dir1->ustawSciezke(folder);
    const double ponowne = Ms(zegar);

    // Its parts: reading the folder, sorting the names.
    zegar.restart();
    QStringList nazwy;
    for (kwizor::WpisFolderu& wpis : kwizor::WpisyFolderu(folder)) nazwy << std::move(wpis.nazwa);
    const double czytanie = Ms(zegar);
    zegar.restart();
    kwizor::UporzadkujNazwy(nazwy);
    const double sortowanie = Ms(zegar);

    zegar.restart();
    QStringList dawniej = QDir(folder).entryList({QStringLiteral("*.tst")}, QDir::Files);
    const double dawniejLista = Ms(zegar);
    zegar.restart();
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setNumericMode(true);
    std::sort(dawniej.begin(), dawniej.end(), porzadek);
    const double dawniejSort = Ms(zegar);

    std::printf("zestawów w folderze: %d\n", liczba);
    std::printf("wybór otwarty na folderze (lista folderów i plików, posortowane): %.0f ms\n", pierwsze);
    std::printf("ponowne wejście do folderu: %.0f ms\n", ponowne);
    std::printf("  w tym: czytanie folderu %.0f ms, sortowanie kluczami %.0f ms (reszta: wypełnienie list)\n", czytanie,
                sortowanie);
    std::printf(
        "dawniej: QDir::entryList %.0f ms + sortowanie porównaniami %.0f ms = %.0f ms (bez wypełnienia listy)\n",
        dawniejLista, dawniejSort, dawniejLista + dawniejSort);
    return 0;
}
