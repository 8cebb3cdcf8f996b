// How the windows look: the icon, captions that fit their boxes, captions
// that wrap, long texts. Pictures of the windows for a person to look at come
// from tests/zrzuty.sh.

#include <QFile>
#include <QMessageBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>

#include <cmath>

#include "OknoModalne.h"
#include "Pomocnicze.h"
#include "PrzyciskZawijany.h"
#include "Test.h"
#include "UkladNapisu.h"
#include "fOpen.h"
#include "frmAbout.h"

using namespace kwizor;

namespace {

bool WLiterze(int wiersz, int kolumna) {
    const bool belka = wiersz >= 4 && wiersz <= 6 && kolumna >= 6 && kolumna <= 25;
    const bool noga = wiersz >= 7 && wiersz <= 26 && kolumna >= 14 && kolumna <= 17;
    return belka || noga;
}

// Does `tekst` fit inside the label's box in the label's font?
bool Miesci(const QLabel* etykieta) {
    const QRect pole = etykieta->contentsRect();
    const int flagi = int(etykieta->alignment()) | (etykieta->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect potrzeba = etykieta->fontMetrics().boundingRect(pole, flagi, etykieta->text());
    return pole.contains(potrzeba);
}

// The window as a picture, as the screen would show it.
bool DajeObraz(QWidget& okno) {
    QTest::qWait(20);  // let pending relayouts (the question's scroll bar) happen
    return !okno.grab().isNull();
}

}  // namespace

class TestWygladu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UstawAplikacjeTestu(); }

    void ikona_data() {
        QTest::addColumn<QImage>("obraz");
        QTest::newRow("w_programie") << kwizor::IkonaProgramu().pixmap(32, 32).toImage();
    }

    void ikona() {
        QFETCH(QImage, obraz);
        QCOMPARE(obraz.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = obraz.pixel(x, y);
                const QRgb oczekiwany = WLiterze(y, x) ? qRgba(255, 255, 0, 255) : 0;
                if ((qAlpha(p) == 0 ? 0 : p) != oczekiwany)
                    QFAIL(
                        qPrintable(QStringLiteral("piksel w wierszu %1, kolumnie %2: %3").arg(y).arg(x).arg(p, 8, 16)));
            }
    }

    // The icon theme's pictures: the same T, its edges on whole pixels, on a
    // dark backing with a light rim, so it shows on light and dark panels.
    void ikonyMotywu_data() {
        QTest::addColumn<int>("n");
        for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void ikonyMotywu() {
        QFETCH(int, n);
        const QImage obraz(QStringLiteral(KWIZOR_ZASOBY "/ikony/kwizor-%1x%1.png").arg(n));
        QCOMPARE(obraz.size(), QSize(n, n));
        const auto piksel = [n](double siatka) { return static_cast<int>(std::floor(siatka * n / 32.0 + 0.5)); };
        const QRect belka(QPoint(piksel(6), piksel(4)), QPoint(piksel(26) - 1, piksel(7) - 1));
        const QRect noga(QPoint(piksel(14), piksel(7)), QPoint(piksel(18) - 1, piksel(27) - 1));
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const QRgb p = obraz.pixel(x, y);
                const QPointF srodek((x + 0.5) * 32.0 / n, (y + 0.5) * 32.0 / n);
                const bool wLiterze = belka.contains(x, y) || noga.contains(x, y);
                // The backing, away from its round corners.
                const bool naTle = QRectF(3, 6, 26, 20).contains(srodek) || QRectF(6, 3, 20, 26).contains(srodek);
                if (wLiterze ? p != qRgba(255, 255, 0, 255) : naTle && (qAlpha(p) != 255 || qGray(p) > 100))
                    QFAIL(qPrintable(QStringLiteral("piksel (%1, %2): %3").arg(x).arg(y).arg(p, 8, 16)));
            }
        for (const QPoint rog : {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
            QCOMPARE(qAlpha(obraz.pixel(rog)), 0);
        if (n >= 32) {  // the rim, one design pixel wide, left of the middle
            const QRgb brzeg = obraz.pixel(n * 3 / 64, n / 2);
            QVERIFY2(qAlpha(brzeg) == 255 && qGray(brzeg) > 180, qPrintable(QString::number(brzeg, 16)));
        }
    }

    // The scalable picture draws the same T in the 32x32 design's units.
    void ikonaSkalowalna() {
        QFile plik(QStringLiteral(KWIZOR_ZASOBY "/ikony/kwizor.svg"));
        QVERIFY(plik.open(QIODevice::ReadOnly));
        QXmlStreamReader svg(&plik);
        QList<QRect> zolte;
        int tla = 0;
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement || svg.name() != QStringLiteral("rect")) continue;
            const auto a = svg.attributes();
            const QRect r(a.value("x").toInt(), a.value("y").toInt(), a.value("width").toInt(),
                          a.value("height").toInt());
            if (a.value("fill") == QStringLiteral("#ffff00"))
                zolte << r;
            else if (r.contains(QRect(3, 3, 26, 26)))
                ++tla;
        }
        QVERIFY(!svg.hasError());
        QCOMPARE(zolte, (QList<QRect>{QRect(6, 4, 20, 3), QRect(14, 7, 4, 20)}));
        QCOMPARE(tla, 2);  // the rim and the backing
    }

    void ikonaOkien() {
        Test glowne;
        frmAbout oProgramie;
        for (QWidget* okno : {static_cast<QWidget*>(&glowne), static_cast<QWidget*>(&oProgramie)})
            QCOMPARE(okno->windowIcon().pixmap(32, 32).toImage(), kwizor::IkonaProgramu().pixmap(32, 32).toImage());
    }

    // Every fixed caption fits its box in the font the windows use.
    void napisyMieszczaSie_data() {
        QTest::addColumn<QString>("okno");
        QTest::addColumn<QString>("nazwa");
        for (const char* n : {"Label1", "Label2", "Label3", "NumerPytania", "Punkty"}) QTest::newRow(n) << "Test" << n;
        for (const char* n : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"})
            QTest::newRow(n) << "frmAbout" << n;
    }

    void napisyMieszczaSie() {
        QFETCH(QString, okno);
        QFETCH(QString, nazwa);
        Test glowne;
        frmAbout oProgramie;
        QWidget* w = okno == "Test" ? static_cast<QWidget*>(&glowne) : static_cast<QWidget*>(&oProgramie);
        const auto* etykieta = w->findChild<QLabel*>(nazwa);
        QVERIFY(etykieta);
        const QRect pole = etykieta->contentsRect();
        QVERIFY2(Miesci(etykieta), qPrintable(QStringLiteral("%1: %2×%3, wysokość czcionki %4")
                                                  .arg(etykieta->text())
                                                  .arg(pole.width())
                                                  .arg(pole.height())
                                                  .arg(etykieta->fontMetrics().height())));
    }

    void przyciskiMieszczaSie() {
        frmAbout okno;
        const auto* ok = okno.findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok->fontMetrics().horizontalAdvance(ok->text()) < ok->width());
        const auto* strona = okno.findChild<PrzyciskZawijany*>(QStringLiteral("cmdSysInfo"));
        QVERIFY(!strona->uklad().skrocony);
        QCOMPARE(strona->uklad().wiersze.join(' '), strona->tekst());
    }

    // Captions laid out in a button-sized box (127 x 23 px, as inside an
    // answer button), from various base sizes down to 7 points at least.
    void ukladNapisu_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<qreal>("punkty");
        QTest::addColumn<int>("najwiecejWierszy");  // lines expected at most
        QTest::addColumn<bool>("skrocony");
        const QString dlugi = QStringLiteral("Bo łąki wokół źródeł ocieniają gęste świerki i jodły górskie");
        QTest::newRow("pusty") << QString() << 8.0 << 0 << false;
        QTest::newRow("krotki") << "Tak" << 8.0 << 1 << false;
        QTest::newRow("dwa_wiersze") << QStringLiteral("Kasprowy Wierch w Tatrach") << 8.0 << 2 << false;
        // Twice the caption above: more than two lines of the box hold in any
        // font at 7 points (narrow ones, such as Tahoma, fit the caption above).
        const QString zaDlugi = dlugi + QStringLiteral(", a nad nimi szumią stare buki i jawory");
        QTest::newRow("za_dlugi") << zaDlugi << 8.0 << 2 << true;
        QTest::newRow("za_dlugi_od_8_25") << zaDlugi << 8.25 << 2 << true;
        // Small enough already at 6 points, or not: that depends on the font in
        // use (DejaVu Sans here, Wine's or Windows' own there), as Qt wraps it.
        QFont szesc = QApplication::font();
        szesc.setPointSizeF(6.0);
        const QFontMetrics miary6(szesc);
        const int wiersze6 =
            qRound(qreal(miary6.boundingRect(QRect(0, 0, 127, 1000), Qt::TextWordWrap, dlugi).height()) /
                   miary6.lineSpacing());
        const bool miesciSie6 = wiersze6 <= 3 && miary6.height() + (wiersze6 - 1) * miary6.lineSpacing() <= 23;
        QTest::newRow("miesci_sie_od_6") << dlugi << 6.0 << 3 << !miesciSie6;
        QTest::newRow("jedno_dlugie_slowo") << QStringLiteral("Konstantynopolitańczykowianeczka") << 8.0 << 2 << true;
        QTest::newRow("podzial_wiersza") << QStringLiteral("Tak\r\nalbo nie") << 8.0 << 2 << false;
    }

    void ukladNapisu() {
        QFETCH(QString, tekst);
        QFETCH(qreal, punkty);
        QFETCH(int, najwiecejWierszy);
        QFETCH(bool, skrocony);
        QFont bazowa = QApplication::font();
        bazowa.setPointSizeF(punkty);
        const QSize miejsce(127, 23);
        const kwizor::UkladNapisu u = kwizor::RozlozNapis(tekst, bazowa, miejsce, 7);
        QCOMPARE(u.skrocony, skrocony);
        QVERIFY(u.wiersze.size() <= najwiecejWierszy);
        QVERIFY(u.czcionka.pointSizeF() >= std::min(punkty, 7.0) && u.czcionka.pointSizeF() <= punkty);
        const QFontMetrics miary(u.czcionka);
        QVERIFY(u.wiersze.size() <= 1 ||
                miary.height() + (u.wiersze.size() - 1) * miary.lineSpacing() <= miejsce.height());
        for (const QString& w : u.wiersze) QVERIFY2(miary.horizontalAdvance(w) <= miejsce.width(), qPrintable(w));

        // What is shown is the caption or its beginning, nothing more.
        QString pokazane = u.wiersze.join(QString()), bezSpacji = tekst;
        pokazane.remove(QChar(0x2026)).remove(' ');
        bezSpacji.remove(' ').remove('\r').remove('\n');
        QVERIFY2(bezSpacji.startsWith(pokazane), qPrintable(u.wiersze.join('|')));
        if (skrocony) {
            // Cut short: the rest ends in "…", or a word too long for a line
            // is broken inside; the tooltip then has the caption whole.
            QVERIFY(u.wiersze.last().endsWith(QChar(0x2026)) || pokazane == bezSpacji);
        } else {
            QString bezPodzialow = tekst;
            bezPodzialow.replace(QLatin1String("\r\n"), QLatin1String(" "));
            QCOMPARE(u.wiersze.join(' '), bezPodzialow);
        }
    }

    // Long Polish texts: every window gives a picture of itself, PageDown
    // from an answer scrolls a long question, Shift+Tab to a long answer
    // shows its whole text, and each refusal's box closes.
    void dlugieTeksty() {
        Test glowne;
        glowne.show();
        QVERIFY(QTest::qWaitForWindowExposed(&glowne));
        QVERIFY(DajeObraz(glowne));
        QVERIFY(glowne.wczytajIRozpocznij(Dane("dlugie.tst")));
        QVERIFY(DajeObraz(glowne));
        // Scrolled as a keyboard user does, the focus on an answer.
        auto* pytanie = glowne.findChild<QScrollArea*>(QStringLiteral("PytankoPrzewijane"));
        auto* odpowiedz = glowne.findChild<PrzyciskZawijany*>(QStringLiteral("Odp1"));
        odpowiedz->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(odpowiedz, Qt::Key_PageDown);
        QVERIFY(pytanie->verticalScrollBar()->value() > 0);
        // A long answer reached by Shift+Tab, its whole text in a tooltip.
        QTest::keyPress(odpowiedz, Qt::Key_Backtab);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_VERIFY(QToolTip::isVisible());
        QToolTip::hideText();
        glowne.Odp_Click(0);
        glowne.Odp_Click(0);
        QVERIFY(DajeObraz(glowne));
        frmAbout oProgramie;
        oProgramie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&oProgramie));
        QVERIFY(DajeObraz(oProgramie));
        fOpen wybor;
        wybor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wybor));
        QVERIFY(DajeObraz(wybor));
        // The message boxes below come over the main window alone, as they do
        // in the program: the other windows go first, or a window system that
        // keeps the keyboard with them would not let the main window have it.
        wybor.close();
        oProgramie.close();
        // A refused set whose name is longer than the message's line, and
        // the longest message: a right-answer number out of range.
        for (const QString& plik :
             {QDir::tempPath() + QStringLiteral("/Zestawy z fizyki dla klasy ósmej/") +
                  QStringLiteral("Sprawdzian_z_ruchu_jednostajnie_przyspieszonego_i_swobodnego_spadku_ciał_"
                                 "w_polu_grawitacyjnym_Ziemi_wersja_poprawiona_po_konsultacjach.tst"),
              Dane("poprawna300.tst")}) {
            bool obraz = false;
            const OknoModalne<QMessageBox> komunikat(
                [&](QMessageBox* m) {
                    obraz = DajeObraz(*m);
                    m->accept();
                },
                QStringLiteral("bladWczytania"));
            QVERIFY(Aktywuj(glowne));
            QVERIFY(!glowne.wczytajIRozpocznij(plik));
            QVERIFY(komunikat.wykonane());
            QVERIFY(obraz);
        }
    }
};

QTEST_MAIN(TestWygladu)
#include "test_wyglad.moc"
