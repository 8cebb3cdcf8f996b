#include <QtGlobal>

#include "Sceny.h"

#ifdef Q_OS_WIN

void ZrzutyNazw(Zrzuty&) {}

#else

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ListaFolderow.h"
#include "NazwySystemu.h"
#include "OknoModalne.h"
#include "Pliki.h"
#include "Test.h"
#include "Uzytkownik.h"
#include "Zrzuty.h"
#include "fOpen.h"

using namespace kwizor;

namespace fs = std::filesystem;

namespace {

// Removes what lies in `katalog` by its bytes: Qt's own removal reads names
// as UTF-8 and misses the others.
void UsunZawartosc(const fs::path& katalog) {
    std::error_code blad;
    for (const auto& wpis : fs::directory_iterator(katalog, blad)) fs::remove_all(wpis.path(), blad);
}

// A chain of folders named `poziom` one inside the other in `katalog`,
// removed from the bottom up, each named from its parent's descriptor: the
// whole path is too long to name.
struct Lancuch {
    QString katalog;
    std::string poziom;

    ~Lancuch() {
        const int fd = ::open(QFile::encodeName(katalog).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return;
        usun(fd);
        ::close(fd);
    }
    void usun(int fd) const {
        const int nizej = ::openat(fd, poziom.c_str(), O_RDONLY | O_DIRECTORY);
        if (nizej >= 0) {
            usun(nizej);
            ::close(nizej);
        }
        ::unlinkat(fd, poziom.c_str(), AT_REMOVEDIR);
    }
};

// What a box named `nazwaOkna` looks like when `dzialanie` brings it up.
template <class Dzialanie>
void ZrzutKomunikatu(Zrzuty& zrzuty, const QString& nazwaOkna, const QString& nazwa, Dzialanie dzialanie) {
    const OknoModalne<QMessageBox> komunikat(
        [&](QMessageBox* m) {
            zrzuty.zapisz(*m, nazwa);
            m->accept();
        },
        nazwaOkna);
    dzialanie();
    if (!QTest::qWaitFor([&] { return komunikat.wykonane(); }))
        zrzuty.blad(nazwa + QStringLiteral(": brak komunikatu"));
}

// A classroom's files unpacked from an old machine's ZIP: names in ISO 8859-2
// and with a new line in them.
void NazwyNieUtf8(Zrzuty& zrzuty) {
    QTemporaryDir tmp;
    const fs::path katalog = tmp.path().toStdString();
    const fs::path stare = UtworzNazwyNieUtf8(katalog);

    fOpen wybor([] { return QStringList{QStringLiteral("/")}; }, kwizor::NazwaZSystemu(stare));
    wybor.Dir1->ustawSciezke(tmp.path());
    wybor.show();
    if (QTest::qWaitForWindowActive(&wybor)) zrzuty.zapisz(wybor, QStringLiteral("fOpen-nazwy-nie-utf8"));
    UsunZawartosc(katalog);
}

// A folder deeper than the system's path limit, made level by level from a
// descriptor as an archive unpacked in place can be, entered from the chooser.
void FolderZaDlugi(Zrzuty& zrzuty) {
    QTemporaryDir tmp;
    const Lancuch lancuch{tmp.path(), std::string(200, 'k')};
    const QString poziom = QString::fromStdString(lancuch.poziom);
    int fd = ::open(QFile::encodeName(tmp.path()).constData(), O_RDONLY | O_DIRECTORY);
    QString sciezka = tmp.path();
    QString zaDlugi;
    while (fd >= 0 && sciezka.size() < 4300) {
        if (::mkdirat(fd, lancuch.poziom.c_str(), 0700) != 0) break;
        const int nastepny = ::openat(fd, lancuch.poziom.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = nastepny;
        // The deepest folder whose child's path is too long to enter.
        if (sciezka.size() + 1 + poziom.size() + 1 < 4096) zaDlugi = sciezka + '/' + poziom;
        sciezka += '/' + poziom;
    }
    if (fd >= 0) ::close(fd);

    fOpen wybor([] { return QStringList{QStringLiteral("/")}; }, tmp.path());
    wybor.show();
    if (!QTest::qWaitForWindowActive(&wybor) || !wybor.Dir1->ustawSciezke(zaDlugi) ||
        !wybor.Dir1->currentItem()->child(0))
        return zrzuty.blad(QStringLiteral("folder za długi: nie ma go na liście"));
    QTreeWidgetItem* dziecko = wybor.Dir1->currentItem()->child(0);
    ZrzutKomunikatu(zrzuty, QStringLiteral("brakDostepuDoFolderu"), QStringLiteral("brakDostepuDoFolderu-za-dlugi"),
                    [&] { KliknijWpis(wybor.Dir1, wybor.Dir1->indexFromItem(dziecko), true); });
}

// Files the quiz window cannot load: symbolic links in a loop, and a name
// longer than the system takes, both deep in long folders' names.
void PlikiPozaZasiegiem(Zrzuty& zrzuty) {
    QTemporaryDir tmp;
    const QString folder = tmp.path() + '/' + QString(150, 'f') + '/' + QString(150, 'g');
    if (!Utworz(folder + '/')) return zrzuty.blad(folder + QStringLiteral(": nie utworzono"));
    const QString petla = folder + QStringLiteral("/pętla.tst");
    std::error_code blad;
    fs::create_symlink(fs::path((petla + '2').toStdString()), fs::path(petla.toStdString()), blad);
    fs::create_symlink(fs::path(petla.toStdString()), fs::path((petla + '2').toStdString()), blad);

    Test okno;
    okno.show();
    if (!QTest::qWaitForWindowActive(&okno)) return zrzuty.blad(QStringLiteral("okno testu niewidoczne"));
    ZrzutKomunikatu(zrzuty, QStringLiteral("bladWczytania"), QStringLiteral("bladWczytania-petla"),
                    [&] { okno.wczytajIRozpocznij(petla); });
    ZrzutKomunikatu(zrzuty, QStringLiteral("bladWczytania"), QStringLiteral("bladWczytania-za-dluga-nazwa"),
                    [&] { okno.wczytajIRozpocznij(folder + '/' + QString(300, 'n') + QStringLiteral(".tst")); });
}

}  // namespace

void ZrzutyNazw(Zrzuty& zrzuty) {
    NazwyNieUtf8(zrzuty);
    FolderZaDlugi(zrzuty);
    PlikiPozaZasiegiem(zrzuty);
}

#endif
