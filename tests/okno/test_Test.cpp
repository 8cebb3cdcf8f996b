// The main window driven as a user drives it: keys, clicks and menus.

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>

#include "Komunikaty.h"
#include "OknoModalne.h"
#include "OknoTestu.h"
#include "Pomocnicze.h"
#include "Twipy.h"

using namespace kwizor;

namespace {

// Runs `dzialanie` in the application's event loop and tells whether the
// program asked to end (QCoreApplication::exit(0)) within a few seconds.
// Closing the last window must not count as ending, so that is switched off.
bool KonczyProgram(const std::function<void()>& dzialanie) {
    // Keeps the application's quit-on-last-window setting so that it can be put back once the loop
    // has ended, leaving it unchanged for the slots that run after this one.
    const bool zamykanieOkna = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    // Queued with a zero delay so that the action runs only once exec() below has started the
    // loop; called directly, an exit(0) inside it would come while no event loop runs, where
    // QCoreApplication::exit does nothing, and exec() would then wait for the deadline.
    QTimer::singleShot(0, dzialanie);
    QTimer czas;
    czas.setSingleShot(true);
    // The deadline: after 5000 ms the loop ends with code 1, so an action that never makes the
    // program end gives a failed check instead of a hung test.
    QObject::connect(&czas, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    czas.start(5000);
    // exec() returns the code of the first exit() that reaches the running loop: 0 from the
    // program ending, 1 from the deadline.
    const int wynik = QCoreApplication::exec();
    QApplication::setQuitOnLastWindowClosed(zamykanieOkna);
    // Only 0 counts as ending; the deadline's 1 or any other code does not.
    return wynik == 0;
}

}  // namespace

// Every slot builds its own Test window on the stack, so no quiz state passes from one slot to the
// next; a slot with a _data partner runs once per row added there, and QFETCH reads that row's
// columns.
class TestOknaGlownego : public QObject {
    Q_OBJECT

private slots:
    // initTestCase runs once before every other slot, so each window made below already has the
    // application's name, version and icon.
    void initTestCase() { UstawAplikacjeTestu(); }

    void stanPoczatkowy() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(okno.windowTitle(), QStringLiteral("Test wiedzy o Trelomir"));
        const QStringList start = Stan(okno);
        // With no set loaded the question label is empty, numbering starts at 1 with 0 points, and
        // all four buttons are disabled and empty.
        QCOMPARE(start, (QStringList{"pytanie=", "numer=1", "punkty=0", "odp0= wył.", "odp1= wył.", "odp2= wył.",
                                     "odp3= wył."}));
        // Disabled buttons take no click and no key.
        for (int k = 0; k < 4; ++k)
            for (Sposob s : {Sposob::Klikniecie, Sposob::Klawisz, Sposob::KlawiszNumeryczny}) Odpowiedz(okno, k, s);
        // Twelve attempts, four buttons each tried in three ways, must leave every caption and
        // flag exactly as it was.
        QCOMPARE(Stan(okno), start);
    }

    // Each row gives a control's place in twips as x, y, width, height; ProstokatTwipy turns them
    // into the pixel rectangle that geometry() must match exactly. The row "Pytanko" checks the
    // widget named PytankoPrzewijane.
    void geometria_data() {
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<QRect>("twipy");
        QTest::newRow("Label1") << "Label1" << QRect(120, 120, 1455, 255);
        QTest::newRow("NumerPytania") << "NumerPytania" << QRect(1680, 120, 375, 255);
        QTest::newRow("Label2") << "Label2" << QRect(120, 360, 1335, 255);
        QTest::newRow("Punkty") << "Punkty" << QRect(1680, 360, 495, 255);
        QTest::newRow("Label3") << "Label3" << QRect(120, 720, 735, 255);
        QTest::newRow("Pytanko") << "PytankoPrzewijane" << QRect(120, 960, 4455, 495);
        QTest::newRow("Odp0") << "Odp0" << QRect(240, 1680, 1935, 375);
        QTest::newRow("Odp1") << "Odp1" << QRect(2520, 1680, 1935, 375);
        QTest::newRow("Odp2") << "Odp2" << QRect(240, 2160, 1935, 375);
        QTest::newRow("Odp3") << "Odp3" << QRect(2520, 2160, 1935, 375);
    }

    void geometria() {
        QFETCH(QString, nazwa);
        QFETCH(QRect, twipy);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        const auto* kontrolka = okno.findChild<QWidget*>(nazwa);
        QVERIFY(kontrolka);
        QCOMPARE(kontrolka->geometry(), kwizor::ProstokatTwipy(twipy.x(), twipy.y(), twipy.width(), twipy.height()));
        // The client area is 4680 x 2655 twips; the window adds only its menu bar.
        QCOMPARE(okno.centralWidget()->size(), QSize(312, 177));
        // The width stays 312 pixels, which is 4680 twips at 15 twips per pixel, as 2655 twips
        // give the 177; the height adds whatever the menu bar takes on this platform.
        QCOMPARE(okno.size(), QSize(312, 177 + okno.menuBar()->height()));
        // Equal minimum and maximum sizes keep the window from being resized, and the flags below
        // leave only the close box among the title bar buttons.
        QCOMPARE(okno.minimumSize(), okno.maximumSize());
        QVERIFY(!(okno.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(okno.windowFlags() & Qt::WindowCloseButtonHint);
    }

    // Each row: the menu's object name, its title, the action's object name, the action's text and
    // its shortcut.
    void menu_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("tytulMenu");
        QTest::addColumn<QString>("pozycja");
        QTest::addColumn<QString>("tytul");
        QTest::addColumn<QKeySequence>("skrot");
        QTest::newRow("mopen") << "program"
                               << "Program"
                               << "mopen" << QStringLiteral("Wybierz zestaw pytań")
                               << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("koniec") << "program"
                                << "Program"
                                << "koniec"
                                << "Koniec" << QKeySequence(Qt::Key_F12);
        QTest::newRow("autor") << "pomoc"
                               << "Pomoc"
                               << "autor"
                               << "O programie" << QKeySequence(Qt::CTRL | Qt::Key_A);
    }

    // The window is never shown here: only its object tree is checked, that the action sits in
    // that menu and the menu in the menu bar.
    void menu() {
        QFETCH(QString, menu);
        QFETCH(QString, tytulMenu);
        QFETCH(QString, pozycja);
        QFETCH(QString, tytul);
        QFETCH(QKeySequence, skrot);
        Test okno;
        auto* m = okno.findChild<QMenu*>(menu);
        QVERIFY(m);
        QCOMPARE(m->title(), tytulMenu);
        QVERIFY(okno.menuBar()->actions().contains(m->menuAction()));
        auto* a = okno.findChild<QAction*>(pozycja);
        QVERIFY(a);
        QVERIFY(m->actions().contains(a));
        QCOMPARE(a->text(), tytul);
        QCOMPARE(a->shortcut(), skrot);
    }

    // Ctrl+O reaches "Wybierz zestaw pytań" with the menus closed.
    void ctrlO() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // The spy is set before the key goes out, so it counts each trigger the shortcut causes.
        QSignalSpy wybrano(okno.findChild<QAction*>(QStringLiteral("mopen")), &QAction::triggered);
        // The chooser, once it is there, opens modally: send it away with Esc.
        OknoModalne<> zamknij([](QWidget* w) { w->close(); });
        QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
        // Exactly one trigger: the shortcut fires once for one key press.
        QCOMPARE(wybrano.count(), 1);
    }

    // Ctrl+A shows the About box modally; it is gone once it has closed, so
    // the next showing makes a new one.
    void ctrlA_data() {
        // Both keys must close the About box, once with Enter and once with Esc.
        QTest::addColumn<int>("klawisz");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void ctrlA() {
        QFETCH(int, klawisz);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // A QPointer turns null once the widget it points to is deleted, which is how the test
        // sees that the closed box is destroyed rather than only hidden.
        QPointer<QWidget> pokazane;
        QString tytul;
        // The second round shows that a new box is made; the window is activated first because
        // offscreen may not give the focus back after the first box closes.
        for (int raz = 0; raz < 2; ++raz) {
            OknoModalne<> zamknij([&](QWidget* w) {
                pokazane = w;
                tytul = w->windowTitle();
                QTest::keyClick(w, static_cast<Qt::Key>(klawisz));
            });
            QVERIFY(Aktywuj(okno));
            QTest::keyClick(&okno, Qt::Key_A, Qt::ControlModifier);
            // The handler must have run, so the shortcut did open a modal box.
            QVERIFY(zamknij.wykonane());
            QCOMPARE(tytul, QStringLiteral("O programie Kwizor"));
            QVERIFY(pokazane.isNull());
            // Cleared so that the second round cannot pass on the title the first round recorded.
            tytul.clear();
        }
    }

    // A whole set played to its end; keys 1-4 (main row and keypad) answer
    // just as clicks do. trzy.tst: right answers 2, 4, 1.
    void rozgrywka_data() {
        // odpowiedzi holds button indexes 0-3, one per question, so the right answers 2, 4, 1 are
        // indexes 1, 3, 0. Traced: {1,3,0} is all right, 3 points; {0,0,3} none, 0; {1,2,0} right,
        // wrong, right, 2; {1,3,2} right, right, wrong, 2.
        QTest::addColumn<QList<int>>("odpowiedzi");
        QTest::addColumn<int>("sposob");
        QTest::addColumn<QStringList>("numery");
        QTest::addColumn<QString>("punkty");
        // The number shown after each answer: 2, then 3, and still 3 after the last answer, since
        // the quiz stops on its last question instead of moving past it.
        const QStringList numery{"2", "3", "3"};
        QTest::newRow("klikniecia_dobre") << QList<int>{1, 3, 0} << int(Sposob::Klikniecie) << numery << "3";
        QTest::newRow("klikniecia_zle") << QList<int>{0, 0, 3} << int(Sposob::Klikniecie) << numery << "0";
        QTest::newRow("klawisze_mieszane") << QList<int>{1, 2, 0} << int(Sposob::Klawisz) << numery << "2";
        QTest::newRow("klawiatura_numeryczna")
            << QList<int>{1, 3, 2} << int(Sposob::KlawiszNumeryczny) << numery << "2";
    }

    void rozgrywka() {
        QFETCH(QList<int>, odpowiedzi);
        QFETCH(int, sposob);
        QFETCH(QStringList, numery);
        QFETCH(QString, punkty);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        // A freshly loaded set starts on question 1 with 0 points and all four answers enabled.
        QCOMPARE(Stan(okno), (QStringList{QStringLiteral("pytanie=Ile nóg ma pająk?"), "numer=1", "punkty=0",
                                          QStringLiteral("odp0=Sześć wł."), "odp1=Osiem wł.",
                                          QStringLiteral("odp2=Dziesięć wł."), "odp3=Cztery wł."}));
        for (int i = 0; i < odpowiedzi.size(); ++i) {
            // Odpowiedz maps index k to key 1+k, so index 1 is the key "2" on the main row or the
            // keypad.
            Odpowiedz(okno, odpowiedzi[i], static_cast<Sposob>(sposob));
            QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), numery[i]);
        }
        const QStringList koniec{QStringLiteral("pytanie=Która litera jest samogłoską?"),
                                 "numer=3",
                                 "punkty=" + punkty,
                                 QStringLiteral("odp0=a wył."),
                                 QStringLiteral("odp1=b wył."),
                                 QStringLiteral("odp2=c wył."),
                                 QStringLiteral("odp3=d wył.")};
        // After the last answer the last question stays on screen and every button is disabled.
        QCOMPARE(Stan(okno), koniec);
        // Finished: nothing answers any more.
        for (int k = 0; k < 4; ++k) Odpowiedz(okno, k, static_cast<Sposob>(sposob));
        QCOMPARE(Stan(okno), koniec);
    }

    // Only the first real press may answer; the repeats below go only through the
    // shortcut-override check marked as autorepeat, with no time stamp.
    void klawiszPrzytrzymanyNiePowtarza() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        // A held key: one press, then the system's repeats of it.
        QTest::keyPress(&okno, Qt::Key_2);
        for (int i = 0; i < 3; ++i)
            qt_sendShortcutOverrideEvent(&okno, 0, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"), true);
        QTest::keyRelease(&okno, Qt::Key_2);
        // Question 2 means exactly one answer was taken from the held key.
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("2"));
    }

    // A held key as X11 and other systems really deliver it: one physical
    // press is one answer, however its repeats come.
    void klawiszPrzytrzymanyJakWSystemie_data() {
        using Z = KlawiszSystemu;
        // N is a press and P a release in the rows below.
        constexpr auto N = QEvent::KeyPress;
        constexpr auto P = QEvent::KeyRelease;
        QTest::addColumn<QList<KlawiszSystemu>>("zdarzenia");
        QTest::addColumn<bool>("numeryczna");
        QTest::addColumn<QString>("numer");
        // A press at 1000, then releases each followed by a press with the same time stamp, none
        // marked as repeat, and a last release at 1580; numer "2" means the whole run counts as
        // one answer.
        const QList<Z> paryX11{{N, 1000}, {P, 1500}, {N, 1500}, {P, 1533}, {N, 1533}, {P, 1566}, {N, 1566}, {P, 1580}};
        QTest::newRow("x11_pary_z_jednym_czasem") << paryX11 << false << "2";
        // The same run with the keypad modifier on every event.
        QTest::newRow("x11_pary_numeryczna") << paryX11 << true << "2";
        // Presses with no releases between them and no repeat mark still make one answer.
        QTest::newRow("same_nacisniecia_bez_znacznika")
            << QList<Z>{{N, 1000}, {N, 1500}, {N, 1533}, {N, 1566}, {P, 1580}} << false << "2";
        // Here the system does mark the repeats, and only the unmarked first press answers.
        QTest::newRow("oznaczone_powtorzenia")
            << QList<Z>{{N, 1000}, {P, 1500, true}, {N, 1500, true}, {P, 1533, true}, {N, 1533, true}, {P, 1580}}
            << false << "2";
        // Two quick presses of one's own are two answers.
        QTest::newRow("dwa_nacisniecia") << QList<Z>{{N, 1000}, {P, 1090}, {N, 1140}, {P, 1230}} << false << "3";
    }

    // The first question's right answer is key 2 and the second's is 4, so points stay 1 whether
    // key 2 answers once or twice; only the number shows the count.
    void klawiszPrzytrzymanyJakWSystemie() {
        QFETCH(QList<KlawiszSystemu>, zdarzenia);
        QFETCH(bool, numeryczna);
        QFETCH(QString, numer);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        // Wyslij delivers each event to the focused widget, a press going through the
        // shortcut-override check first, as the window system does.
        for (const KlawiszSystemu& k : zdarzenia)
            Wyslij(okno, Qt::Key_2, numeryczna ? Qt::KeypadModifier : Qt::NoModifier, k);
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), numer);
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("Punkty"))->text(), QStringLiteral("1"));
    }

    // A key held while another window took the keyboard has its release go
    // there; its next press, back in this window, is a new one.
    void klawiszPoPowrocieDoOkna() {
        // The first press at 1000 has no release here; the release went to the other window while
        // it was active.
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        Wyslij(okno, Qt::Key_2, Qt::NoModifier, {QEvent::KeyPress, 1000});
        // A second top-level widget takes the activation and the keyboard.
        QWidget inne;
        inne.show();
        QVERIFY(Aktywuj(inne));
        QVERIFY(Aktywuj(okno));
        // A press at 5000 after the window is active again must count as new even with no release
        // seen, so it answers question 2 and the number becomes 3.
        Wyslij(okno, Qt::Key_2, Qt::NoModifier, {QEvent::KeyPress, 5000});
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("3"));
    }

    // A set that cannot be used is refused with a message, and the quiz on
    // screen carries on as if nothing had happened.
    void nieudaneWczytanie_data() {
        // Each row: the path to load and a piece of text the refusal message must contain.
        QTest::addColumn<QString>("plik");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("pusty") << Dane("pusty.tst") << QStringLiteral("nie zawiera ani jednego pełnego pytania");
        QTest::newRow("poprawna_300") << Dane("poprawna300.tst") << QStringLiteral("pytanie nr 2");
        QTest::newRow("brak_pliku") << Dane("nie ma takiego.tst") << QStringLiteral("plik nie istnieje");
        // The data folder itself, a directory in place of a file.
        QTest::newRow("folder") << QString(KWIZOR_DANE) << QStringLiteral("to nie jest zwykły plik");
    }

    void nieudaneWczytanie() {
        QFETCH(QString, plik);
        QFETCH(QString, fragment);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        Odpowiedz(okno, 1, Sposob::Klikniecie);  // right: 1 point, question 2
        // The state with one right answer given: question 2, 1 point; it must survive the refusal
        // unchanged.
        const QStringList przed = Stan(okno);

        QString nazwa, tytul, tekst;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        // The handler records the box's object name and title and, when it is a QMessageBox, its
        // text and icon, then closes it.
        OknoModalne<> zamknij([&](QWidget* w) {
            auto* pudelko = qobject_cast<QMessageBox*>(w);
            nazwa = w->objectName();
            tytul = w->windowTitle();
            if (pudelko) {
                tekst = pudelko->text();
                ikona = pudelko->icon();
            }
            w->close();
        });
        // wczytajIRozpocznij returns false when the set is refused.
        QVERIFY(!okno.wczytajIRozpocznij(plik));
        QVERIFY(zamknij.wykonane());
        QCOMPARE(nazwa, QStringLiteral("bladWczytania"));
        QCOMPARE(tytul, QStringLiteral("Nie można wczytać zestawu"));
        QCOMPARE(ikona, QMessageBox::Warning);
        // The path appears with the platform's native separators, e.g. backslashes on Windows.
        QVERIFY2(tekst.contains(QDir::toNativeSeparators(plik)), qPrintable(tekst));
        QVERIFY2(tekst.contains(fragment), qPrintable(tekst));

        QCOMPARE(Stan(okno), przed);
        // The old set still plays: question 2's right answer is 4.
        Odpowiedz(okno, 3, Sposob::Klikniecie);
        // The answer at index 3 is question 2's right one, so the points go from 1 to 2.
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("Punkty"))->text(), QStringLiteral("2"));
        // Still three questions: the refused file did not replace the loaded set.
        QCOMPARE(okno.iloscPytan(), std::int16_t{3});
    }

    // A file's name longer than the box's line wraps inside the box, and the
    // text of the message stays exactly the path: copied from the box it
    // opens elsewhere, and a screen reader reads no hidden characters.
    void dlugaNazwaWKomunikacie_data() {
        // dlugosc counts the whole file name: dlugosc - 4 letters 'ż' plus the four characters of
        // ".tst", e.g. 56 of them for 60.
        QTest::addColumn<int>("dlugosc");
        QTest::addColumn<bool>("calaSciezka");  // beyond about 200 characters the folder loses its middle
        QTest::newRow("60_znakow") << 60 << true;
        QTest::newRow("150_znakow") << 150 << true;
        QTest::newRow("250_znakow") << 250 << false;
    }

    void dlugaNazwaWKomunikacie() {
        QFETCH(int, dlugosc);
        QFETCH(bool, calaSciezka);
        QTemporaryDir katalog;
        QVERIFY(katalog.isValid());
        // The name lies in a new, empty temporary folder, so loading it fails because the file is
        // not there.
        const QString plik = katalog.filePath(QString(dlugosc - 4, QChar(u'ż')) + QStringLiteral(".tst"));
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));

        QString tekst;
        QString widoczny;
        QRect pole, pudelko;
        bool calyTekst = false;
        // The handler records the message text, what the text field shows, where the field lies in
        // the box, and whether the whole document fits the field's viewport, with one pixel
        // allowed for rounding.
        OknoModalne<> zamknij([&](QWidget* w) {
            if (auto* m = qobject_cast<QMessageBox*>(w)) tekst = m->text();
            if (auto* t = w->findChild<QTextEdit*>(QStringLiteral("tekstKomunikatu"))) {
                widoczny = t->toPlainText();
                pole = QRect(t->mapTo(w, QPoint(0, 0)), t->size());
                // Every line within the field's width, every line within its height.
                calyTekst = t->document()->size().width() <= t->viewport()->width() + 1 &&
                            t->document()->size().height() <= t->viewport()->height() + 1 && t->isVisible();
            }
            pudelko = w->rect();
            w->close();
        });
        QVERIFY(!okno.wczytajIRozpocznij(plik));
        QVERIFY(zamknij.wykonane());
        // The same path loaded directly, giving the error the message must describe; it is built
        // from UTF-16 so the non-ASCII name is not passed through a narrow encoding.
        const auto wynik = kwizor::WczytajZestaw(std::filesystem::path(plik.toStdU16String()));
        QVERIFY(!wynik.udane());
        // Up to about 200 characters the message is exactly OpisBledu with the native path; beyond
        // that it must hold an ellipsis and still end the path with a separator, the whole file
        // name and the closing quote.
        if (calaSciezka)
            QCOMPARE(tekst, QString::fromStdString(
                                kwizor::OpisBledu(*wynik.blad, QDir::toNativeSeparators(plik).toStdString())));
        else
            QVERIFY2(tekst.contains(QStringLiteral("…")) &&
                         tekst.contains(QDir::toNativeSeparators(QStringLiteral("/")) + QFileInfo(plik).fileName() +
                                        QStringLiteral("”")),
                     qPrintable(tekst));
        // No zero-width space is slipped in, so the field wraps the path and copied text stays the
        // path itself.
        QVERIFY(!tekst.contains(QChar(0x200B)));
        // The field shows exactly the message's text.
        QCOMPARE(widoczny, tekst);
        QVERIFY(calyTekst);
        // The field lies inside the box; on failure its position and size are printed.
        QVERIFY2(pudelko.contains(pole),
                 qPrintable(
                     QStringLiteral("%1,%2 %3x%4").arg(pole.x()).arg(pole.y()).arg(pole.width()).arg(pole.height())));
    }

    // Once the About box or a load failure's message has closed, the keyboard
    // is back in the main window, with no window manager to hand it back
    // (offscreen has none): an answer key works at once.
    void klawiaturaWracaPoOknie_data() {
        // One row per kind of modal window that takes the keyboard away.
        QTest::addColumn<bool>("oProgramie");
        QTest::newRow("o_programie") << true;
        QTest::newRow("blad_wczytania") << false;
    }

    void klawiaturaWracaPoOknie() {
        QFETCH(bool, oProgramie);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        // Esc closes either the About box or the refusal message.
        OknoModalne<> zamknij([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        if (oProgramie)
            QTest::keyClick(&okno, Qt::Key_A, Qt::ControlModifier);
        else
            QVERIFY(!okno.wczytajIRozpocznij(Dane("pusty.tst")));
        QVERIFY(zamknij.wykonane());
        // QTRY_COMPARE keeps retrying until the main window is active, since the activation may
        // arrive only after the box has gone.
        QTRY_COMPARE(QApplication::activeWindow(), &okno);
        // The key goes where the system would send it: the focused widget, or the window when none
        // has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &okno, Qt::Key_2);
        // Question 2 shows the key was taken as an answer at once.
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("2"));
    }

    // "Koniec", F12 and the close box all end the program.
    void koniec_data() {
        // Three ways to end: the F12 shortcut, the menu item and the window's close box.
        QTest::addColumn<QString>("sposob");
        QTest::newRow("F12") << "F12";
        QTest::newRow("menu") << "menu";
        QTest::newRow("przycisk_zamykania") << "zamknij";
    }

    void koniec() {
        QFETCH(QString, sposob);
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        // The action runs inside KonczyProgram's event loop, so the test sees whether it led to
        // exit(0).
        const bool zakonczyl = KonczyProgram([&] {
            if (sposob == "F12") {
                QTest::keyClick(&okno, Qt::Key_F12);
            } else if (sposob == "menu") {
                QMenuBar* pasek = okno.menuBar();
                auto* program = okno.findChild<QMenu*>(QStringLiteral("program"));
                // A click at the centre of the "program" title in the menu bar opens that menu.
                QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->actionGeometry(program->menuAction()).center());
                // If the menu never shows, the action returns and the deadline ends the loop with
                // 1, failing the check below.
                if (!QTest::qWaitForWindowExposed(program)) return;
                auto* koniec = okno.findChild<QAction*>(QStringLiteral("koniec"));
                const QPoint miejsce = program->actionGeometry(koniec).center();
                QTest::mouseMove(program, miejsce);  // a menu takes no click the mouse has not moved to
                QTest::mouseClick(program, Qt::LeftButton, {}, miejsce);
            } else {
                // Closing the native window does what the close box in the title bar does.
                okno.windowHandle()->close();
            }
        });
        QVERIFY(zakonczyl);
        // After ending, the main window is no longer visible.
        QVERIFY(!okno.isVisible());
    }

    // Ending the program unloads the chooser, which stays hidden between
    // showings once made.
    void koniecUsuwaWybor() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        // A QPointer so that the test can see when the chooser is deleted.
        QPointer<QDialog> wybor;
        {
            // The handler keeps the chooser, sends Esc, and hides it if Esc did not.
            OknoModalne<> anuluj([&](QWidget* w) {
                wybor = qobject_cast<QDialog*>(w);
                QTest::keyClick(w, Qt::Key_Escape);
                if (w->isVisible()) w->hide();
            });
            QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
            QVERIFY(anuluj.wykonane());
        }
        // The chooser still exists after closing: it is hidden between showings, not deleted.
        QVERIFY(wybor);
        // The modal window opened by Ctrl+O is the chooser named "fOpen".
        QCOMPARE(wybor->objectName(), QStringLiteral("fOpen"));
        QVERIFY(!wybor->isVisible());
        QVERIFY(Aktywuj(okno));
        // F12 must end the program, and with it the chooser must be deleted.
        QVERIFY(KonczyProgram([&] { QTest::keyClick(&okno, Qt::Key_F12); }));
        QVERIFY(wybor.isNull());
    }
};

// QTEST_MAIN supplies a main that creates the QApplication and runs every private slot of
// TestOknaGlownego in order.
QTEST_MAIN(TestOknaGlownego)
#include "test_Test.moc"
