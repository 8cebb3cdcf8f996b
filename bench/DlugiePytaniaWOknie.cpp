// The author's window on a set of many long questions: the GUI thread's
// longest busy stretch and the process's peak memory, step by step.
//
// "lista": from asking for the check to its result on screen, then a jump
// to the last question (a warning about it chosen, as the author does), a
// click on it, Home and End in the list.
// "rozpocznij": the check on screen, the last question chosen and clicked,
// the file saved again (the window checks it anew) and "Rozpocznij test"
// clicked.
//
// A step still busy after LIMIT seconds (default 120) ends the program with
// "> LIMIT s": the figure is then only a lower bound. Not a test.
//
// Usage: QT_QPA_PLATFORM=offscreen kwizor-bench-dlugie-pytania lista|rozpocznij ILOSC ZNAKI [LIMIT]

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "Aplikacja.h"
#include "NajdluzszyPrzestoj.h"
#include "OknoSprawdzania.h"
#include "Test.h"
#include "WczytajZestaw.h"

using namespace kwizor;

namespace {

double SzczytMB() {
    rusage uzycie{};
    getrusage(RUSAGE_SELF, &uzycie);
    return static_cast<double>(uzycie.ru_maxrss) / 1024.0;
}

// A question of about `znaki` characters of Polish words, its number first.
QByteArray Tresc(int numer, int znaki) {
    static const QString slowa = QStringLiteral(
        "Źdźbło trawy, gżegżółka i chrząszcz brzmią w trzcinie w Szczebrzeszynie; który z wyrazów ma najwięcej "
        "spółgłosek, a który najdłużej się wymawia? ");
    QString t = QStringLiteral("Pytanie %1. ").arg(numer);
    while (t.size() < znaki) t += slowa;
    t.truncate(znaki);
    return t.toUtf8();
}

// ILOSC questions, the last one with an empty answer, so that a warning
// points at it. Written in pieces: making the file leaves no peak.
bool ZapiszZestaw(const QString& sciezka, int ilosc, int znaki, const QByteArray& dopisek) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::WriteOnly)) return false;
    for (int i = 1; i <= ilosc; ++i) {
        plik.write("\"" + Tresc(i, znaki) + (i == 1 ? dopisek : QByteArray()) + "\",");
        plik.write(i == ilosc ? "\"Kraków\",\"Warszawa\",\"Gdańsk\",\"\",2\r\n"
                              : "\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n");
    }
    return plik.error() == QFile::NoError;
}

// Ends the process when a step stays busy past the limit: the GUI thread
// cannot be asked anything then.
class Straznik {
public:
    explicit Straznik(int sekundy) : sekundy_(sekundy), watek_([this] { pilnuj(); }) {}
    ~Straznik() {
        koniec_ = true;
        watek_.join();
    }
    void krok(const char* nazwa) {
        nazwa_ = nazwa;
        poczatek_ = std::chrono::steady_clock::now().time_since_epoch().count();
    }

private:
    void pilnuj() {
        while (!koniec_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const auto teraz = std::chrono::steady_clock::now().time_since_epoch().count();
            const long long poczatek = poczatek_;
            if (poczatek != 0 &&
                std::chrono::steady_clock::duration(teraz - poczatek) > std::chrono::seconds(sekundy_)) {
                std::printf("%-40s > %d s (przerwano)\n", nazwa_.load(), sekundy_);
                std::printf("szczyt pamięci %.0f MB\n", SzczytMB());
                std::fflush(stdout);
                std::_Exit(3);
            }
        }
    }
    const int sekundy_;
    std::atomic<bool> koniec_{false};
    std::atomic<const char*> nazwa_{""};
    std::atomic<long long> poczatek_{0};
    std::thread watek_;
};

// Runs one step and the events it leaves, then prints its wall time and
// the longest busy stretch so far.
double Najdluzszy = 0;

template <typename F>
void Krok(Straznik& straznik, NajdluzszyPrzestoj& przestoj, const char* nazwa, F&& co) {
    straznik.krok(nazwa);
    przestoj.start();
    QElapsedTimer zegar;
    zegar.start();
    co();
    QApplication::processEvents();
    QTest::qWait(20);
    const double ms = przestoj.ms();
    Najdluzszy = std::max(Najdluzszy, ms);
    std::printf("%-40s %9.1f ms, najdłuższy przestój %9.1f ms\n", nazwa,
                static_cast<double>(zegar.nsecsElapsed()) / 1e6 - 20, ms);
    std::fflush(stdout);
}

bool Czekaj(QSignalSpy& sygnal) { return !sygnal.isEmpty() || sygnal.wait(600000); }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4 || (std::strcmp(argv[1], "lista") != 0 && std::strcmp(argv[1], "rozpocznij") != 0)) {
        std::fprintf(stderr, "użycie: %s lista|rozpocznij ILOSC ZNAKI [LIMIT]\n", argv[0]);
        return 2;
    }
    const bool lista = std::strcmp(argv[1], "lista") == 0;
    const int ilosc = std::atoi(argv[2]);
    const int znaki = std::atoi(argv[3]);
    const int limit = argc > 4 ? std::atoi(argv[4]) : 120;

    QApplication aplikacja(argc, argv);
    UstawAplikacje(aplikacja);
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("dlugie.tst"));
    if (!ZapiszZestaw(plik, ilosc, znaki, {})) return 1;
    std::printf("%d pytań po %d znaków, %.1f MB (utf-8)\n", ilosc, znaki,
                static_cast<double>(QFile(plik).size()) / (1024.0 * 1024.0));

    Straznik straznik(limit);
    NajdluzszyPrzestoj przestoj;
    OknoSprawdzania okno;
    okno.resize(900, 720);
    okno.show();
    QApplication::processEvents();
    auto* pytania = okno.findChild<QTreeView*>(QStringLiteral("pytania"));
    auto* ostrzezenia = okno.findChild<QTreeWidget*>(QStringLiteral("ostrzezenia"));

    Krok(straznik, przestoj, "sprawdzenie na ekranie", [&] {
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        okno.sprawdz(plik);
        if (!Czekaj(pokazano)) std::_Exit(1);
        pytania->viewport()->repaint();
    });
    Krok(straznik, przestoj, "ostrzeżenie o ostatnim pytaniu wybrane", [&] {
        for (int i = 0; i < ostrzezenia->topLevelItemCount(); ++i) {
            if (ostrzezenia->topLevelItem(i)->text(2) != QString::number(ilosc)) continue;
            ostrzezenia->setCurrentItem(ostrzezenia->topLevelItem(i));
            break;
        }
        pytania->viewport()->repaint();
    });
    if (pytania->currentIndex().row() != ilosc - 1) {
        std::fprintf(stderr, "nie przeskoczono do ostatniego pytania\n");
        return 1;
    }
    Krok(straznik, przestoj, "kliknięcie w ostatnie pytanie", [&] {
        const QRect r = pytania->visualRect(pytania->currentIndex());
        QTest::mouseClick(pytania->viewport(), Qt::LeftButton, {}, r.center());
        pytania->viewport()->repaint();
    });
    if (lista) {
        Krok(straznik, przestoj, "Home w liście pytań", [&] {
            QTest::keyClick(pytania, Qt::Key_Home);
            pytania->viewport()->repaint();
        });
        Krok(straznik, przestoj, "End w liście pytań", [&] {
            QTest::keyClick(pytania, Qt::Key_End);
            pytania->viewport()->repaint();
        });
    } else {
        Krok(straznik, przestoj, "zapis pliku i nowe sprawdzenie", [&] {
            QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
            // Saved as an editor does, by another program: a new file
            // renamed over the old one.
            std::atomic<bool> zapisany{false};
            std::thread zapis([&] {
                const QString nowy = plik + QStringLiteral(".nowy");
                ZapiszZestaw(nowy, ilosc, znaki, QByteArrayLiteral(" Poprawione."));
                std::rename(nowy.toLocal8Bit().constData(), plik.toLocal8Bit().constData());
                zapisany = true;
            });
            while (!zapisany) QTest::qWait(5);
            zapis.join();
            if (!Czekaj(pokazano)) std::_Exit(1);
            pytania->viewport()->repaint();
        });
        // For comparison: the load that the main window makes of the file.
        Krok(straznik, przestoj, "samo wczytanie pliku (WczytajZestaw)", [&] {
            if (!WczytajZestaw(std::filesystem::path(plik.toStdU16String())).udane()) std::_Exit(1);
        });
        Krok(straznik, przestoj, "Rozpocznij test", [&] {
            QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("rozpocznij")), Qt::LeftButton);
            if (Test* test = okno.oknoTestu()) test->repaint();
            okno.repaint();
        });
        if (!okno.oknoTestu() || okno.oknoTestu()->iloscPytan() != ilosc) {
            std::fprintf(stderr, "test nie rozpoczęty\n");
            return 1;
        }
    }
    std::printf("najdłuższy przestój ze wszystkich kroków %.1f ms, szczyt pamięci %.0f MB\n", Najdluzszy, SzczytMB());
    return 0;
}
