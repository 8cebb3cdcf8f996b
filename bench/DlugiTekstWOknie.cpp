// The main window on a set whose one question or answer is very long: the
// time from starting the load to the window painted with that question, and
// the process's peak memory, next to the same load without a window. Prints
// one line; bench/run.sh runs it for 2 and 20 MB items. Not a test.
//
// Usage: kwizor-bench-dlugi-tekst pytanie|odpowiedz MEGABAJTY okno|wczytanie

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "Aplikacja.h"
#include "Test.h"
#include "WczytajZestaw.h"

using namespace kwizor;

namespace {

double SzczytMB() {
    rusage uzycie{};
    getrusage(RUSAGE_SELF, &uzycie);
    return static_cast<double>(uzycie.ru_maxrss) / 1024.0;
}

// One item of `megabajty` MB of Polish words (UTF-8), then a short question.
bool ZapiszZestaw(const QString& sciezka, bool wPytaniu, int megabajty) {
    // Written in small pieces, so that making it leaves no peak of its own.
    const QByteArray kawalek = QStringLiteral("źdźbło ").toUtf8().repeated(6000);  // 60 KB
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) return false;
    plik.write(wPytaniu ? "\"" : "\"P\",\"");
    for (qint64 n = 0; n < qint64{megabajty} * 1024 * 1024; n += kawalek.size()) plik.write(kawalek);
    plik.write(wPytaniu ? "\",a,b,c,d,1\r\n" : "\",b,c,d,1\r\n");
    plik.write("\"Drugie\",a,b,c,d,1\r\n");
    return plik.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "użycie: %s pytanie|odpowiedz MEGABAJTY okno|wczytanie\n", argv[0]);
        return 2;
    }
    const bool wPytaniu = std::strcmp(argv[1], "pytanie") == 0;
    const int megabajty = std::atoi(argv[2]);
    const bool okno = std::strcmp(argv[3], "okno") == 0;

    QApplication aplikacja(argc, argv);
    kwizor::UstawAplikacje(aplikacja);
    QTemporaryDir folder;
    const QString sciezka = folder.filePath(QStringLiteral("dlugi.tst"));
    if (!folder.isValid() || !ZapiszZestaw(sciezka, wPytaniu, megabajty)) return 1;

    Test test;
    if (okno) {
        test.show();
        QApplication::processEvents();
    }
    const double przed = SzczytMB();
    QElapsedTimer zegar;
    zegar.start();
    bool udane = false;
    if (okno) {
        udane = test.wczytajIRozpocznij(sciezka);
        test.repaint();
        QApplication::processEvents();
    } else {
        udane = kwizor::WczytajZestaw(std::filesystem::path(sciezka.toStdU16String())).udane();
    }
    const double ms = static_cast<double>(zegar.nsecsElapsed()) / 1e6;
    if (!udane) return 1;
    std::printf("%-9s %3d MB  %-9s %9.1f ms  szczyt %7.1f MB (przed wczytaniem %6.1f MB)\n", argv[1], megabajty,
                argv[3], ms, SzczytMB(), przed);
    return 0;
}
