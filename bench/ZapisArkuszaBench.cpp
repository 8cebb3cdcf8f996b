// „Zapisz jako zestaw…” of the author's window on a large spreadsheet, the
// dialogs answered at once as an author would (the set's name accepted, the
// rows without six cells skipped): the GUI thread's longest busy stretch
// from the click to the set checked and its changes on screen, the time to
// the file dialog, the whole time and the process's peak memory; apart, the
// longest stretch up to the window taking up the new set (the save alone,
// without the new set's check shown). Prints one line. Not a test.
//
// Usage: QT_QPA_PLATFORM=offscreen kwizor-bench-zapis-arkusza zmiany|zle-wiersze WIERSZE [LIMIT_S]
//   zmiany WIERSZE:      WIERSZE rows of five cells with a quote each (5 changed cells a row;
//                        50 000 rows = 1.6 MB, 250 000 changed cells)
//   zle-wiersze WIERSZE: one question, then WIERSZE rows of five cells
// LIMIT_S (default 120): past it the program stops and prints "> LIMIT s".
// KWIZOR_BENCH_BEZ_PODSUMOWANIA=1: the window's summary of the spreadsheet
// (read as a set) emptied before the click.

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "Aplikacja.h"
#include "NajdluzszyPrzestoj.h"
#include "OknoSprawdzania.h"

using namespace kwizor;

namespace {

double SzczytMB() {
    rusage uzycie{};
    getrusage(RUSAGE_SELF, &uzycie);
    return static_cast<double>(uzycie.ru_maxrss) / 1024.0;
}

std::string Arkusz(bool zmiany, int wiersze) {
    std::string s;
    if (zmiany) {
        // """x" is the cell "x: a straight quote that becomes „.
        for (int i = 0; i < wiersze; ++i) s += "\"\"\"p\";\"\"\"a\";\"\"\"b\";\"\"\"c\";\"\"\"d\";1\r\n";
    } else {
        s += "Pytanie;a;b;c;d;1\r\n";
        for (int i = 0; i < wiersze; ++i) s += "Pytanie;a;b;c;d\r\n";
    }
    return s;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "użycie: %s zmiany|zle-wiersze WIERSZE [LIMIT_S]\n", argv[0]);
        return 2;
    }
    const bool zmiany = std::strcmp(argv[1], "zmiany") == 0;
    const int wiersze = std::atoi(argv[2]);
    const int limit = argc > 3 ? std::atoi(argv[3]) : 120;
    QApplication aplikacja(argc, argv);
    UstawAplikacje(aplikacja);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    QTemporaryDir katalog;
    const QString arkusz = katalog.filePath(QStringLiteral("arkusz.csv"));
    const QString cel = katalog.filePath(QStringLiteral("arkusz.tst"));
    const std::string dane = Arkusz(zmiany, wiersze);
    std::ofstream(arkusz.toStdString(), std::ios::binary).write(dane.data(), static_cast<std::streamsize>(dane.size()));
    char opis[160];
    std::snprintf(opis, sizeof opis, "%-11s %7d wierszy, %5.1f MB", argv[1], wiersze,
                  static_cast<double>(dane.size()) / (1024.0 * 1024.0));

    OknoSprawdzania okno;
    okno.show();
    okno.sprawdz(arkusz);
    {
        QEventLoop petla;
        QObject::connect(&okno, &OknoSprawdzania::pokazano, &petla, &QEventLoop::quit);
        petla.exec();
    }

    if (std::getenv("KWIZOR_BENCH_BEZ_PODSUMOWANIA")) {
        // The spreadsheet read as a set has a summary that names every
        // question (a label of hundreds of KB that every relayout of the
        // window lays out again); emptied, the figures are the save's own.
        auto* podsumowanie = okno.findChild<QLabel*>(QStringLiteral("podsumowanie"));
        podsumowanie->clear();
        podsumowanie->hide();
        QApplication::processEvents();
    }

    // A watch that ends the process past the limit, whatever the GUI thread
    // is doing.
    std::thread([limit, opis] {
        std::this_thread::sleep_for(std::chrono::seconds(limit));
        std::printf("%s: > %d s (przerwano), szczyt %.0f MB\n", opis, limit, SzczytMB());
        std::fflush(stdout);
        std::_Exit(3);
    }).detach();

    QElapsedTimer zegar;
    double doWyboru = -1, wysokoscPytania = -1, przestojZapisu = -1;
    bool przyciskiNaEkranie = true;
    // The dialogs answered as soon as they are up (their loops run this timer).
    QTimer odpowiedz;
    QObject::connect(&odpowiedz, &QTimer::timeout, [&] {
        QWidget* wierzch = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<QFileDialog*>(wierzch)) {
            if (doWyboru < 0) doWyboru = static_cast<double>(zegar.nsecsElapsed()) / 1e6;
            d->selectFile(cel);
            static_cast<QDialog*>(d)->accept();
        } else if (auto* m = qobject_cast<QMessageBox*>(wierzch)) {
            wysokoscPytania = m->height();
            const QRect ekran = m->screen()->availableGeometry();
            for (QAbstractButton* b : m->buttons()) {
                if (!ekran.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) przyciskiNaEkranie = false;
                if (b->text() == QStringLiteral("&Pomiń te wiersze")) b->click();
            }
        }
    });
    odpowiedz.start(10);

    NajdluzszyPrzestoj przestoj;
    // The save alone: up to the window taking up the new set, before its
    // check is shown.
    QTimer zapisany;
    QObject::connect(&zapisany, &QTimer::timeout, [&] {
        if (przestojZapisu < 0 && okno.plik() == cel) przestojZapisu = przestoj.ms();
    });
    zapisany.start(1);
    QEventLoop petla;
    QObject::connect(&okno, &OknoSprawdzania::pokazano, &petla, [&] {
        if (okno.plik() == cel) petla.quit();
    });
    QTimer::singleShot(0, &okno, [&] {
        zegar.start();
        przestoj.start();
        okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->click();
    });
    petla.exec();
    okno.repaint();
    QApplication::processEvents();
    const double calosc = static_cast<double>(zegar.nsecsElapsed()) / 1e6;
    const double najdluzszy = przestoj.ms();
    std::printf(
        "%s: najdłuższy przestój %8.1f ms (do zapisania %8.1f ms), do okna wyboru pliku %8.1f ms, "
        "całość %8.1f ms, szczyt %6.0f MB",
        opis, najdluzszy, przestojZapisu, doWyboru, calosc, SzczytMB());
    if (wysokoscPytania >= 0)
        std::printf(", pytanie o wiersze %.0f px wysokie, przyciski %s", wysokoscPytania,
                    przyciskiNaEkranie ? "na ekranie" : "poza ekranem");
    std::printf("\n");
    std::fflush(stdout);
    std::_Exit(0);
}
