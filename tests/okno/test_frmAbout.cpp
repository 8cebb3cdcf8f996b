// The About box: its texts, its keys and its web page button.

#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "OknoModalne.h"
#include "Pomocnicze.h"
#include "PrzyciskZawijany.h"
#include "frmAbout.h"

using namespace kwizor;

// Takes the addresses that the program hands to the system's browser.
class Przegladarka : public QObject {
    Q_OBJECT

public:
    // Each address handed to the browser is appended in call order, so stronaWww can demand
    // exactly one open and no repeat.
    QList<QUrl> adresy;

public slots:
    // Named as a string in setUrlHandler and called by QDesktopServices::openUrl with the address
    // being opened.
    void otworz(const QUrl& adres) { adresy.append(adres); }
};

class TestOknaOProgramie : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UstawAplikacjeTestu(); }

    // Runs after every test function, so an https handler set by one test, pointing at that test's
    // local Przegladarka, does not carry into the next.
    void cleanup() { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    void teksty() {
        frmAbout okno;
        QCOMPARE(okno.windowTitle(), QStringLiteral("O programie Kwizor"));
        const QList<QPair<QString, QString>> oczekiwane{
            {"lblTitle", "Kwizor"},
            {"lblVersion", "Wersja 1.0.0"},
            {"lblDescription", QStringLiteral("Ten program przepytuje Ciebie ze znajomości programu Trelomir")},
        };
        for (const auto& [nazwa, tekst] : oczekiwane) QCOMPARE(okno.findChild<QLabel*>(nazwa)->text(), tekst);
        QVERIFY(!okno.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text().isEmpty());
        QCOMPARE(okno.findChild<QPushButton*>(QStringLiteral("cmdOK"))->text(), QStringLiteral("OK"));
        QCOMPARE(okno.findChild<PrzyciskZawijany*>(QStringLiteral("cmdSysInfo"))->tekst(),
                 QStringLiteral("Strona WWW autora programu"));
        // The icon label must hold a 32 x 32 pixmap.
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().size(), QSize(32, 32));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("lblTitle"))->font().bold(), true);
        QCOMPARE(okno.size(), QSize(387, 250));
        // Equal minimum and maximum sizes keep the box from being resized.
        QCOMPARE(okno.minimumSize(), okno.maximumSize());
    }

    void okWyroznionyNaStarcie() {
        frmAbout okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        auto* ok = okno.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        // OK must be the default button and hold the focus as soon as the box is active, so Enter
        // closes it at once; the next Tab stop is the web page button.
        QVERIFY(ok->isDefault());
        QCOMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), okno.findChild<QWidget*>(QStringLiteral("cmdSysInfo")));
    }

    // Enter, Esc, a click on OK and the close box all close the box.
    void zamykanie_data() {
        QTest::addColumn<QString>("sposob");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Return") << "Return";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("klikniecie_OK") << "OK";
        QTest::newRow("przycisk_zamykania") << "zamknij";
    }

    void zamykanie() {
        QFETCH(QString, sposob);
        frmAbout okno;
        bool widoczne = false;
        // The handler gets the box as it comes up, records whether it is this box and already
        // visible, then closes it the way the row names.
        OknoModalne<> zamknij([&](QWidget* w) {
            widoczne = w == &okno && w->isVisible();
            if (sposob == "Enter")
                QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
            else if (sposob == "Return")
                QTest::keyClick(w, Qt::Key_Return);
            else if (sposob == "Esc")
                QTest::keyClick(w, Qt::Key_Escape);
            else if (sposob == "OK")
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
            else
                w->windowHandle()->close();
            if (w->isVisible()) w->close();  // never leave the test hanging
        });
        // exec blocks in its own event loop, so activation is queued to run once that loop starts
        // and the keys reach an active window.
        QTimer::singleShot(0, &okno, [&okno] { okno.activateWindow(); });
        okno.exec();
        // Both checks fail if the handler never ran or saw another widget, which would mean the
        // box was not shown modally.
        QVERIFY(zamknij.wykonane());
        QVERIFY(widoczne);
        QVERIFY(!okno.isVisible());
        // Esc is OK, not a refusal.
        if (sposob != "zamknij") QCOMPARE(okno.result(), int(QDialog::Accepted));
    }

    // The web page goes to the system's browser; the box stays open.
    void stronaWww() {
        Przegladarka przegladarka;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &przegladarka, "otworz");
        frmAbout okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        // Comparing whole lists checks that the click opened exactly one address, and that it is
        // the author's page.
        QCOMPARE(przegladarka.adresy, QList<QUrl>{QUrl(QString::fromLatin1(frmAbout::AdresStronyAutora))});
        QCOMPARE(przegladarka.adresy.value(0).scheme(), QStringLiteral("https"));
        QVERIFY(okno.isVisible());
        // No modal widget remains, so a successful open shows no error box on top of the About
        // box.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Without a browser the box says so and shows the address to copy.
    void stronaWwwBezPrzegladarki() {
        Przegladarka przegladarka;
        // A handler that cannot take the address: openUrl reports failure.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &przegladarka, "nieOtwiera");
        frmAbout okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QString nazwa, tekst;
        Qt::TextInteractionFlags flagi;
        QMessageBox::Icon ikona = QMessageBox::NoIcon;
        // The handler copies what the warning box shows before closing it, because the box is gone
        // once the click returns.
        OknoModalne<> zamknij([&](QWidget* w) {
            nazwa = w->objectName();
            if (auto* pudelko = qobject_cast<QMessageBox*>(w)) {
                tekst = pudelko->text();
                flagi = pudelko->textInteractionFlags();
                ikona = pudelko->icon();
            }
            w->close();
        });
        // The click makes the box try to open the page; the failing handler makes it show its
        // warning instead.
        QTest::mouseClick(okno.findChild<QPushButton*>(QStringLiteral("cmdSysInfo")), Qt::LeftButton);
        QVERIFY(zamknij.wykonane());
        QCOMPARE(nazwa, QStringLiteral("bladPrzegladarki"));
        QCOMPARE(ikona, QMessageBox::Warning);
        QVERIFY2(tekst.contains(QString::fromLatin1(frmAbout::AdresStronyAutora)), qPrintable(tekst));
        QVERIFY2(tekst.contains(QStringLiteral("przeglądarki")), qPrintable(tekst));
        // The text must be selectable with the mouse so the address can be copied by hand.
        QVERIFY(flagi & Qt::TextSelectableByMouse);
        // The About box itself stays open after the warning is closed.
        QVERIFY(okno.isVisible());
    }
};

QTEST_MAIN(TestOknaOProgramie)
#include "test_frmAbout.moc"
