// The author's window on a set of 32,767 questions whose right answer is
// number 7 everywhere, so that no button scores in any of them and the
// summary names every one: the GUI thread's longest busy stretch from
// asking for the check to the result on screen with the questions painted,
// and the height left to the questions' list. Peak memory: run it under
// /usr/bin/time -v. Not a test.
//
// Usage: QT_QPA_PLATFORM=offscreen kwizor-bench-podsumowanie [RAZY [ZRZUT.png]]
// (ZRZUT.png: the window as it is at the end, to look at)

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Aplikacja.h"
#include "NajdluzszyPrzestoj.h"
#include "OknoSprawdzania.h"
#include "WczytajZestaw.h"

using namespace kwizor;

int main(int argc, char* argv[]) {
    const int razy = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QApplication aplikacja(argc, argv);
    UstawAplikacje(aplikacja);

    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("siodemki.tst"));
    std::string dane;
    for (int i = 1; i <= MaksIloscPytan; ++i)
        dane += "\"Pytanie " + std::to_string(i) + "\",\"tak\",\"nie\",\"może\",\"nie wiem\",7\r\n";
    std::ofstream(std::filesystem::path(plik.toStdString()), std::ios::binary).write(dane.data(), dane.size());
    std::printf("zestaw: %d pytań z odpowiedzią nr 7, %.2f MB\n", static_cast<int>(MaksIloscPytan),
                static_cast<double>(dane.size()) / (1024.0 * 1024.0));

    OknoSprawdzania okno;
    okno.resize(900, 720);
    okno.show();
    NajdluzszyPrzestoj przestoj;
    std::vector<double> ms;
    for (int i = 0; i < razy; ++i) {
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        przestoj.start();
        okno.sprawdz(plik);
        if (!pokazano.wait(120000)) return 1;
        okno.findChild<QTreeView*>(QStringLiteral("pytania"))->viewport()->repaint();
        okno.repaint();
        QApplication::processEvents();
        ms.push_back(przestoj.ms());
    }
    std::sort(ms.begin(), ms.end());
    const auto* podsumowanie = okno.findChild<QLabel*>(QStringLiteral("podsumowanie"));
    const auto* pytania = okno.findChild<QTreeView*>(QStringLiteral("pytania"));
    std::printf("najdłuższy przestój wątku okna: najkrócej %.1f ms, mediana %.1f ms (%d razy)\n", ms.front(),
                ms[ms.size() / 2], razy);
    std::printf("podsumowanie: %lld znaków, %d px wysokości; lista pytań: %d px wysokości\n",
                static_cast<long long>(podsumowanie->text().size()), podsumowanie->height(), pytania->height());
    if (argc > 2 && !okno.grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
    return 0;
}
