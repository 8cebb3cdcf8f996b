/*
 * Exercises the fOpen set chooser through simulated clicks, keys and accessibility queries, on a
 * fresh temporary tree built for every test. Most tests build fOpen with a callable that returns
 * woluminy() and a starting folder, then show it with pokaz. They drive its folder tree Dir1,
 * drive list Drive1 and file list File1 through otworzFolder, wybierzDysk and KliknijWpis, then
 * check paths, selection, Tag() and wyladowany(). A message box the dialog raises is answered by
 * an OknoModalne object, which must exist before the step that opens the box. cleanup fails any
 * test that leaves a modal window open.
 */
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "ListaDyskow.h"
#include "ListaFolderow.h"
#include "ListaPlikow.h"
#include "Uzytkownik.h"
#include "OknoModalne.h"
#include "Pliki.h"
#include "Twipy.h"
#include "fOpen.h"

using namespace kwizor;

// The chooser on its own, among volumes the test hands it:
//   T/dysk      the program's volume, with program/, Zestawy/ and pusty/
//   T/usb       a volume with sub/, removed by some tests
//   T/plik      a "volume" that is a plain file
//   T/znikniety a volume that is not there at all
class TestfOpen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pierwszePokazanie();
    void kolejnoscTabulacji();
    void przyciskiIKlawisze_data();
    void przyciskiIKlawisze();
    void ponowneOtwarcieJakZostawiono();
    void okBezWybranegoPliku_data();
    void okBezWybranegoPliku();
    void niedostepnyDysk_data();
    void niedostepnyDysk();
    void niedostepnyPoprzedniFolder();
    void folderProgramuPozaWoluminami();
    void rozmiary_data();
    void rozmiary();
    void biezacyFolderZostawiaWybor_data();
    void biezacyFolderZostawiaWybor();
    void nazwyDlaCzytnikaEkranu();
    void zajetyKursorPrzyCzytaniuFolderu();

private:
    // wybierzDysk picks drives by position in this list, so the order matters: 1 is the program's
    // volume, 2 the removable one, 3 the plain file and 4 the missing path. The _data rows of
    // niedostepnyDysk rely on these indices.
    QStringList woluminy() const { return {"/", T + "/dysk", T + "/usb", T + "/plik", T + "/znikniety"}; }
    void pokaz(fOpen& okno);
    void otworzFolder(fOpen& okno, const QString& tekst);
    void wybierzDysk(fOpen& okno, int indeks);

    // Replaced in init, so each test starts from a new folder; the previous QTemporaryDir removes
    // its tree when the pointer lets it go.
    std::unique_ptr<QTemporaryDir> tmp_;
    // Every fixture path, and every path the tests expect back, is built on this root.
    QString T;
};

namespace {

// Keeps display order, so comparing the result with a QStringList also checks the sort order.
QStringList Nazwy(const QListWidget& lista) {
    QStringList nazwy;
    for (int i = 0; i < lista.count(); ++i) nazwy << lista.item(i)->text();
    return nazwy;
}

}  // namespace

void TestfOpen::init() {
    tmp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(tmp_->isValid());
    T = tmp_->path();
    // program/ holds three .tst names, one upper-case and two that differ only by number, plus an
    // x.txt the pattern must leave out. pusty/ holds no set at all. The top-level "plik" is a
    // file, so woluminy() entry 3 is not a folder.
    for (const char* f :
         {"/dysk/program/z 10.tst", "/dysk/program/z 2.tst", "/dysk/program/Ą.TST", "/dysk/program/x.txt",
          "/dysk/Zestawy/a.tst", "/dysk/Zestawy/b.tst", "/dysk/pusty/notatki.txt", "/usb/sub/c.tst", "/plik"})
        QVERIFY(Utworz(T + QString::fromUtf8(f), "x"));
}

// Catches a message box or dialog that a test left waiting, which would otherwise block the next
// test.
void TestfOpen::cleanup() { QCOMPARE(QApplication::activeModalWidget(), nullptr); }

void TestfOpen::pokaz(fOpen& okno) {
    okno.show();
    // Waiting for activation, not just exposure, lets focus checks and key clicks reach the
    // window.
    QVERIFY(QTest::qWaitForWindowActive(&okno));
}

// Double-clicks a folder of the folder list, as a person opens it.
void TestfOpen::otworzFolder(fOpen& okno, const QString& tekst) {
    // The search is recursive because folders sit nested under the chain of their parents. The top
    // item's text is the native path, which is why callers pass QDir::toNativeSeparators(T +
    // "/dysk") to go up to the volume.
    const auto znalezione = okno.Dir1->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!znalezione.isEmpty(), qPrintable(tekst));
    KliknijWpis(okno.Dir1, okno.Dir1->indexFromItem(znalezione.first()), true);
}

// Picks entry `indeks` of the drive list from its pop-up, with a click.
void TestfOpen::wybierzDysk(fOpen& okno, int indeks) {
    // The entry is clicked in the open pop-up rather than set with setCurrentIndex, so the dialog
    // gets the same signals as from a person.
    okno.Drive1->showPopup();
    QAbstractItemView* widok = okno.Drive1->view();
    // Until the pop-up is exposed, visualRect can be empty and the click would be lost.
    QVERIFY(QTest::qWaitForWindowExposed(widok->window()));
    const QRect wpis = widok->visualRect(okno.Drive1->model()->index(indeks, 0));
    QVERIFY(!wpis.isEmpty());
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, wpis.center());
    // A closed pop-up shows that the choice went through, together with any message box answered
    // during it.
    QTRY_VERIFY(!widok->isVisible());
}

void TestfOpen::pierwszePokazanie() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);

    QCOMPARE(okno.windowTitle(), "Wybierz zestaw pytań");
    QVERIFY(okno.isModal());
    QVERIFY(okno.windowFlags().testFlag(Qt::CustomizeWindowHint));
#ifdef Q_OS_WIN
    // No control box: no system menu and so no close box either.
    QVERIFY(!okno.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!okno.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    const LONG styl = ::GetWindowLongW(reinterpret_cast<HWND>(okno.winId()), GWL_STYLE);
    QVERIFY2(!(styl & WS_SYSMENU), QByteArray::number(static_cast<qlonglong>(styl), 16));
    QVERIFY2(!(styl & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)), QByteArray::number(static_cast<qlonglong>(styl), 16));
#else
    // A window of fixed size shows a close box only. With no box named at
    // all, X11 window managers are told that every function is allowed and
    // show minimise and maximise boxes too.
    QVERIFY(okno.windowFlags().testFlag(Qt::WindowCloseButtonHint));
#endif
    for (Qt::WindowType pole :
         {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!okno.windowFlags().testFlag(pole), QByteArray::number(pole));
    QCOMPARE(okno.minimumSize(), okno.maximumSize());
    // 411 x 211 is the client area of 6165 x 3165 twips at 15 twips per pixel: 6165 / 15 = 411 and
    // 3165 / 15 = 211.
    QCOMPARE(okno.size(), QSize(411, 211));
    const QPoint srodekEkranu = okno.screen()->availableGeometry().center();
    // The whole frame, title bar included, in the middle (within rounding).
    QVERIFY2((okno.frameGeometry().center() - srodekEkranu).manhattanLength() <= 2,
             qPrintable(QStringLiteral("ramka %1,%2 %3x%4")
                            .arg(okno.frameGeometry().x())
                            .arg(okno.frameGeometry().y())
                            .arg(okno.frameGeometry().width())
                            .arg(okno.frameGeometry().height())));

    // Every control in the window, none over another.
    const QList<QWidget*> kontrolki{okno.Dir1, okno.Drive1, okno.File1, okno.Command1, okno.Command2};
    // Each control must lie inside the client area and must not touch any of the other four.
    for (QWidget* k : kontrolki) {
        QVERIFY2(okno.rect().contains(k->geometry()), qPrintable(k->objectName()));
        for (QWidget* inna : kontrolki)
            if (inna != k) QVERIFY2(!k->geometry().intersects(inna->geometry()), qPrintable(k->objectName()));
    }
    QCOMPARE(okno.findChild<QWidget*>("Dir1"), okno.Dir1);
    QCOMPARE(okno.findChild<QWidget*>("Drive1"), okno.Drive1);
    QCOMPARE(okno.findChild<QWidget*>("File1"), okno.File1);
    QCOMPARE(okno.findChild<QPushButton*>("Command1")->text(), "OK");
    QCOMPARE(okno.findChild<QPushButton*>("Command2")->text(), "Anuluj");

    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/program");
    QCOMPARE(okno.Drive1->dysk(), QDir::toNativeSeparators(T + "/dysk"));
    // Volumes that cannot be read (entries 2 to 4) are still listed, so the count equals all five
    // entries.
    QCOMPARE(okno.Drive1->count(), woluminy().size());
    QCOMPARE(okno.File1->sciezka(), T + "/dysk/program");
    // x.txt does not match the pattern; "z 2" comes before "z 10" by number, and Ą sorts before z.
    QCOMPARE(Nazwy(*okno.File1), (QStringList{"Ą.TST", "z 2.tst", "z 10.tst"}));
    // Filling the list selects its first file, so OK is enabled without any click.
    QCOMPARE(okno.File1->nazwaPliku(), "Ą.TST");
    QVERIFY(okno.Command1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), okno.Dir1);
    // Tag stays empty until OK, Anuluj, Esc or closing sets it.
    QCOMPARE(okno.Tag(), QString());
    QVERIFY(!okno.wyladowany());
}

void TestfOpen::kolejnoscTabulacji() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    QCOMPARE(QApplication::focusWidget(), okno.Dir1);
    // The order runs File1, Drive1, OK, Anuluj, and the last Tab must wrap back to Dir1.
    for (QWidget* nastepna :
         std::initializer_list<QWidget*>{okno.File1, okno.Drive1, okno.Command1, okno.Command2, okno.Dir1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nastepna);
    }
}

// Q_DECLARE_METATYPE lets the enum be used as a QTest data column.
enum class Dzialanie { KlikOK, KlikAnuluj, Esc, EnterNaOK, EnterNaAnuluj, EnterNaPlikach, EnterNaDyskach, Zamkniecie };
Q_DECLARE_METATYPE(Dzialanie)

void TestfOpen::przyciskiIKlawisze_data() {
    // Tag becomes "1" for OK and "0" for Anuluj, Esc or closing. It stays "" where the window
    // stays open: Enter does nothing anywhere, not even on the OK button.
    QTest::addColumn<Dzialanie>("dzialanie");
    QTest::addColumn<bool>("widoczne");
    QTest::addColumn<QString>("tag");
    QTest::newRow("klik_OK") << Dzialanie::KlikOK << false << "1";
    QTest::newRow("klik_Anuluj") << Dzialanie::KlikAnuluj << false << "0";
    QTest::newRow("Esc_to_Anuluj") << Dzialanie::Esc << false << "0";
    QTest::newRow("Enter_na_OK_nic") << Dzialanie::EnterNaOK << true << "";
    QTest::newRow("Enter_na_Anuluj_nic") << Dzialanie::EnterNaAnuluj << true << "";
    QTest::newRow("Enter_na_plikach_nic") << Dzialanie::EnterNaPlikach << true << "";
    QTest::newRow("Enter_na_dyskach_nic") << Dzialanie::EnterNaDyskach << true << "";
    QTest::newRow("zamkniecie_to_wyladowanie") << Dzialanie::Zamkniecie << false << "0";
}

void TestfOpen::przyciskiIKlawisze() {
    QFETCH(Dzialanie, dzialanie);
    QFETCH(bool, widoczne);
    QFETCH(QString, tag);
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);

    // Both the main Return key and the keypad Enter are sent, so neither key may act.
    auto enterNa = [](QWidget* w) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    };
    switch (dzialanie) {
    case Dzialanie::KlikOK: QTest::mouseClick(okno.Command1, Qt::LeftButton); break;
    case Dzialanie::KlikAnuluj: QTest::mouseClick(okno.Command2, Qt::LeftButton); break;
    case Dzialanie::Esc: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
    case Dzialanie::EnterNaOK: enterNa(okno.Command1); break;
    case Dzialanie::EnterNaAnuluj: enterNa(okno.Command2); break;
    case Dzialanie::EnterNaPlikach: enterNa(okno.File1); break;
    case Dzialanie::EnterNaDyskach: enterNa(okno.Drive1); break;
    case Dzialanie::Zamkniecie: okno.close(); break;
    }

    QCOMPARE(okno.isVisible(), widoczne);
    QCOMPARE(okno.Tag(), tag);
    // Only closing the window marks it wyladowany; hiding through the buttons or Esc does not.
    QCOMPARE(okno.wyladowany(), dzialanie == Dzialanie::Zamkniecie);
    // Whatever the action, the folder and the selected file stay as they were.
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/program");
    QCOMPARE(okno.File1->nazwaPliku(), "Ą.TST");
}

void TestfOpen::ponowneOtwarcieJakZostawiono() {
    // Reuses one fOpen object across two showings; hiding it must keep its folder, drive and
    // chosen file.
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    otworzFolder(okno, QDir::toNativeSeparators(T + "/dysk"));
    otworzFolder(okno, "Zestawy");
    // Entering a folder selects its first file, here a.tst.
    QCOMPARE(okno.File1->nazwaPliku(), "a.tst");
    KliknijWpis(okno.File1, okno.File1->model()->index(1, 0));
    QCOMPARE(okno.File1->nazwaPliku(), "b.tst");
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QVERIFY(!okno.isVisible());
    QCOMPARE(okno.Tag(), "1");

    pokaz(okno);
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/Zestawy");
    QCOMPARE(okno.Drive1->dysk(), QDir::toNativeSeparators(T + "/dysk"));
    QCOMPARE(Nazwy(*okno.File1), (QStringList{"a.tst", "b.tst"}));
    QCOMPARE(okno.File1->nazwaPliku(), "b.tst");
    QCOMPARE(okno.Tag(), "1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The Tag from the earlier showing is overwritten by the new answer, not kept.
    QCOMPARE(okno.Tag(), "0");
}

void TestfOpen::okBezWybranegoPliku_data() {
    // Two ways to reach "no file chosen": a folder whose only file (notatki.txt) fails the
    // pattern, or a selection the user clears.
    QTest::addColumn<bool>("pustyFolder");
    QTest::newRow("folder_bez_zestawow") << true;
    QTest::newRow("zaznaczenie_zdjete") << false;
}

void TestfOpen::okBezWybranegoPliku() {
    QFETCH(bool, pustyFolder);
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    if (pustyFolder) {
        otworzFolder(okno, QDir::toNativeSeparators(T + "/dysk"));
        otworzFolder(okno, "pusty");
        QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/pusty");
        QCOMPARE(okno.File1->liczbaPlikow(), 0);
    } else {
        // Ctrl+click on the entry already selected clears the selection, leaving nazwaPliku()
        // empty.
        KliknijWpis(okno.File1, okno.File1->model()->index(0, 0), false, Qt::ControlModifier);
    }
    QCOMPARE(okno.File1->nazwaPliku(), QString());
    QVERIFY(!okno.Command1->isEnabled());

    // Neither the disabled OK button nor Enter on the list may accept the dialog while no file is
    // chosen.
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QTest::keyClick(okno.File1, Qt::Key_Return);
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.Tag(), QString());

    // Selecting a file makes OK work again.
    if (pustyFolder) {
        // pusty/ has no set to select, so the test first goes back to program/.
        otworzFolder(okno, QDir::toNativeSeparators(T + "/dysk"));
        otworzFolder(okno, "program");
    }
    KliknijWpis(okno.File1, okno.File1->model()->index(0, 0));
    QVERIFY(okno.Command1->isEnabled());
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QCOMPARE(okno.Tag(), "1");
}

void TestfOpen::niedostepnyDysk_data() {
    // Drive indices refer to woluminy(): 2 exists when the list is filled and is deleted
    // afterwards, 3 is a file and 4 never existed.
    QTest::addColumn<int>("dysk");
    QTest::addColumn<bool>("usunPrzedWyborem");
    QTest::newRow("zniknal_po_wypelnieniu_listy") << 2 << true;
    QTest::newRow("plik_zamiast_woluminu") << 3 << false;
    QTest::newRow("nie_istnieje") << 4 << false;
}

void TestfOpen::niedostepnyDysk() {
    QFETCH(int, dysk);
    QFETCH(bool, usunPrzedWyborem);
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    // Deleted only after the window is shown, so the drive list was built while the volume was
    // still there.
    if (usunPrzedWyborem) QVERIFY(QDir(woluminy()[dysk]).removeRecursively());

    QString tytul, tekst;
    QMessageBox::Icon ikona{};
    QMessageBox::StandardButtons przyciski;
    // Must exist before wybierzDysk, because the box is modal and nothing would answer it
    // otherwise. The callback copies the fields while the box is still open, then closes it with
    // Return.
    const OknoModalne<QMessageBox> komunikat(
        [&](QMessageBox* m) {
            tytul = m->windowTitle();
            tekst = m->text();
            ikona = m->icon();
            przyciski = m->standardButtons();
            QTest::keyClick(m, Qt::Key_Return);
        },
        "brakDostepuDoDysku");
    wybierzDysk(okno, dysk);

    QVERIFY(komunikat.wykonane());
    QCOMPARE(tytul, "Wybierz dysk");
    // The expected text has a space before the colon, followed by the native path of the chosen
    // entry.
    QCOMPARE(tekst, "Brak dostępu do dysku :" + QDir::toNativeSeparators(woluminy()[dysk]));
    QCOMPARE(ikona, QMessageBox::Warning);
    QCOMPARE(przyciski, QMessageBox::Ok);

    // After refusing the drive, the dialog goes back to the previous drive and folder and keeps
    // the chosen file.
    QCOMPARE(okno.Drive1->dysk(), QDir::toNativeSeparators(T + "/dysk"));
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/program");
    QCOMPARE(Nazwy(*okno.File1), (QStringList{"Ą.TST", "z 2.tst", "z 10.tst"}));
    QCOMPARE(okno.File1->nazwaPliku(), "Ą.TST");
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.Tag(), QString());
}

// The folder shown before has gone with its volume by the time another
// unreadable drive is chosen: the chooser goes to what is left above it.
void TestfOpen::niedostepnyPoprzedniFolder() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    // Choosing the usb volume shows its root, T/usb; entering sub/ then selects c.tst.
    wybierzDysk(okno, 2);
    QCOMPARE(okno.Dir1->sciezka(), T + "/usb");
    otworzFolder(okno, "sub");
    QCOMPARE(okno.File1->nazwaPliku(), "c.tst");
    // The folder shown, T/usb/sub, is gone before the next, unreadable drive is chosen, so the
    // dialog cannot return to it.
    QVERIFY(QDir(T + "/usb").removeRecursively());

    const OknoModalne<QMessageBox> komunikat([](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Return); },
                                             "brakDostepuDoDysku");
    wybierzDysk(okno, 4);
    QVERIFY(komunikat.wykonane());

    // The nearest folder that still exists above T/usb/sub is T itself. T holds no .tst file, so
    // the list is empty and OK is disabled.
    QCOMPARE(okno.Dir1->sciezka(), T);
    QCOMPARE(okno.File1->sciezka(), T);
    QCOMPARE(okno.File1->liczbaPlikow(), 0);
    QVERIFY(!okno.Command1->isEnabled());
    // T lies under "/" and under no other entry of woluminy() (those all lie below T), so the
    // drive shown is the root.
    QCOMPARE(okno.Drive1->dysk(), QDir::toNativeSeparators(QDir::rootPath()));

    // Still usable: back to the program's volume, a set chosen.
    wybierzDysk(okno, 1);
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk");
    // Entering Zestawy selects a.tst, which OK then accepts.
    otworzFolder(okno, "Zestawy");
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QCOMPARE(okno.Tag(), "1");
    QCOMPARE(okno.File1->nazwaPliku(), "a.tst");
}

// A program started from a network share, or from a volume the drive list
// leaves out, still opens on its own folder.
void TestfOpen::folderProgramuPozaWoluminami() {
    // The program's folder lies under T/udzial, which is in no volume the callable returns.
    QVERIFY(Utworz(T + "/udzial/program/a.tst", "x"));
    // Rejects any box that might appear; the check below requires that none did.
    const OknoModalne<QMessageBox> komunikat([](QMessageBox* m) { m->reject(); });
    fOpen okno([this] { return QStringList{T + "/dysk"}; }, T + "/udzial/program");
    pokaz(okno);
    QVERIFY(!komunikat.wykonane());

    QCOMPARE(okno.Dir1->sciezka(), T + "/udzial/program");
    QCOMPARE(okno.File1->nazwaPliku(), "a.tst");
    // The single volume given plus one more entry, added for the drive that holds the program's
    // folder.
    QCOMPARE(okno.Drive1->count(), 2);
    QVERIFY(!okno.Drive1->dysk().isEmpty());
    // The added drive must be a prefix of the program's native path, and it is also the folder
    // tree's top item.
    QVERIFY(QDir::toNativeSeparators(T + "/udzial/program").startsWith(okno.Drive1->dysk()));
    QCOMPARE(okno.Dir1->topLevelItem(0)->text(0), okno.Drive1->dysk());
}

namespace {

// Room for the text inside a control, as its style draws it.
QRect MiejsceNaTekst(QWidget* kontrolka) {
    if (auto* lista = qobject_cast<QComboBox*>(kontrolka)) {
        QStyleOptionComboBox opcje;
        opcje.initFrom(lista);
        opcje.editable = lista->isEditable();
        return lista->style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, lista);
    }
    auto* przycisk = qobject_cast<QPushButton*>(kontrolka);
    QStyleOptionButton opcje;
    opcje.initFrom(przycisk);
    opcje.text = przycisk->text();
    return przycisk->style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, przycisk);
}

}  // namespace

// The controls keep their sizes in twips, client area 6165 x 3165 and the
// drive list 315 twips high, at 100% and at 200% (the test runs at both
// scales); a control grows only where a larger font would clip its text.
void TestfOpen::rozmiary_data() {
    // 8 points is the size the twip geometry is checked at exactly; 16 points must make controls
    // with text grow.
    QTest::addColumn<qreal>("punkty");
    QTest::newRow("8_punktow") << 8.0;
    QTest::newRow("16_punktow") << 16.0;
}

void TestfOpen::rozmiary() {
    QFETCH(qreal, punkty);
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    // The font is set only when it differs, so the 8-point row keeps the dialog's own font
    // untouched.
    if (punkty != okno.font().pointSizeF()) {
        QFont czcionka = okno.font();
        czcionka.setPointSizeF(punkty);
        okno.setFont(czcionka);
    }
    pokaz(okno);
    // Rectangles in twips, converted with ProstokatTwipy before comparing; the buttons sit 480
    // twips apart, 120 to 600.
    const QList<QPair<QWidget*, QRect>> twipy{{okno.Dir1, {120, 120, 2055, 2565}},
                                              {okno.Drive1, {120, 2760, 2055, 315}},
                                              {okno.File1, {2280, 120, 2295, 2625}},
                                              {okno.Command1, {4680, 120, 1335, 375}},
                                              {okno.Command2, {4680, 600, 1335, 375}}};
    for (const auto& [kontrolka, t] : twipy) {
        const QRect zadane = kwizor::ProstokatTwipy(t.x(), t.y(), t.width(), t.height());
        // Exact geometry is required only at 8 points. At 16 points a control may grow, but it
        // must still fit inside the window.
        if (punkty == 8) QCOMPARE(kontrolka->geometry(), zadane);
        QVERIFY2(okno.rect().contains(kontrolka->geometry()), qPrintable(kontrolka->objectName()));
        // The two lists have no single line of text to measure.
        if (kontrolka == okno.Dir1 || kontrolka == okno.File1) continue;
        // Its text fits, and a control that has grown needs all it has got.
        const QFontMetrics miary(kontrolka->font());
        const QString tekst =
            kontrolka == okno.Drive1 ? okno.Drive1->currentText() : qobject_cast<QPushButton*>(kontrolka)->text();
        const QRect miejsce = MiejsceNaTekst(kontrolka);
        QVERIFY2(miejsce.height() >= miary.height(), qPrintable(kontrolka->objectName()));
        // The drive list is checked for height only, since a long path need not fit across.
        if (kontrolka != okno.Drive1)
            QVERIFY2(miejsce.width() >= miary.horizontalAdvance(tekst), qPrintable(kontrolka->objectName()));
        // A control that grew may have text room of at most font height + 1; with a 20-pixel font
        // that allows 20 or 21 but not 22.
        if (kontrolka->height() > zadane.height())
            QVERIFY2(miejsce.height() < miary.height() + 1 + 1, qPrintable(kontrolka->objectName()));
    }
    // At 16 points the taller controls make the window taller, and its size stays fixed.
    if (punkty == 8)
        QCOMPARE(okno.size(), QSize(411, 211));
    else
        QVERIFY(okno.height() > 211);
    QCOMPARE(okno.minimumSize(), okno.maximumSize());
}

// Enter or a double click on the folder shown keeps the file the user chose.
void TestfOpen::biezacyFolderZostawiaWybor_data() {
    // Reopening the folder already shown must not reset the selection to the first file.
    QTest::addColumn<bool>("dwuklik");
    QTest::newRow("Enter") << false;
    QTest::newRow("dwuklik") << true;
}

void TestfOpen::biezacyFolderZostawiaWybor() {
    QFETCH(bool, dwuklik);
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    // Index 1 is "z 2.tst" in the order Ą.TST, z 2.tst, z 10.tst.
    KliknijWpis(okno.File1, okno.File1->model()->index(1, 0));
    QCOMPARE(okno.File1->nazwaPliku(), "z 2.tst");
    QTreeWidgetItem* biezacy = okno.Dir1->currentItem();
    QCOMPARE(biezacy->text(0), "program");
    if (dwuklik) {
        KliknijWpis(okno.Dir1, okno.Dir1->indexFromItem(biezacy), true);
    } else {
        okno.Dir1->setFocus();
        QTest::keyClick(okno.Dir1, Qt::Key_Return);
    }
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/program");
    QCOMPARE(okno.File1->nazwaPliku(), "z 2.tst");
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QCOMPARE(okno.Tag(), "1");
    QCOMPARE(okno.File1->nazwaPliku(), "z 2.tst");
}

void TestfOpen::nazwyDlaCzytnikaEkranu() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    // The names a screen reader speaks for each control.
    const QList<QPair<QWidget*, QString>> nazwy{{okno.Dir1, "Foldery"},
                                                {okno.File1, "Pliki zestawów"},
                                                {okno.Drive1, "Dysk"},
                                                {okno.Command1, "OK"},
                                                {okno.Command2, "Anuluj"}};
    for (const auto& [kontrolka, nazwa] : nazwy) {
        QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(kontrolka);
        QVERIFY(dostep);
#ifdef Q_OS_UNIX
        // Qt names a drop-down list on Unix by its current entry (its value)
        // and leaves its own name to other means.
        if (kontrolka == okno.Drive1) {
            QCOMPARE(kontrolka->accessibleName(), nazwa);
            QCOMPARE(dostep->text(QAccessible::Value), okno.Drive1->dysk());
            // What a screen reader speaks for its purpose (AT-SPI's
            // "labelled by" and the description).
            const auto podpisy = dostep->relations(QAccessible::Label);
            QCOMPARE(podpisy.size(), 1);
            QCOMPARE(podpisy.first().first->text(QAccessible::Name), nazwa);
            QVERIFY(dostep->text(QAccessible::Description).startsWith(nazwa));
            continue;
        }
#endif
        // On other systems, and for every control but the drive list on Unix, the accessible Name
        // itself carries the text.
        QCOMPARE(dostep->text(QAccessible::Name), nazwa);
    }
}

// Both lists are filled under the busy cursor, which goes once they are:
// a large folder takes a moment, and the user sees the program at work.
void TestfOpen::zajetyKursorPrzyCzytaniuFolderu() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    // No override cursor may be left from showing the window.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    QList<int> kursory;  // the cursor at each filling of a list, -1 for none
    const auto zapisz = [&kursory] {
        const QCursor* k = QGuiApplication::overrideCursor();
        kursory << (k ? static_cast<int>(k->shape()) : -1);
    };
    // Records the cursor each time rows land in either list, while that list is being filled.
    connect(okno.Dir1->model(), &QAbstractItemModel::rowsInserted, this, zapisz);
    connect(okno.File1->model(), &QAbstractItemModel::rowsInserted, this, zapisz);

    otworzFolder(okno, QDir::toNativeSeparators(T + "/dysk"));
    otworzFolder(okno, "Zestawy");
    // Opening the volume and then Zestawy fills both lists; only Zestawy holds sets.
    QCOMPARE(Nazwy(*okno.File1), (QStringList{"a.tst", "b.tst"}));
    // The folder list twice (its chain and its subfolders, for each folder),
    // the file list once, where it has files.
    QVERIFY2(kursory.size() >= 3, qPrintable(QString::number(kursory.size())));
    // Every fill must have happened under the wait cursor, none with no override.
    for (const int k : kursory) QCOMPARE(k, static_cast<int>(Qt::WaitCursor));
    // The wait cursor is removed once filling ends.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

// Creates the application object the widgets need and runs every private slot.
QTEST_MAIN(TestfOpen)
#include "test_fOpen.moc"
