#include <QAbstractItemView>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "ListaDyskow.h"
#include "ListaFolderow.h"
#include "ListaPlikow.h"
#include "Uzytkownik.h"
#include "Pliki.h"
#include "fOpen.h"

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

private:
    QStringList woluminy() const { return {"/", T + "/dysk", T + "/usb", T + "/plik", T + "/znikniety"}; }
    void pokaz(fOpen& okno);
    void otworzFolder(fOpen& okno, const QString& tekst);
    void wybierzDysk(fOpen& okno, int indeks);

    std::unique_ptr<QTemporaryDir> tmp_;
    QString T;
};

namespace {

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
    for (const char* f : {"/dysk/program/z 10.tst", "/dysk/program/z 2.tst", "/dysk/program/Ą.TST",
                          "/dysk/program/x.txt", "/dysk/Zestawy/a.tst", "/dysk/Zestawy/b.tst",
                          "/dysk/pusty/notatki.txt", "/usb/sub/c.tst", "/plik"})
        QVERIFY(Utworz(T + QString::fromUtf8(f), "x"));
}

void TestfOpen::cleanup() {
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestfOpen::pokaz(fOpen& okno) {
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
}

// Double-clicks a folder of the folder list, as a person opens it.
void TestfOpen::otworzFolder(fOpen& okno, const QString& tekst) {
    const auto znalezione = okno.Dir1->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!znalezione.isEmpty(), qPrintable(tekst));
    KliknijWpis(okno.Dir1, okno.Dir1->indexFromItem(znalezione.first()), true);
}

// Picks entry `indeks` of the drive list from its pop-up, with a click.
void TestfOpen::wybierzDysk(fOpen& okno, int indeks) {
    okno.Drive1->showPopup();
    QAbstractItemView* widok = okno.Drive1->view();
    QVERIFY(QTest::qWaitForWindowExposed(widok->window()));
    const QRect wpis = widok->visualRect(okno.Drive1->model()->index(indeks, 0));
    QVERIFY(!wpis.isEmpty());
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, {}, wpis.center());
    QTRY_VERIFY(!widok->isVisible());
}

void TestfOpen::pierwszePokazanie() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);

    QCOMPARE(okno.windowTitle(), "Wybierz zestaw pytań");
    QVERIFY(okno.isModal());
    QVERIFY(okno.windowFlags().testFlag(Qt::CustomizeWindowHint));
    for (Qt::WindowType pole : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint, Qt::WindowContextHelpButtonHint})
        QVERIFY2(!okno.windowFlags().testFlag(pole), QByteArray::number(pole));
    QCOMPARE(okno.minimumSize(), okno.maximumSize());
    QVERIFY(okno.width() >= 411 && okno.height() >= 211);
    const QPoint srodekEkranu = okno.screen()->availableGeometry().center();
    // Within the few pixels that the window frame adds.
    QVERIFY((okno.frameGeometry().center() - srodekEkranu).manhattanLength() <= 4);

    // Every control in the window, none over another.
    const QList<QWidget*> kontrolki{okno.Dir1, okno.Drive1, okno.File1, okno.Command1, okno.Command2};
    for (QWidget* k : kontrolki) {
        QVERIFY2(okno.rect().contains(k->geometry()), qPrintable(k->objectName()));
        QVERIFY2(k->height() >= k->minimumSizeHint().height(), qPrintable(k->objectName()));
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
    QCOMPARE(okno.Drive1->count(), woluminy().size());
    QCOMPARE(okno.File1->sciezka(), T + "/dysk/program");
    QCOMPARE(Nazwy(*okno.File1), (QStringList{"Ą.TST", "z 2.tst", "z 10.tst"}));
    QCOMPARE(okno.File1->nazwaPliku(), "Ą.TST");
    QVERIFY(okno.Command1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), okno.Dir1);
    QCOMPARE(okno.Tag(), QString());
    QVERIFY(!okno.wyladowany());
}

void TestfOpen::kolejnoscTabulacji() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    QCOMPARE(QApplication::focusWidget(), okno.Dir1);
    for (QWidget* nastepna : std::initializer_list<QWidget*>{okno.File1, okno.Drive1, okno.Command1, okno.Command2, okno.Dir1}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), nastepna);
    }
}

enum class Dzialanie { KlikOK, KlikAnuluj, Esc, EnterNaOK, EnterNaAnuluj, EnterNaPlikach, EnterNaDyskach, Zamkniecie };
Q_DECLARE_METATYPE(Dzialanie)

void TestfOpen::przyciskiIKlawisze_data() {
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
    QCOMPARE(okno.wyladowany(), dzialanie == Dzialanie::Zamkniecie);
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk/program");
    QCOMPARE(okno.File1->nazwaPliku(), "Ą.TST");
}

void TestfOpen::ponowneOtwarcieJakZostawiono() {
    fOpen okno(std::bind(&TestfOpen::woluminy, this), T + "/dysk/program");
    pokaz(okno);
    otworzFolder(okno, QDir::toNativeSeparators(T + "/dysk"));
    otworzFolder(okno, "Zestawy");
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
    QCOMPARE(okno.Tag(), "0");
}

void TestfOpen::okBezWybranegoPliku_data() {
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
        KliknijWpis(okno.File1, okno.File1->model()->index(0, 0), false, Qt::ControlModifier);
    }
    QCOMPARE(okno.File1->nazwaPliku(), QString());
    QVERIFY(!okno.Command1->isEnabled());

    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QTest::keyClick(okno.File1, Qt::Key_Return);
    QVERIFY(okno.isVisible());
    QCOMPARE(okno.Tag(), QString());

    // Selecting a file makes OK work again.
    if (pustyFolder) {
        otworzFolder(okno, QDir::toNativeSeparators(T + "/dysk"));
        otworzFolder(okno, "program");
    }
    KliknijWpis(okno.File1, okno.File1->model()->index(0, 0));
    QVERIFY(okno.Command1->isEnabled());
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QCOMPARE(okno.Tag(), "1");
}

void TestfOpen::niedostepnyDysk_data() {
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
    if (usunPrzedWyborem) QVERIFY(QDir(woluminy()[dysk]).removeRecursively());

    QString tytul, tekst;
    QMessageBox::Icon ikona{};
    QMessageBox::StandardButtons przyciski;
    const auto komunikat = Oczekiwanie::Na<QMessageBox>(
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
    QCOMPARE(tekst, "Brak dostępu do dysku :" + QDir::toNativeSeparators(woluminy()[dysk]));
    QCOMPARE(ikona, QMessageBox::Warning);
    QCOMPARE(przyciski, QMessageBox::Ok);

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
    wybierzDysk(okno, 2);
    QCOMPARE(okno.Dir1->sciezka(), T + "/usb");
    otworzFolder(okno, "sub");
    QCOMPARE(okno.File1->nazwaPliku(), "c.tst");
    QVERIFY(QDir(T + "/usb").removeRecursively());

    const auto komunikat =
        Oczekiwanie::Na<QMessageBox>([](QMessageBox* m) { QTest::keyClick(m, Qt::Key_Return); }, "brakDostepuDoDysku");
    wybierzDysk(okno, 4);
    QVERIFY(komunikat.wykonane());

    QCOMPARE(okno.Dir1->sciezka(), T);
    QCOMPARE(okno.File1->sciezka(), T);
    QCOMPARE(okno.File1->liczbaPlikow(), 0);
    QVERIFY(!okno.Command1->isEnabled());
    QCOMPARE(okno.Drive1->dysk(), QDir::toNativeSeparators("/"));

    // Still usable: back to the program's volume, a set chosen.
    wybierzDysk(okno, 1);
    QCOMPARE(okno.Dir1->sciezka(), T + "/dysk");
    otworzFolder(okno, "Zestawy");
    QTest::mouseClick(okno.Command1, Qt::LeftButton);
    QCOMPARE(okno.Tag(), "1");
    QCOMPARE(okno.File1->nazwaPliku(), "a.tst");
}

// A program started from a network share, or from a volume the drive list
// leaves out, still opens on its own folder.
void TestfOpen::folderProgramuPozaWoluminami() {
    QVERIFY(Utworz(T + "/udzial/program/a.tst", "x"));
    const auto komunikat = Oczekiwanie::Na<QMessageBox>([](QMessageBox* m) { m->reject(); });
    fOpen okno([this] { return QStringList{T + "/dysk"}; }, T + "/udzial/program");
    pokaz(okno);
    QVERIFY(!komunikat.wykonane());

    QCOMPARE(okno.Dir1->sciezka(), T + "/udzial/program");
    QCOMPARE(okno.File1->nazwaPliku(), "a.tst");
    QCOMPARE(okno.Drive1->count(), 2);
    QVERIFY(!okno.Drive1->dysk().isEmpty());
    QVERIFY(QDir::toNativeSeparators(T + "/udzial/program").startsWith(okno.Drive1->dysk()));
    QCOMPARE(okno.Dir1->topLevelItem(0)->text(0), okno.Drive1->dysk());
}

QTEST_MAIN(TestfOpen)
#include "test_fOpen.moc"
