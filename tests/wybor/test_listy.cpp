/*
 * Checks the parts the chooser is built from, each on its own without the dialog. These are the
 * path join, finding the volume of a path, the system's volume list, the file list with its
 * pattern, order and tooltips, name sorting, and the folder tree. File-list tests make their own
 * QTemporaryDir. Folder-tree tests use the tree under T, which init rebuilds before every test
 * function, file-list ones included. Folder-tree checks read the tree as indented text through
 * Drzewo, or find an item with Folder.
 */
#include <QCollator>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <numeric>
#include <optional>

#include "BezOdczytu.h"
#include "ListaFolderow.h"
#include "ListaPlikow.h"
#include "NazwySystemu.h"
#include "Pliki.h"
#include "PorzadekNazw.h"
#include "PolaczSciezke.h"
#include "Uzytkownik.h"
#include "Woluminy.h"

using namespace kwizor;

// The chooser's three lists and the path join, each on its own.
class TestListy : public QObject {
    Q_OBJECT

private slots:
    void polaczSciezke_data();
    void polaczSciezke();
    void woluminZawierajacy_data();
    void woluminZawierajacy();
    void woluminySystemuToDyskiCzlowieka();

    void listaPlikowPokazujeZestawyWPorzadkuCzlowieka();
    void listaPlikowNieczytelnegoFolderuJestPusta();
    void listaPlikowWedlugWzorca_data();
    void listaPlikowWedlugWzorca();
    void listaPlikowPodpowiadaCalaSciezke();
    void porzadekDuzegoFolderu();

    void init();
    void listaFolderowPokazujeLancuchIPodfoldery();
    void listaFolderowKonczySieUkosnikiemTylkoWKorzeniu();
    void listaFolderowOtwieraFolder_data();
    void listaFolderowOtwieraFolder();
    void listaFolderowOdrzucaNiedostepnaSciezke_data();
    void listaFolderowOdrzucaNiedostepnaSciezke();
    void listaFolderowPoZniknieciuFolderuIdzieWyzej_data();
    void listaFolderowPoZniknieciuFolderuIdzieWyzej();

private:
    // Renewed by init, so each test starts with an unchanged tree.
    std::unique_ptr<QTemporaryDir> tmp_;
    QString T;  // root of the fixture tree
};

namespace {

// The folder list as one line per item: indent by depth, then the text.
QStringList Drzewo(const QTreeWidget& lista) {
    // The iterator visits items depth-first in display order; one space per ancestor, so klasa 1
    // under Zestawy under the root gives "  klasa 1".
    QStringList wiersze;
    // The iterator's constructor takes a non-const tree; it is only read.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&lista)); *it; ++it) {
        int glebokosc = 0;
        for (auto* p = (*it)->parent(); p; p = p->parent()) ++glebokosc;
        wiersze << QString(glebokosc, ' ') + (*it)->text(0);
    }
    return wiersze;
}

QTreeWidgetItem* Folder(const QTreeWidget& lista, const QString& tekst) {
    const auto znalezione = lista.findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
    // The first exact match at any depth, or nullptr so callers can check that an item has gone.
    return znalezione.isEmpty() ? nullptr : znalezione.first();
}

QStringList Nazwy(const QListWidget& lista) {
    QStringList nazwy;
    for (int i = 0; i < lista.count(); ++i) nazwy << lista.item(i)->text();
    return nazwy;
}

}  // namespace

void TestListy::polaczSciezke_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("sciezka");
    // A root already ends in a separator, so none is added: "/" + "a.tst" gives "/a.tst".
    QTest::newRow("korzen") << "/"
                            << "a.tst"
                            << "/a.tst";
    QTest::newRow("podfolder") << "/home/ania"
                               << "a.tst"
                               << "/home/ania/a.tst";
    QTest::newRow("korzen_dysku") << "C:/"
                                  << "a.tst"
                                  << "C:/a.tst";
    QTest::newRow("korzen_woluminu") << "/media/ania/PENDRIVE"
                                     << "b.tst"
                                     << "/media/ania/PENDRIVE/b.tst";
    QTest::newRow("polskie_nazwy_ze_spacjami") << "/home/ania/Zestawy pytań"
                                               << "Żółw 2.tst"
                                               << "/home/ania/Zestawy pytań/Żółw 2.tst";
#ifdef Q_OS_WIN
    QTest::newRow("korzen_natywny") << "C:\\"
                                    << "a.tst"
                                    << "C:\\a.tst";
    QTest::newRow("podfolder_natywny") << "C:\\Zestawy"
                                       << "a.tst"
                                       << "C:\\Zestawy\\a.tst";
#else
    // Outside Windows a backslash is an ordinary name character, so a separator still follows it.
    QTest::newRow("ukosnik_wsteczny_w_nazwie") << "/tmp/a\\"
                                               << "b.tst"
                                               << "/tmp/a\\/b.tst";
#endif
}

void TestListy::polaczSciezke() {
    QFETCH(QString, folder);
    QFETCH(QString, plik);
    QFETCH(QString, sciezka);
    QCOMPARE(PolaczSciezke(folder, plik), sciezka);
}

void TestListy::woluminZawierajacy_data() {
    QTest::addColumn<QStringList>("woluminy");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<QString>("wolumin");
    const QStringList trzy{"/", "/media/usb", "/media/usb2"};
    // Any path with no longer match falls back to the root.
    QTest::newRow("korzen") << trzy << "/home/ania"
                            << "/";
    QTest::newRow("sam_wolumin") << trzy << "/media/usb"
                                 << "/media/usb";
    QTest::newRow("w_woluminie") << trzy << "/media/usb/Zestawy/a"
                                 << "/media/usb";
    // "/media/usb2/x" matches "/" and "/media/usb2", but not "/media/usb" as the next character is
    // '2'; the longest match wins.
    QTest::newRow("najdluzszy") << trzy << "/media/usb2/x"
                                << "/media/usb2";
    // A match must end at a folder boundary, so "/media/usbx" is not inside "/media/usb".
    QTest::newRow("przedrostek_nazwy_to_nie_folder") << trzy << "/media/usbx"
                                                     << "/";
#ifdef Q_OS_WIN
    QTest::newRow("natywne_ukosniki") << QStringList{"C:/", "D:/"} << "D:\\Zestawy"
                                      << "D:/";
    QTest::newRow("wielkosc_liter") << QStringList{"C:/", "D:/"} << "d:/Zestawy"
                                    << "D:/";
#endif
    // With no volume containing the path, the result is an empty string.
    QTest::newRow("na_zadnym") << QStringList{"/media/usb"} << "/home"
                               << "";
    QTest::newRow("brak_woluminow") << QStringList{} << "/home"
                                    << "";
}

void TestListy::woluminZawierajacy() {
    QFETCH(QStringList, woluminy);
    QFETCH(QString, sciezka);
    QFETCH(QString, wolumin);
    QCOMPARE(WoluminZawierajacy(woluminy, sciezka), wolumin);
}

// Whatever this machine has mounted, the list starts at the root and holds
// only folders a person can open, never the system's own pseudo file systems.
void TestListy::woluminySystemuToDyskiCzlowieka() {
    const QStringList woluminy = WoluminySystemu();
    QVERIFY(!woluminy.isEmpty());
#ifndef Q_OS_WIN
    // The list starts at the root on systems with a single tree.
    QCOMPARE(woluminy.first(), QDir::rootPath());
    for (const QString& w : woluminy) {
        for (const char* pomocniczy : {"/proc", "/sys", "/dev", "/snap"})
            QVERIFY2(!w.startsWith(QLatin1String(pomocniczy)), qPrintable(w));
        // The root is exempt; every other entry must lie on a file system that
        // SystemPlikowPomocniczy does not flag.
        QVERIFY2(w == QDir::rootPath() || !SystemPlikowPomocniczy(QStorageInfo(w).fileSystemType()), qPrintable(w));
    }
#endif
    // Each volume appears exactly once.
    for (const QString& w : woluminy) QCOMPARE(woluminy.count(w), 1);
}

void TestListy::listaPlikowPokazujeZestawyWPorzadkuCzlowieka() {
    QTemporaryDir tmp;
    // d ends in '/', so the names are simply appended.
    const QString d = tmp.path() + '/';
    // The hidden file, the .txt, the .bak, the bare "tst", the folder named folder.tst and the
    // broken link zerwany.tst must all stay out.
    for (const char* nazwa : {"zestaw 10.tst", "zestaw 2.tst", "Ala.TST", "ćwiczenia.tst", "Zadania.Tst", "ząb.tst",
                              "żaba.tst", "Źródła.tst", ".ukryty.tst", "notatki.txt", "zestaw.tst.bak", "tst"})
        QVERIFY(Utworz(d + QString::fromUtf8(nazwa), "x"));
    QVERIFY(Utworz(d + "folder.tst/"));
    // Polish order ignoring case: c < ć, ząb < zestaw, 2 < 10 by number, Ź before Ż. skrót.tst is
    // a link to Ala.TST and counts as a file.
    QStringList oczekiwane{"Ala.TST",      "ćwiczenia.tst", "skrót.tst",  "Zadania.Tst", "ząb.tst",
                           "zestaw 2.tst", "zestaw 10.tst", "Źródła.tst", "żaba.tst"};
#ifdef Q_OS_WIN
    // There QFile::link makes a shortcut, an ordinary file, not a link.
    oczekiwane.removeOne("skrót.tst");
#else
    QVERIFY(QFile::link(d + "Ala.TST", d + "skrót.tst"));
    QVERIFY(QFile::link(d + "nie ma.tst", d + "zerwany.tst"));
#endif

    ListaPlikow lista;
    lista.ustawWzorzec("*.tst");
    lista.ustawSciezke(tmp.path());

    QCOMPARE(Nazwy(lista), oczekiwane);
    QCOMPARE(lista.liczbaPlikow(), oczekiwane.size());
    QCOMPARE(lista.sciezka(), tmp.path());
    // Filling the list selects nothing by itself.
    QCOMPARE(lista.nazwaPliku(), QString());
    lista.zaznacz(static_cast<int>(oczekiwane.indexOf("zestaw 2.tst")));
    QCOMPARE(lista.nazwaPliku(), "zestaw 2.tst");
    // An index equal to the count is out of range, so the earlier choice stays.
    lista.zaznacz(static_cast<int>(oczekiwane.size()));
    QCOMPARE(lista.nazwaPliku(), "zestaw 2.tst");

    // Setting the same path again refills the list and clears the choice.
    lista.ustawSciezke(tmp.path());
    QCOMPARE(lista.nazwaPliku(), QString());
}

void TestListy::listaPlikowNieczytelnegoFolderuJestPusta() {
    QTemporaryDir tmp;
    QVERIFY(Utworz(tmp.path() + "/a.tst", "x"));
    ListaPlikow lista;
    lista.ustawWzorzec("*.tst");
    lista.ustawSciezke(tmp.path());
    lista.zaznacz(0);
    QCOMPARE(lista.nazwaPliku(), "a.tst");

    // A folder that does not exist gives an empty list and clears the file chosen before.
    lista.ustawSciezke(tmp.path() + "/nie ma");
    QCOMPARE(lista.liczbaPlikow(), 0);
    QCOMPARE(lista.nazwaPliku(), QString());
}

void TestListy::listaPlikowWedlugWzorca_data() {
    QTest::addColumn<QString>("wzorzec");
    QTest::addColumn<QStringList>("pliki");
    // The pattern ignores case (a.TST) and must match the whole name, so zestaw.tst.bak and "tst"
    // are left out.
    QTest::newRow("koncowka") << "*.tst" << QStringList{"a.TST", "b.tst", "x.tst", "zestaw 1.tst"};
    QTest::newRow("koncowka_wielkimi") << "*.TST" << QStringList{"a.TST", "b.tst", "x.tst", "zestaw 1.tst"};
    // '?' stands for one character, so c.txt matches too.
    QTest::newRow("znak_zapytania") << "*.t?t" << QStringList{"a.TST", "b.tst", "c.txt", "x.tst", "zestaw 1.tst"};
    QTest::newRow("poczatek") << "zestaw*" << QStringList{"zestaw 1.tst", "zestaw.tst.bak"};
    // A bracket class matches one of its characters: only names starting with a or b.
    QTest::newRow("nawias") << "[ab].*" << QStringList{"a.TST", "b.tst"};
    QTest::newRow("gwiazdka_w_srodku") << "*.t*t" << QStringList{"a.TST", "b.tst", "c.txt", "x.tst", "zestaw 1.tst"};
    // Results come in name order regardless of the pattern.
    QTest::newRow("wszystko") << "*" << QStringList{"a.TST", "b.tst",        "c.txt",         "tst",
                                                    "x.tst", "zestaw 1.tst", "zestaw.tst.bak"};
}

// The pattern picks files by their whole name, without regard to case, the
// usual "*.tst" as much as any other.
void TestListy::listaPlikowWedlugWzorca() {
    QFETCH(QString, wzorzec);
    QFETCH(QStringList, pliki);
    QTemporaryDir tmp;
    for (const char* nazwa : {"a.TST", "b.tst", "c.txt", "x.tst", "zestaw 1.tst", "zestaw.tst.bak", "tst"})
        QVERIFY(Utworz(tmp.path() + '/' + QString::fromUtf8(nazwa), "x"));
    ListaPlikow lista;
    lista.ustawWzorzec(wzorzec);
    lista.ustawSciezke(tmp.path());
    QCOMPARE(Nazwy(lista), pliki);
}

// Pointing at an entry shows the file's whole path.
void TestListy::listaPlikowPodpowiadaCalaSciezke() {
    QTemporaryDir tmp;
    for (const char* nazwa : {"a.tst", "zestaw ąę.tst"})
        QVERIFY(Utworz(tmp.path() + '/' + QString::fromUtf8(nazwa), "x"));
    ListaPlikow lista;
    lista.ustawWzorzec("*.tst");
    lista.ustawSciezke(tmp.path());
    // Shown and sized so visualRect gives real rectangles to point at.
    lista.resize(300, 200);
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    for (int i = 0; i < 2; ++i) {
        const QRect wpis = lista.visualRect(lista.model()->index(i, 0));
        // Sent to the viewport, as the system does when the pointer rests over an entry.
        QHelpEvent pytanie(QEvent::ToolTip, wpis.center(), lista.viewport()->mapToGlobal(wpis.center()));
        QApplication::sendEvent(lista.viewport(), &pytanie);
        // QTRY waits for the tooltip to appear; the path uses native separators.
        QTRY_COMPARE(QToolTip::text(), QDir::toNativeSeparators(tmp.path() + '/' + lista.item(i)->text()));
    }
    // Hidden so the tooltip does not carry over into later tests.
    QToolTip::hideText();
}

// A folder large enough to be sorted in parts on several cores comes out in
// the very order of comparing its names one pair at a time.
void TestListy::porzadekDuzegoFolderu() {
    QStringList nazwy;
    for (int i = 0; i < 20000; ++i) {
        // 7919 shares no factor with 20000 (which is 2^5 * 5^4), so n runs through every value
        // 0..19999 once, e.g. i = 3 gives 23757 % 20000 = 3757.
        const int n = (i * 7919) % 20000;  // not in order
        nazwy << QStringLiteral("sprawdzian %1 klasa %2.tst").arg(n).arg(n % 7 + 1);
        // One n in five also adds a name with Polish letters, so Ż-names and diacritics mix in.
        if (n % 5 == 0) nazwy << QStringLiteral("Żaba %1 ąę.tst").arg(n);
#ifndef Q_OS_WIN
        // Two names not in UTF-8 that show alike: the system's bytes decide.
        // (Windows' names are UTF-16: there are no such bytes.)
        if (n % 97 == 0) nazwy << QString(QChar(0xDC80 + n % 3)) + QString::number(n);
#endif
    }
    QStringList widoczne;
    for (const QString& n : nazwy) widoczne << kwizor::NazwaDoPokazania(n);

    // Reference order: Polish collation with numbers compared by value.
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setNumericMode(true);
    QList<qsizetype> wzor(nazwy.size());
    std::iota(wzor.begin(), wzor.end(), qsizetype{0});
    std::sort(wzor.begin(), wzor.end(), [&](qsizetype a, qsizetype b) {
        const int r = porzadek.compare(widoczne[a], widoczne[b]);
        // Names that compare equal when shown are ordered by their raw strings, so the expected
        // result is a single fixed order even with std::sort.
        return r != 0 ? r < 0 : nazwy[a] < nazwy[b];
    });
    QStringList oczekiwane;
    for (const qsizetype i : wzor) oczekiwane << nazwy[i];

    QStringList posortowane = nazwy;
    kwizor::UporzadkujNazwy(posortowane);
    QCOMPARE(posortowane, oczekiwane);
    QStringList razemZWidocznymi = nazwy;
    // This form takes the display names and must reorder them in step with the names, which the
    // loop below checks pair by pair.
    kwizor::UporzadkujNazwy(razemZWidocznymi, widoczne);
    QCOMPARE(razemZWidocznymi, oczekiwane);
    for (qsizetype i = 0; i < widoczne.size(); ++i)
        QCOMPARE(widoczne[i], kwizor::NazwaDoPokazania(razemZWidocznymi[i]));
}

void TestListy::init() {
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    T = tmp_->path();
    // Folders holding numbers, Ł and a hidden folder, under Zestawy/klasa 1; klasa 2 stays empty.
    for (const char* f : {"k 10/", "k 2/", "Łódź/", "Lublin/", "Zakopane/", ".ukryte/"})
        QVERIFY(Utworz(T + "/Zestawy/klasa 1/" + QString::fromUtf8(f)));
    QVERIFY(Utworz(T + "/Zestawy/klasa 1/plik.tst", "x"));
    QVERIFY(Utworz(T + "/Zestawy/klasa 2/"));
}

void TestListy::listaFolderowPokazujeLancuchIPodfoldery() {
    ListaFolderow lista;
    // The chain starts at T rather than at the system root; the path passed to the callable is
    // ignored.
    lista.ustawKorzen([this](const QString&) { return T; });
    QVERIFY(lista.ustawSciezke(T + "/Zestawy/klasa 1"));

    // Only the current folder's subfolders are listed: k 2 before k 10, Lublin before Łódź, with
    // .ukryte and plik.tst left out.
    QCOMPARE(Drzewo(lista), (QStringList{QDir::toNativeSeparators(T), " Zestawy", "  klasa 1", "   k 2", "   k 10",
                                         "   Lublin", "   Łódź", "   Zakopane"}));
    QCOMPARE(lista.currentItem()->text(0), "klasa 1");
    QCOMPARE(lista.sciezka(), T + "/Zestawy/klasa 1");
}

void TestListy::listaFolderowKonczySieUkosnikiemTylkoWKorzeniu() {
    ListaFolderow lista;
    // A trailing slash and ".." are both resolved to the same path with no slash at the end.
    QVERIFY(lista.ustawSciezke(T + "/Zestawy/"));
    QCOMPARE(lista.sciezka(), T + "/Zestawy");
    QVERIFY(lista.ustawSciezke(T + "/Zestawy/klasa 1/.."));
    QCOMPARE(lista.sciezka(), T + "/Zestawy");

    // Only the root keeps its trailing slash, and it forms a tree with a single item.
    QVERIFY(lista.ustawSciezke(QDir::rootPath()));
    QCOMPARE(lista.sciezka(), QDir::rootPath());
    QVERIFY(lista.sciezka().endsWith('/'));
    QCOMPARE(lista.topLevelItemCount(), 1);
    QCOMPARE(lista.currentItem(), lista.topLevelItem(0));
    QCOMPARE(lista.currentItem()->text(0), QDir::toNativeSeparators(QDir::rootPath()));
}

void TestListy::listaFolderowOtwieraFolder_data() {
    QTest::addColumn<bool>("dwuklik");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<int>("zmiany");  // `Change` runs only when the path changes
    QTest::newRow("dwuklik_w_podfolder") << true << "k 2"
                                         << "/Zestawy/klasa 1/k 2" << 1;
    QTest::newRow("enter_na_podfolderze") << false << "Łódź"
                                          << "/Zestawy/klasa 1/Łódź" << 1;
    QTest::newRow("dwuklik_w_folder_wyzej") << true << "Zestawy"
                                            << "/Zestawy" << 1;
    // An empty column stands for the tree's top item, whose text is the native form of T, so the
    // expected path is T itself.
    QTest::newRow("enter_na_korzeniu") << false << ""
                                       << "" << 1;
    // Reopening the folder already shown refreshes it but emits no Change.
    QTest::newRow("dwuklik_w_biezacy_odswieza") << true << "klasa 1"
                                                << "/Zestawy/klasa 1" << 0;
    QTest::newRow("enter_na_biezacym_odswieza") << false << "klasa 1"
                                                << "/Zestawy/klasa 1" << 0;
}

void TestListy::listaFolderowOtwieraFolder() {
    QFETCH(bool, dwuklik);
    QFETCH(QString, folder);
    QFETCH(QString, sciezka);
    QFETCH(int, zmiany);
    ListaFolderow lista;
    lista.ustawKorzen([this](const QString&) { return T; });
    lista.resize(300, 400);
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    QVERIFY(lista.ustawSciezke(T + "/Zestawy/klasa 1"));
    QSignalSpy zmiana(&lista, &ListaFolderow::Change);

    QTreeWidgetItem* cel = Folder(lista, folder.isEmpty() ? QDir::toNativeSeparators(T) : folder);
    QVERIFY(cel);
    if (dwuklik) {
        KliknijWpis(&lista, lista.indexFromItem(cel), true);
    } else {
        // Enter acts on the current item, so that item is made current first.
        lista.setCurrentItem(cel);
        QTest::keyClick(&lista, Qt::Key_Return);
    }

    QCOMPARE(zmiana.count(), zmiany);
    QCOMPARE(lista.sciezka(), T + sciezka);
    QCOMPARE(lista.currentItem()->text(0), folder.isEmpty() ? QDir::toNativeSeparators(T) : folder);
}

void TestListy::listaFolderowOdrzucaNiedostepnaSciezke_data() {
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<bool>("odbierzPrawa");
    // An absent path, a file, an empty string and a folder without read rights must all be
    // refused.
    QTest::newRow("nie_istnieje") << "/Zestawy/nie ma" << false;
    QTest::newRow("plik") << "/Zestawy/klasa 1/plik.tst" << false;
    QTest::newRow("pusta") << "" << false;
    QTest::newRow("bez_prawa_odczytu") << "/Zestawy/klasa 2" << true;
}

void TestListy::listaFolderowOdrzucaNiedostepnaSciezke() {
    QFETCH(QString, sciezka);
    QFETCH(bool, odbierzPrawa);
    // The empty row passes an empty string, not T.
    const QString cel = sciezka.isEmpty() ? QString() : T + sciezka;
    std::optional<BezOdczytu> bezOdczytu;
    if (odbierzPrawa) {
        // Kept in an optional so only the row that needs it holds the folder without read rights;
        // the row is skipped when that cannot be arranged.
        bezOdczytu.emplace(std::filesystem::path(cel.toStdU16String()));
        if (!bezOdczytu->udane()) QSKIP(bezOdczytu->powod().c_str());
    }

    ListaFolderow lista;
    QVERIFY(lista.ustawSciezke(T + "/Zestawy"));
    // A snapshot taken before, to show that a refusal leaves the tree untouched.
    const QStringList przed = Drzewo(lista);
    QSignalSpy zmiana(&lista, &ListaFolderow::Change);

    // A refused path returns false, emits no Change and keeps the path and the items.
    QVERIFY(!lista.ustawSciezke(cel));
    QCOMPARE(zmiana.count(), 0);
    QCOMPARE(lista.sciezka(), T + "/Zestawy");
    QCOMPARE(Drzewo(lista), przed);
}

void TestListy::listaFolderowPoZniknieciuFolderuIdzieWyzej_data() {
    QTest::addColumn<QString>("usun");
    QTest::addColumn<QString>("sciezka");
    QTest::addColumn<int>("zmiany");
    // Removing only k 2 keeps klasa 1 open (no Change); removing klasa 1 moves up to Zestawy;
    // removing Zestawy moves up to T.
    QTest::newRow("zniknal_podfolder") << "/Zestawy/klasa 1/k 2"
                                       << "/Zestawy/klasa 1" << 0;
    QTest::newRow("zniknal_biezacy") << "/Zestawy/klasa 1"
                                     << "/Zestawy" << 1;
    QTest::newRow("zniknelo_wszystko_nad_nim") << "/Zestawy"
                                               << "" << 1;
}

void TestListy::listaFolderowPoZniknieciuFolderuIdzieWyzej() {
    QFETCH(QString, usun);
    QFETCH(QString, sciezka);
    QFETCH(int, zmiany);
    ListaFolderow lista;
    lista.ustawKorzen([this](const QString&) { return T; });
    lista.resize(300, 400);
    lista.show();
    QVERIFY(QTest::qWaitForWindowExposed(&lista));
    QVERIFY(lista.ustawSciezke(T + "/Zestawy/klasa 1"));
    // Removed after the tree was filled, so the stale k 2 item is still shown for the
    // double-click.
    QVERIFY(QDir(T + usun).removeRecursively());
    QSignalSpy zmiana(&lista, &ListaFolderow::Change);

    QTreeWidgetItem* k2 = Folder(lista, "k 2");
    KliknijWpis(&lista, lista.indexFromItem(k2), true);

    QCOMPARE(zmiana.count(), zmiany);
    QCOMPARE(lista.sciezka(), T + sciezka);
    // In every row the refreshed tree no longer lists k 2.
    QVERIFY(!Folder(lista, "k 2"));
}

// Creates the application object and runs each private slot, calling init before each one.
QTEST_MAIN(TestListy)
#include "test_listy.moc"
