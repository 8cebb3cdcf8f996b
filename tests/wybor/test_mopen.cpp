/*
 * Drives the quiz's main window the way a learner does, through Ctrl+O, the file chooser, OK or a
 * way of backing out, and the answer buttons. Each test gets a fresh main window and a temporary
 * subfolder inside the program's own folder, and it checks a snapshot of what the window shows and
 * plays. The private helper wybierz opens the chooser and runs a test's actions on it while it is
 * modal. It then checks that keyboard focus has gone back to the main window. StanTestu and Stan
 * take snapshots before and after, so a test can show that cancelling, backing out or a failed
 * load leaves the quiz exactly where it was.
 */
#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "BezOdczytu.h"
#include "ListaDyskow.h"
#include "ListaFolderow.h"
#include "ListaPlikow.h"
#include "OknoModalne.h"
#include "Pliki.h"
#include "PrzyciskZawijany.h"
#include "Test.h"
#include "Uzytkownik.h"
#include "fOpen.h"

using namespace kwizor;

// Choosing and playing a set from the main window, as a learner does it:
// Ctrl+O, the chooser, OK, the answer buttons. The test program lives in a
// folder of its own next to three sets ("Ala.TST", "zestaw 2.tst",
// "zestaw 10.tst") and a text file, so the chooser's first showing is the
// real one, on the program's own folder. Each test adds a temporary subfolder
// there for the files it needs and opens it in the chooser by a double click.
class TestMopen : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pierwszePokazanieWFolderzeProgramu();
    void okIPonowneOtwarcie();
    void rezygnacjaNieRuszaTestu_data();
    void rezygnacjaNieRuszaTestu();
    void calyZestawOdCtrlODoKonca();
    void ponownyWyborZaczynaOdNowa_data();
    void ponownyWyborZaczynaOdNowa();
    void bladWczytaniaZostawiaTest_data();
    void bladWczytaniaZostawiaTest();

private:
    // Ctrl+O on the main window; `akcja` acts on the chooser while it is shown.
    // After a message box the test hands the keyboard back to the main window,
    // as the window system does; after the chooser alone it must be back.
    void wybierz(Test& okno, std::function<void(fOpen*)> akcja, bool poKomunikacie = false);
    void rozpocznijAla(Test& okno);

    // Built anew in init and destroyed in cleanup, so no chooser or quiz state carries over from
    // one test to the next.
    std::unique_ptr<Test> okno_;
    // Created inside the program's folder, so the chooser, which starts there, lists it as a
    // subfolder that a test can open by name.
    std::unique_ptr<QTemporaryDir> tmp_;
};

namespace {

// What the learner sees of the quiz, and what the window plays.
struct Stan {
    QString pytanie;
    QStringList odpowiedzi;
    // One flag per answer button, in the order Odp0 to Odp3. All false means the set has ended.
    QList<bool> wlaczone;
    QString numer;
    QString punkty;
    // What the window plays, not just what it shows, so a swap of the loaded set with unchanged
    // labels would still be caught.
    kwizor::Pytania pytania;

    bool operator==(const Stan&) const = default;
};

// Finds the widgets by object name. It assumes exactly four answer buttons, Odp0 to Odp3.
Stan StanTestu(const Test& okno) {
    Stan s;
    s.pytanie = okno.findChild<QLabel*>("Pytanko")->text();
    for (int k = 0; k < 4; ++k) {
        const auto* odp = okno.findChild<PrzyciskZawijany*>(QStringLiteral("Odp%1").arg(k));
        s.odpowiedzi << odp->tekst();
        s.wlaczone << odp->isEnabled();
    }
    s.numer = okno.findChild<QLabel*>("NumerPytania")->text();
    s.punkty = okno.findChild<QLabel*>("Punkty")->text();
    s.pytania = okno.pytania();
    return s;
}

// Gives QCOMPARE a one-line picture of a Stan when a comparison fails. Only the count of enabled
// buttons and the number of questions are shown, not the lists themselves.
char* Opis(const Stan& s) {
    return QTest::toString(QStringLiteral("%1 | %2 | %3 | nr %4, pkt %5, %6 pytań")
                               .arg(s.pytanie, s.odpowiedzi.join('/'))
                               .arg(s.wlaczone.count(true))
                               .arg(s.numer, s.punkty)
                               .arg(s.pytania.size()));
}

void Odpowiedz(Test& okno, int k) {
    QTest::mouseClick(okno.findChild<QAbstractButton*>(QStringLiteral("Odp%1").arg(k)), Qt::LeftButton);
}

// Opens a folder of the chooser's folder list by a double click.
void OtworzFolder(fOpen* wybor, const QString& tekst) {
    // Searches the whole tree, not just the top level, because the temporary folder sits below the
    // folders leading to the program folder. A failing QVERIFY2 returns from this helper only,
    // after marking the test failed.
    const auto znalezione = wybor->Dir1->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!znalezione.isEmpty(), qPrintable(tekst));
    // The last argument asks KliknijWpis for a double click, which is what enters a folder.
    KliknijWpis(wybor->Dir1, wybor->Dir1->indexFromItem(znalezione.first()), true);
}

// Selects a file of the chooser's file list by a click.
void ZaznaczPlik(fOpen* wybor, const QString& nazwa) {
    const auto znalezione = wybor->File1->findItems(nazwa, Qt::MatchExactly);
    QVERIFY2(!znalezione.isEmpty(), qPrintable(nazwa));
    KliknijWpis(wybor->File1, wybor->File1->indexFromItem(znalezione.first()));
    // Checks that a click on the entry also makes it the file the chooser reports, since OK acts
    // on nazwaPliku and not on the highlighted row.
    QCOMPARE(wybor->File1->nazwaPliku(), nazwa);
}

}  // namespace

namespace QTest {
// Lets QCOMPARE on two Stan values print both through Opis.
template <>
char* toString(const Stan& s) {
    return Opis(s);
}
}  // namespace QTest

void TestMopen::init() {
    tmp_ = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath() + "/tmp-XXXXXX");
    QVERIFY(tmp_->isValid());
    okno_ = std::make_unique<Test>();
    okno_->show();
    QVERIFY(QTest::qWaitForWindowActive(okno_.get()));
}

void TestMopen::cleanup() {
    okno_.reset();
    // Gives the owner read and write rights back on the file the "nieczytelny" row makes
    // unreadable, before the temporary folder is removed. In every other row that file does not
    // exist, so the call just fails.
    QFile::setPermissions(tmp_->path() + "/nieczytelny.tst", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    tmp_.reset();
    // Each test must leave no modal window open, neither a chooser nor a message box.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestMopen::wybierz(Test& okno, std::function<void(fOpen*)> akcja, bool poKomunikacie) {
    // Set up before the key press so it is already waiting when Ctrl+O opens the modal chooser.
    // wykonane() then tells whether the action ran.
    const OknoModalne<fOpen> wybor(akcja);
    QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
    QVERIFY(wybor.wykonane());
    // A message box shown from the chooser takes focus away, so the test gives the main window its
    // activation back itself before the check below.
    if (poKomunikacie) okno.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
}

// The first set, Ala.TST, chosen and its first question answered right.
void TestMopen::rozpocznijAla(Test& okno) {
    wybierz(okno, [](fOpen* w) {
        ZaznaczPlik(w, "Ala.TST");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    // Button 0 is the right answer to Ala's first question. The worked result is question 2 with 1
    // point.
    Odpowiedz(okno, 0);
    QCOMPARE(StanTestu(okno).numer, "2");
    QCOMPARE(StanTestu(okno).punkty, "1");
}

void TestMopen::pierwszePokazanieWFolderzeProgramu() {
    Test& okno = *okno_;
    const Stan przed = StanTestu(okno);
    QString folder, wybrany;
    QStringList pliki;
    QWidget* fokus = nullptr;
    fOpen* wybor = nullptr;
    wybierz(okno, [&](fOpen* w) {
        wybor = w;
        folder = w->Dir1->sciezka();
        // Records every entry of the file list, in the order shown.
        for (int i = 0; i < w->File1->count(); ++i) pliki << w->File1->item(i)->text();
        wybrany = w->File1->nazwaPliku();
        fokus = w->focusWidget();
        // Cancel, so that the last check can show that merely looking leaves the quiz as it was.
        QTest::mouseClick(w->Command2, Qt::LeftButton);
    });

    QCOMPARE(folder, QDir::cleanPath(QCoreApplication::applicationDirPath()));
    // Only the three sets are listed. The text file is left out, "Ala.TST" with its upper-case
    // extension is kept, and "zestaw 2" comes before "zestaw 10", so numbers are ordered by value
    // rather than character by character.
    QCOMPARE(pliki, (QStringList{"Ala.TST", "zestaw 2.tst", "zestaw 10.tst"}));
    QCOMPARE(wybrany, "Ala.TST");
    // The folder list, not the file list or a button, holds the focus when the chooser first
    // appears.
    QCOMPARE(fokus, wybor->Dir1);
    QCOMPARE(wybor->parent(), &okno);
    // Compares cache keys, so both windows must carry the same icon, not just a similar one.
    QCOMPARE(wybor->windowIcon().cacheKey(), okno.windowIcon().cacheKey());
    QCOMPARE(StanTestu(okno), przed);
}

void TestMopen::okIPonowneOtwarcie() {
    Test& okno = *okno_;
    fOpen* pierwszy = nullptr;
    wybierz(okno, [&](fOpen* w) {
        pierwszy = w;
        ZaznaczPlik(w, "zestaw 10.tst");
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    Stan s = StanTestu(okno);
    QCOMPARE(s.pytanie, "Z10: pytanie 1");
    QCOMPARE(s.odpowiedzi, (QStringList{"Z10 a", "Z10 b", "Z10 c", "Z10 d"}));
    QCOMPARE(s.wlaczone, (QList<bool>{true, true, true, true}));
    QCOMPARE(s.numer, "1");
    QCOMPARE(s.punkty, "0");
    // "zestaw 10.tst" holds three questions, while the labels show only the first.
    QCOMPARE(okno.iloscPytan(), 3);

    QString folder, wybrany;
    wybierz(okno, [&](fOpen* w) {
        // The second Ctrl+O reuses the very same chooser object rather than building a new one.
        QCOMPARE(w, pierwszy);
        folder = w->Dir1->sciezka();
        wybrany = w->File1->nazwaPliku();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QCOMPARE(folder, QDir::cleanPath(QCoreApplication::applicationDirPath()));
    // The file chosen last time is preselected again.
    QCOMPARE(wybrany, "zestaw 10.tst");
    QCOMPARE(StanTestu(okno), s);
}

// The four ways the learner can leave the chooser without loading a set.
enum class Rezygnacja { Anuluj, Esc, EnterPotemEsc, Zamkniecie };
Q_DECLARE_METATYPE(Rezygnacja)

void TestMopen::rezygnacjaNieRuszaTestu_data() {
    QTest::addColumn<Rezygnacja>("sposob");
    QTest::newRow("Anuluj") << Rezygnacja::Anuluj;
    QTest::newRow("Esc") << Rezygnacja::Esc;
    QTest::newRow("Enter_nic_potem_Esc") << Rezygnacja::EnterPotemEsc;
    QTest::newRow("zamkniecie_okna_wyboru") << Rezygnacja::Zamkniecie;
}

void TestMopen::rezygnacjaNieRuszaTestu() {
    QFETCH(Rezygnacja, sposob);
    Test& okno = *okno_;
    rozpocznijAla(okno);
    const Stan przed = StanTestu(okno);
    // The temporary folder's own name, which is how it appears as an entry in the folder list.
    const QString podfolder = QFileInfo(tmp_->path()).fileName();

    bool widocznyPoEnter = false;
    wybierz(okno, [&](fOpen* w) {
        // A file is selected and another folder is opened before backing out, so there is a choice
        // that must not take effect.
        ZaznaczPlik(w, "zestaw 2.tst");
        OtworzFolder(w, podfolder);
        switch (sposob) {
        case Rezygnacja::Anuluj: QTest::mouseClick(w->Command2, Qt::LeftButton); break;
        case Rezygnacja::Esc: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        case Rezygnacja::EnterPotemEsc:
            // Goes back to the program's folder, whose entry is named "program", so "zestaw 2.tst"
            // is listed and can be selected again.
            OtworzFolder(w, "program");
            ZaznaczPlik(w, "zestaw 2.tst");
            // Return is pressed first on the file list and then on OK, each given the focus first.
            // The chooser must still be shown afterwards, since neither key press loads the set.
            for (QWidget* cel : {static_cast<QWidget*>(w->File1), static_cast<QWidget*>(w->Command1)}) {
                cel->setFocus();
                QTest::keyClick(cel, Qt::Key_Return);
            }
            widocznyPoEnter = w->isVisible();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            break;
        case Rezygnacja::Zamkniecie: w->close(); break;
        }
    });
    QCOMPARE(StanTestu(okno), przed);
    if (sposob == Rezygnacja::EnterPotemEsc) QVERIFY(widocznyPoEnter);

    // Hidden, the chooser keeps its folder; closed, it starts anew from the
    // program's own folder.
    QString folder;
    wybierz(okno, [&](fOpen* w) {
        folder = w->Dir1->sciezka();
        w->reject();
    });
    // After EnterPotemEsc the chooser had gone back to the program folder itself, so it reopens
    // there just as a closed one does.
    const bool zamkniety = sposob == Rezygnacja::Zamkniecie;
    QCOMPARE(folder, zamkniety || sposob == Rezygnacja::EnterPotemEsc
                         ? QDir::cleanPath(QCoreApplication::applicationDirPath())
                         : tmp_->path());
    // Whichever way the chooser was left, exactly one chooser is a child of the main window.
    QCOMPARE(okno.findChildren<fOpen*>().size(), 1);
    QCOMPARE(StanTestu(okno), przed);
}

void TestMopen::calyZestawOdCtrlODoKonca() {
    Test& okno = *okno_;
    // OK on the preselected first file, which is "Ala.TST", as the first test shows.
    wybierz(okno, [](fOpen* w) { QTest::mouseClick(w->Command1, Qt::LeftButton); });
    QCOMPARE(StanTestu(okno).pytanie, "Ala: pytanie 1");

    // Right answers are 1, 2, 3: the first and the last click score.
    const struct {
        int przycisk;
        const char* numer;
        const char* punkty;
        const char* pytanie;
    } kroki[] = {{0, "2", "1", "Ala: pytanie 2"}, {0, "3", "1", "Ala: pytanie 3"}, {2, "3", "2", "Ala: pytanie 3"}};
    for (const auto& k : kroki) {
        Odpowiedz(okno, k.przycisk);
        const Stan s = StanTestu(okno);
        QCOMPARE(s.numer, k.numer);
        QCOMPARE(s.punkty, k.punkty);
        QCOMPARE(s.pytanie, k.pytanie);
    }
    QCOMPARE(StanTestu(okno).wlaczone, (QList<bool>{false, false, false, false}));
    // The answers of the last question stay visible after the end, with every button disabled.
    QCOMPARE(StanTestu(okno).odpowiedzi, (QStringList{"Ala a", "Ala b", "Ala c", "Ala d"}));
}

void TestMopen::ponownyWyborZaczynaOdNowa_data() {
    QTest::addColumn<bool>("doKonca");
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QString>("pytanie");
    // Picking another set in the middle of a quiz.
    QTest::newRow("w_trakcie_inny_zestaw") << false << "zestaw 2.tst"
                                           << "Z2: pytanie 1";
    // Picking the same set again after it has ended.
    QTest::newRow("po_koncu_ten_sam") << true << "Ala.TST"
                                      << "Ala: pytanie 1";
}

void TestMopen::ponownyWyborZaczynaOdNowa() {
    QFETCH(bool, doKonca);
    QFETCH(QString, plik);
    QFETCH(QString, pytanie);
    Test& okno = *okno_;
    rozpocznijAla(okno);
    if (doKonca) {
        // Buttons 1 and 2 are the right answers to questions 2 and 3. Together with the first
        // right answer this gives 3 points, and all buttons become disabled.
        Odpowiedz(okno, 1);
        Odpowiedz(okno, 2);
        QCOMPARE(StanTestu(okno).wlaczone, (QList<bool>{false, false, false, false}));
        QCOMPARE(StanTestu(okno).punkty, "3");
    }

    wybierz(okno, [&](fOpen* w) {
        ZaznaczPlik(w, plik);
        QTest::mouseClick(w->Command1, Qt::LeftButton);
    });
    const Stan s = StanTestu(okno);
    QCOMPARE(s.pytanie, pytanie);
    QCOMPARE(s.numer, "1");
    QCOMPARE(s.punkty, "0");
    // Both rows must reset the number, the points and the buttons as for a fresh start.
    QCOMPARE(s.wlaczone, (QList<bool>{true, true, true, true}));
}

// What happens to the chosen file after it is selected and before OK: nothing, it is removed, or
// it is replaced by a folder of the same name.
enum class Psucie { Nic, Usun, ZamienNaFolder };
Q_DECLARE_METATYPE(Psucie)

void TestMopen::bladWczytaniaZostawiaTest_data() {
    QTest::addColumn<QString>("plik");
    QTest::addColumn<QByteArray>("tresc");
    QTest::addColumn<Psucie>("poWyborze");
    QTest::addColumn<bool>("odbierzPrawa");
    QTest::addColumn<QStringList>("powod");
    // Used by rows whose failure comes from the file system and not from the content.
    const QByteArray dobry = ZestawTrzechPytan("dobry");
    QTest::newRow("usuniety_miedzy_wyborem_a_wczytaniem")
        << "znika.tst" << dobry << Psucie::Usun << false << QStringList{"plik nie istnieje"};
    QTest::newRow("folder_o_nazwie_tst") << "x.tst" << dobry << Psucie::ZamienNaFolder << false
                                         << QStringList{"to nie jest zwykły plik"};
    QTest::newRow("pusty_plik") << "pusty.tst" << QByteArray() << Psucie::Nic << false
                                << QStringList{"nie zawiera ani jednego pełnego pytania"};
    // The second question names answer 300. The message must name the question, the line and the
    // bad value, and must say which values are allowed.
    QTest::newRow("poprawna_300") << "300.tst"
                                  << QByteArray(
                                         "\"p1\",\"a\",\"b\",\"c\",\"d\",1\r\n"
                                         "\"p2\",\"a\",\"b\",\"c\",\"d\",300\r\n")
                                  << Psucie::Nic << false
                                  << QStringList{"pytanie nr 2", "wiersz 2", "„300”", "musi to być 1, 2, 3 albo 4"};
    QTest::newRow("nieczytelny") << "nieczytelny.tst" << dobry << Psucie::Nic << true
                                 << QStringList{"brak uprawnień do odczytu"};
}

void TestMopen::bladWczytaniaZostawiaTest() {
    QFETCH(QString, plik);
    QFETCH(QByteArray, tresc);
    QFETCH(Psucie, poWyborze);
    QFETCH(bool, odbierzPrawa);
    QFETCH(QStringList, powod);
    const QString sciezka = tmp_->path() + '/' + plik;
    QVERIFY(Utworz(sciezka, tresc));
    std::optional<BezOdczytu> bezOdczytu;
    if (odbierzPrawa) {
        // Takes away read rights from the file. When that does not succeed, the row is skipped
        // with the reason BezOdczytu reports instead of being failed.
        bezOdczytu.emplace(std::filesystem::path(sciezka.toStdU16String()));
        if (!bezOdczytu->udane()) QSKIP(bezOdczytu->powod().c_str());
    }

    Test& okno = *okno_;
    rozpocznijAla(okno);
    const Stan przed = StanTestu(okno);

    QString tytul, tekst;
    // Set up before Ctrl+O, so it catches the message box with object name "bladWczytania" that
    // appears after OK is clicked inside the chooser. Return dismisses it.
    const OknoModalne<QMessageBox> komunikat(
        [&](QMessageBox* m) {
            tytul = m->windowTitle();
            tekst = m->text();
            QTest::keyClick(m, Qt::Key_Return);
        },
        "bladWczytania");
    wybierz(
        okno,
        [&](fOpen* w) {
            OtworzFolder(w, QFileInfo(tmp_->path()).fileName());
            ZaznaczPlik(w, plik);
            // Done after the file is selected, so the chooser still lists the file but the load
            // meets a file that is gone or a folder.
            if (poWyborze != Psucie::Nic) QVERIFY(QFile::remove(sciezka));
            if (poWyborze == Psucie::ZamienNaFolder) QVERIFY(QDir().mkdir(sciezka));
            QTest::mouseClick(w->Command1, Qt::LeftButton);
        },
        true);

    QVERIFY(komunikat.wykonane());
    // The message quotes the full path in „ ” marks, using the platform's own separators.
    QVERIFY2(tekst.contains("„" + QDir::toNativeSeparators(sciezka) + "”"), qPrintable(tekst));
    for (const QString& s : powod) QVERIFY2(tekst.contains(s), qPrintable(tekst));
    QVERIFY(!tytul.isEmpty());
    QCOMPARE(StanTestu(okno), przed);

    // The quiz goes on where it was.
    Odpowiedz(okno, 1);
    // Button 1 is right for Ala's second question. Traced: 1 point plus 1 gives 2, and the quiz
    // moves from question 2 to 3.
    QCOMPARE(StanTestu(okno).numer, "3");
    QCOMPARE(StanTestu(okno).punkty, "2");
}

QTEST_MAIN(TestMopen)
#include "test_mopen.moc"
