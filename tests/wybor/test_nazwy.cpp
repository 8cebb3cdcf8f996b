/*
 * Covers file and folder names as they really occur: bytes that are not valid UTF-8, line breaks,
 * names and paths too long for the system, and symbolic link loops. It also covers volumes that
 * appear and disappear and a load that runs out of memory. Names must travel from the file system
 * to the chooser's lists and back to the very same bytes, and every failure must end in a message
 * box that names the file and the reason. Most cases build fOpen or Test directly, with their own
 * volume list and start folder, instead of going through the main window. Cases that depend on
 * POSIX behaviour are skipped on Windows.
 */
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <new>

#include "ListaDyskow.h"
#include "ListaFolderow.h"
#include "ListaPlikow.h"
#include "NazwySystemu.h"
#include "OknoModalne.h"
#include "Pliki.h"
#include "PolaczSciezke.h"
#include "Test.h"
#include "Uzytkownik.h"
#include "fOpen.h"

using namespace kwizor;

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// Names a classroom's files really have (unpacked from an old machine's ZIP,
// made by a script), folders the user cannot enter, volumes that come and go,
// and loads that fail for want of memory or of a short enough path.
class TestNazwy : public QObject {
    Q_OBJECT

private slots:
    void nazwaWracaDoSwoichBajtow_data();
    void nazwaWracaDoSwoichBajtow();
    void nazwyNieUtf8SaNaListachIOtwieraja();
    void folderProgramuNieDoUzyciaToKorzen();
    void dyskiCzytaneZaKazdymRazem();
    void folderZaDlugiMowiDlaczego();
    void komunikatPokazujeNazwePlikuIPowod();
    void brakPamieciToNieudaneWczytanie();
};

void TestNazwy::nazwaWracaDoSwoichBajtow_data() {
    QTest::addColumn<QByteArray>("bajty");
    QTest::addColumn<QString>("widoczna");
    // Valid UTF-8 is shown as it is.
    QTest::newRow("utf8") << QByteArray("zając.tst") << QStringLiteral("zając.tst");
    // Each row shows how an invalid name is displayed. Each byte of an invalid sequence becomes
    // one U+FFFD, so the two-byte row shows two and the three-byte row three, while a valid
    // four-byte sequence shows as its character.
    QTest::newRow("iso_8859_2") << QByteArray(
                                       "zaj\xb1"
                                       "c.tst")
                                << QStringLiteral("zaj\uFFFDc.tst");
    QTest::newRow("cp852") << QByteArray(
                                  "\xa5"
                                  "ania")
                           << QStringLiteral("\uFFFDania");
    QTest::newRow("ucieta_sekwencja") << QByteArray("a\xc5") << QStringLiteral("a\uFFFD");
    QTest::newRow("forma_za_dluga") << QByteArray("\xc0\xaf") << QStringLiteral("\uFFFD\uFFFD");
    QTest::newRow("surogat_zakodowany") << QByteArray("\xed\xb2\x80") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("poza_bmp") << QByteArray("\xf0\x9f\x98\x80.tst") << QStringLiteral("\U0001F600.tst");
    // A newline in a name is shown as U+21B5, so one entry stays on one line.
    QTest::newRow("nowy_wiersz") << QByteArray("a\nb.tst") << QStringLiteral("a\u21B5b.tst");
}

void TestNazwy::nazwaWracaDoSwoichBajtow() {
#ifdef Q_OS_WIN
    QSKIP("names are UTF-16 on Windows");
#else
    QFETCH(QByteArray, bajty);
    QFETCH(QString, widoczna);
    const QString nazwa = kwizor::NazwaZSystemu(fs::path(bajty.toStdString()));
    // The round trip must give back the exact original bytes, even when the display text has
    // replaced them with U+FFFD.
    QCOMPARE(QByteArray::fromStdString(kwizor::SciezkaSystemu(nazwa).native()), bajty);
    QCOMPARE(kwizor::NazwaDoPokazania(nazwa), widoczna);
#endif
}

void TestNazwy::nazwyNieUtf8SaNaListachIOtwieraja() {
#ifdef Q_OS_WIN
    QSKIP("names are UTF-16 on Windows");
#else
    QTemporaryDir tmp;
    const fs::path katalog = tmp.path().toStdString();
    // Makes, from unshown test data, two files with such names in the temporary folder, plus a
    // folder whose name is not UTF-8. It returns that folder, which holds one set.
    const fs::path folderStare = UtworzNazwyNieUtf8(katalog);

    // Only "/" is offered as a volume. The start folder is given as a converted name, not a
    // display string.
    fOpen wybor([] { return QStringList{"/"}; }, kwizor::NazwaZSystemu(folderStare));
    QCOMPARE(wybor.File1->liczbaPlikow(), 1);
    QCOMPARE(wybor.File1->item(0)->text(), QStringLiteral("w\uFFFDrodku.tst"));
    // OK is enabled as soon as the file list has a file.
    QVERIFY(wybor.Command1->isEnabled());

    // Moves to the parent, which holds the two odd files and the odd folder.
    wybor.Dir1->ustawSciezke(tmp.path());
    QStringList widoczne;
    for (int i = 0; i < wybor.File1->count(); ++i) widoczne << wybor.File1->item(i)->text();
    QCOMPARE(widoczne, (QStringList{QStringLiteral("dwa\u21B5wiersze.tst"), QStringLiteral("zaj\uFFFDc.tst")}));
    const QList<QTreeWidgetItem*> stare =
        wybor.Dir1->findItems(QStringLiteral("stare\uFFFD"), Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(stare.size(), 1);

    // Each entry opens the very file it names.
    for (int i = 0; i < wybor.File1->count(); ++i) {
        wybor.File1->zaznacz(i);
        Test okno;
        // Joins the list's folder and file names and loads from them, so a file only loads if both
        // names lead back to the right bytes.
        QVERIFY(okno.wczytajIRozpocznij(PolaczSciezke(wybor.File1->sciezka(), wybor.File1->nazwaPliku())));
        QCOMPARE(okno.iloscPytan(), 3);
    }

    // And a folder so named opens by a double click.
    wybor.show();
    QVERIFY(QTest::qWaitForWindowActive(&wybor));
    KliknijWpis(wybor.Dir1, wybor.Dir1->indexFromItem(stare.first()), true);
    // Compared as raw bytes, since the display text of the two names could match even when the
    // bytes differ.
    QCOMPARE(QByteArray::fromStdString(kwizor::SciezkaSystemu(wybor.Dir1->sciezka()).native()),
             QByteArray::fromStdString((katalog / "stare\xb3").native()));
    QCOMPARE(wybor.File1->liczbaPlikow(), 1);
#endif
}

void TestNazwy::folderProgramuNieDoUzyciaToKorzen() {
    // An empty name is what Qt gives for a program folder it cannot decode.
    for (const QString& folder : {QString(), QDir::rootPath() + QStringLiteral("nie/ma/takiego/folderu")}) {
        // Covers both an empty start folder and one that does not exist. Either way the chooser
        // falls back to the root on both the drive box and the folder list.
        fOpen wybor([] { return QStringList{QDir::rootPath()}; }, folder);
        QCOMPARE(wybor.Dir1->sciezka(), QDir::rootPath());
        QCOMPARE(wybor.Drive1->sciezkaDysku(), QDir::rootPath());
        // OK may be enabled only when the root actually lists a set.
        QCOMPARE(wybor.Command1->isEnabled(), wybor.File1->liczbaPlikow() > 0);
    }
}

void TestNazwy::dyskiCzytaneZaKazdymRazem() {
    QTemporaryDir tmp;
    QVERIFY(Utworz(tmp.path() + "/Zestawy/"));
    const QString a = tmp.path() + "/PENDRIVE_A", b = tmp.path() + "/PENDRIVE_B";
    // Shared with the lambda, so the test can change the volumes after the chooser has been built.
    // The chooser only sees a change when it calls the function again.
    auto woluminy = std::make_shared<QStringList>(QStringList{QDir::rootPath()});
    fOpen wybor([woluminy] { return *woluminy; }, tmp.path() + "/Zestawy");
    // Not offered yet, because the list was read when the chooser was built.
    QCOMPARE(wybor.Drive1->findData(a), -1);

    *woluminy << a;  // plugged in while the chooser is hidden
    wybor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wybor));
    // Showing the chooser reads the volumes again.
    QVERIFY(wybor.Drive1->findData(a) >= 0);

    // One taken out and another plugged in while the chooser is shown.
    woluminy->removeAll(a);
    *woluminy << b;
    // Opening the drop-down reads them yet again, dropping a volume that was taken out and adding
    // one that was plugged in.
    wybor.Drive1->showPopup();
    QCOMPARE(wybor.Drive1->findData(a), -1);
    QVERIFY(wybor.Drive1->findData(b) >= 0);
    wybor.Drive1->hidePopup();
    // The folder shown stays shown.
    QCOMPARE(wybor.Dir1->sciezka(), tmp.path() + "/Zestawy");
}

void TestNazwy::folderZaDlugiMowiDlaczego() {
#ifdef Q_OS_WIN
    QSKIP("built from descriptors, as only POSIX allows");
#else
    // Deeper than the system's path limit, made level by level from a
    // descriptor, as an archive unpacked in place can be.
    QTemporaryDir tmp;
    // Each level is 200 characters, so it adds 201 to the path, counting its separator.
    const std::string poziom(200, 'k');
    // Every level is made and opened relative to the previous one's descriptor, so the full path,
    // which grows past the limit, is never handed to the system.
    int fd = ::open(QFile::encodeName(tmp.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    QString sciezka = tmp.path();
    QString ostatniaDoWejscia;
    while (sciezka.size() < 4300) {
        QVERIFY(::mkdirat(fd, poziom.c_str(), 0700) == 0);
        const int nastepny = ::openat(fd, poziom.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = nastepny;
        QVERIFY(fd >= 0);
        // Keeps the deepest level from which two more levels still stay under 4000 characters.
        // Traced for a 20-character temporary path: levels end at 20 + 201k, and the test is true
        // up to k = 17, so this is the level ending at 3638.
        if (sciezka.size() + 1 + 2 * 201 < 4000) ostatniaDoWejscia = sciezka + '/' + QString::fromStdString(poziom);
        sciezka += '/' + QString::fromStdString(poziom);
    }
    ::close(fd);

    // Starts at the top of the tree, so the deep path is reached only through ustawSciezke below.
    fOpen wybor([] { return QStringList{"/"}; }, tmp.path());
    wybor.show();
    QVERIFY(QTest::qWaitForWindowActive(&wybor));
    // One level below the last that can be entered: its child's path is too long.
    QString zaDlugi;
    // The last path in steps of 201 that stays under 4096. For the worked path it goes from 3638
    // to 3839 and then 4040, while the next step, 4241, would be too long. The loop above built
    // levels to 4300 or more, so that child exists on disk.
    for (QString s = ostatniaDoWejscia; s.size() < 4096; s += '/' + QString::fromStdString(poziom)) zaDlugi = s;
    QVERIFY(wybor.Dir1->ustawSciezke(zaDlugi));
    QTreeWidgetItem* dziecko = wybor.Dir1->currentItem()->child(0);
    QVERIFY(dziecko);

    QString tekst;
    OknoModalne<QMessageBox> komunikat(
        [&](QMessageBox* m) {
            tekst = m->text().remove(QChar(0x200B));  // where a long name may wrap
            m->accept();
        },
        "brakDostepuDoFolderu");
    KliknijWpis(wybor.Dir1, wybor.Dir1->indexFromItem(dziecko), true);
    // QTRY_VERIFY waits and retries, because the message may appear only after the double click
    // has been processed.
    QTRY_VERIFY(komunikat.wykonane());
    QVERIFY2(tekst.contains(QStringLiteral("ścieżka jest za długa")), qPrintable(tekst));
    // The message names the folder that could not be entered.
    QVERIFY2(tekst.contains(QString::fromStdString(poziom)), qPrintable(tekst));
    // The list stays on the folder it was showing.
    QCOMPARE(wybor.Dir1->sciezka(), zaDlugi);
#endif
}

void TestNazwy::komunikatPokazujeNazwePlikuIPowod() {
#ifdef Q_OS_WIN
    QSKIP("POSIX limits and links");
#else
    QTemporaryDir tmp;
    // Two folders of 150 characters each make the full path long, so the message has to shorten
    // it.
    const QString folder = tmp.path() + '/' + QString(150, 'f') + '/' + QString(150, 'g');
    QVERIFY(Utworz(folder + '/'));
    const QString petla = folder + "/pętla.tst";
    // Two links point at each other, so resolving either one never ends.
    fs::create_symlink(fs::path((petla + "2").toStdString()), fs::path(petla.toStdString()));
    fs::create_symlink(fs::path(petla.toStdString()), fs::path((petla + "2").toStdString()));

    struct Przypadek {
        QString sciezka, nazwa, powod;
    };
    // 300 characters plus ".tst" is longer than the usual 255-byte limit for one name, so the
    // system refuses it.
    const QString dlugaNazwa = QString(300, 'n') + ".tst";
    for (const Przypadek& p : {Przypadek{petla, "pętla.tst", "dowiązania symboliczne tworzą pętlę"},
                               Przypadek{folder + '/' + dlugaNazwa, dlugaNazwa, "ścieżka jest za długa"}}) {
        Test okno;
        QString tekst;
        OknoModalne<QMessageBox> komunikat(
            [&](QMessageBox* m) {
                tekst = m->text().remove(QChar(0x200B));  // where a long name may wrap
                m->accept();
            },
            "bladWczytania");
        // A failed load returns false and shows a message box, instead of throwing.
        QVERIFY(!okno.wczytajIRozpocznij(p.sciezka));
        QVERIFY(komunikat.wykonane());
        QVERIFY2(tekst.contains(p.powod), qPrintable(tekst));
        // Whatever else is shortened, the file name itself is kept whole up to the closing quote.
        QVERIFY2(tekst.contains(p.nazwa + QStringLiteral("”")), qPrintable(tekst));
        // The path in the message is shortened with an ellipsis.
        QVERIFY2(tekst.contains(QStringLiteral("…")), qPrintable(tekst));
    }
#endif
}

void TestNazwy::brakPamieciToNieudaneWczytanie() {
    QTemporaryDir tmp;
    QVERIFY(Utworz(tmp.path() + "/dobry.tst", ZestawTrzechPytan("A")));
    Test okno;
    QVERIFY(okno.wczytajIRozpocznij(tmp.path() + "/dobry.tst"));
    const QString pytanie = okno.findChild<QLabel*>("Pytanko")->text();

    // Replaces the loader with one that always throws bad_alloc, so an out-of-memory failure can
    // be staged without using up memory.
    okno.ustawWczytywanie([](const fs::path&) -> kwizor::WynikWczytania { throw std::bad_alloc(); });
    QString tekst;
    OknoModalne<QMessageBox> komunikat(
        [&](QMessageBox* m) {
            tekst = m->text();
            m->accept();
        },
        "bladWczytania");
    QVERIFY(!okno.wczytajIRozpocznij(tmp.path() + "/ogromny.tst"));
    QVERIFY(komunikat.wykonane());
    QVERIFY2(tekst.contains(QStringLiteral("za mało pamięci, żeby wczytać ten zestaw")), qPrintable(tekst));
    QCOMPARE(okno.findChild<QLabel*>("Pytanko")->text(), pytanie);
    // The set loaded earlier, with three questions, stays loaded and stays on screen.
    QCOMPARE(okno.iloscPytan(), 3);
}

QTEST_MAIN(TestNazwy)
#include "test_nazwy.moc"
