// The main window read as a screen reader and a keyboard user read it, and
// texts too long or too odd for their boxes.

#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include "OknoTestu.h"
#include "Pomocnicze.h"
#include "TekstDoPokazania.h"

using namespace kwizor;

class TestCzytaniaOkna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UstawAplikacjeTestu(); }

    // Tab visits the enabled answer buttons in order, and only them, also
    // while a long question shows its scroll bar.
    void tabulacjaPoOdpowiedziach() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("dlugie.tst")));
        QTRY_VERIFY(
            okno.findChild<QScrollArea*>(QStringLiteral("PytankoPrzewijane"))->verticalScrollBar()->isVisible());
        Przycisk(okno, 0)->setFocus();
        for (int k = 1; k < 4; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Przycisk(okno, k));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Przycisk(okno, 0));
    }

    // A screen reader hears every caption and value as it is on screen.
    void dostepnosc() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("trzy.tst")));
        Odpowiedz(okno, 1, Sposob::Klikniecie);
        const QList<QPair<QString, QString>> oczekiwane{
            {"Label1", "Numer pytania"},
            {"NumerPytania", "2"},
            {"Label2", QStringLiteral("Liczba punktów")},
            {"Punkty", "1"},
            {"Label3", "Pytanie:"},
            {"Pytanko", "Stolica Polski to:"},
            {"Odp0", QStringLiteral("Kraków")},
            {"Odp1", "Gniezno"},
            {"Odp2", QStringLiteral("Poznań")},
            {"Odp3", "Warszawa"},
        };
        for (const auto& [nazwa, tekst] : oczekiwane) QCOMPARE(NazwaDostepna(okno.findChild<QWidget*>(nazwa)), tekst);
    }

    // Answers and questions are shown letter for letter: "&" is no mnemonic
    // and "<b>" no markup.
    void znakiSpecjalne() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("znaki.tst")));
        QCOMPARE(NazwaDostepna(okno.findChild<QLabel*>(QStringLiteral("Pytanko"))),
                 QStringLiteral("Czy 2 < 3, a <b>to</b> pogrubienie?"));
        const QStringList odpowiedzi{"Tom & Jerry", "&Tak", "A<br>B", "Nie"};
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(Przycisk(okno, k)->tekst(), odpowiedzi[k]);
            QCOMPARE(NazwaDostepna(Przycisk(okno, k)), odpowiedzi[k]);
            QCOMPARE(Przycisk(okno, k)->uklad().wiersze.join(' '), odpowiedzi[k]);
        }
        QTest::keyClick(&okno, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("1"));
    }

    // A long answer wraps; one that still does not fit is cut short and is
    // then whole in the tooltip and the accessible description.
    void dlugieOdpowiedzi() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("dlugie.tst")));
        int skrocone = 0;
        for (int k = 0; k < 4; ++k) {
            PrzyciskZawijany* p = Przycisk(okno, k);
            QCOMPARE(NazwaDostepna(p), p->tekst());
            if (p->uklad().skrocony) {
                ++skrocone;
                QCOMPARE(OpisDostepny(p), p->tekst());
                QTextDocument podpowiedz;
                podpowiedz.setHtml(p->toolTip());
                QCOMPARE(podpowiedz.toPlainText(), p->tekst());
            } else {
                QCOMPARE(p->toolTip(), QString());
                QCOMPARE(p->uklad().wiersze.join(' '), p->tekst());
            }
        }
        QVERIFY(skrocone > 0);  // ~60 letters cannot fit a 129 x 25 px button
        // The question scrolls inside its box rather than being cut off.
        auto* obszar = okno.findChild<QScrollArea*>(QStringLiteral("PytankoPrzewijane"));
        auto* pytanko = okno.findChild<QLabel*>(QStringLiteral("Pytanko"));
        QTRY_VERIFY(obszar->verticalScrollBar()->maximum() > 0);
        QVERIFY(pytanko->height() >= pytanko->heightForWidth(pytanko->width()));
        // It shows whole lines only, and scrolls by lines.
        const int wiersz = pytanko->fontMetrics().lineSpacing();
        QVERIFY(obszar->viewport()->height() >= wiersz);
        QCOMPARE(obszar->viewport()->height() % wiersz, 0);
        QCOMPARE(obszar->verticalScrollBar()->singleStep(), wiersz);

        // The next, shorter answers fit again and lose their tooltips.
        Odpowiedz(okno, 0, Sposob::Klikniecie);
        QCOMPARE(Przycisk(okno, 0)->tekst(), QStringLiteral("Rysy"));
        QCOMPARE(Przycisk(okno, 0)->toolTip(), QString());
        QCOMPARE(OpisDostepny(Przycisk(okno, 0)), QString());
        // The next question scrolls only if the font in use needs more lines
        // for it than the box shows (two in DejaVu Sans, three in Wine's font).
        QTRY_COMPARE(obszar->verticalScrollBar()->maximum() > 0,
                     pytanko->heightForWidth(pytanko->width()) > obszar->viewport()->height());
    }

    // A long question is read from the keyboard while an answer button keeps
    // the focus, so the keys 1-4 still answer; the wheel scrolls it too, and
    // a screen reader gets its whole text.
    void dlugiePytanieZKlawiatury() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("powtorzone.tst")));
        auto* obszar = okno.findChild<QScrollArea*>(QStringLiteral("PytankoPrzewijane"));
        auto* pytanko = okno.findChild<QLabel*>(QStringLiteral("Pytanko"));
        QScrollBar* pasek = obszar->verticalScrollBar();
        QTRY_VERIFY(pasek->maximum() > 0);
        const QString tresc = QStringLiteral(
            "Który z poniższych opisów najtrafniej wyjaśnia, dlaczego źródła na Podhalu, zasilane wodą "
            "spływającą z gór, pozostają chłodne i czyste nawet w środku lata, gdy żar leje się z nieba, "
            "a ćmy krążą nad łąką w słońcu?");
        QCOMPARE(pytanko->text(), tresc);
        QCOMPARE(NazwaDostepna(pytanko), tresc);
        const int wiersz = pasek->singleStep();
        Przycisk(okno, 2)->setFocus(Qt::TabFocusReason);

        const QList<QPair<Qt::Key, int>> klawisze{{Qt::Key_Down, wiersz},
                                                  {Qt::Key_Up, 0},
                                                  {Qt::Key_PageDown, std::min(pasek->maximum(), pasek->pageStep())},
                                                  {Qt::Key_PageUp, 0},
                                                  {Qt::Key_Down, wiersz},
                                                  {Qt::Key_Down, std::min(pasek->maximum(), 2 * wiersz)}};
        for (const auto& [klawisz, polozenie] : klawisze) {
            QTest::keyClick(QApplication::focusWidget(), klawisz);
            QCOMPARE(pasek->value(), polozenie);
            QCOMPARE(QApplication::focusWidget(), Przycisk(okno, 2));
        }

        pasek->setValue(0);
        QWheelEvent kolko(QPointF(10, 10), obszar->viewport()->mapToGlobal(QPointF(10, 10)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(obszar->viewport(), &kolko);
        QVERIFY(pasek->value() > 0);

        // The next question starts at its first line, even with the same text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QVERIFY(pasek->value() > 0);
        QTest::keyClick(&okno, Qt::Key_1);
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("2"));
        QCOMPARE(pytanko->text(), tresc);
        QCOMPARE(pasek->value(), 0);

        // After the last answer no button takes the keys; the question still
        // scrolls.
        QTest::keyClick(&okno, Qt::Key_1);
        QVERIFY(!Przycisk(okno, 0)->isEnabled());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &okno, Qt::Key_PageDown);
        QVERIFY(pasek->value() > 0);
    }

    // An answer cut short shows its whole text when the keyboard reaches it;
    // the four answers of a question share one font size, the one the
    // longest of them needs.
    void dlugaOdpowiedzZKlawiatury() {
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowActive(&okno));
        QVERIFY(okno.wczytajIRozpocznij(Dane("dlugie.tst")));
        for (int pytanie = 1; pytanie <= 2; ++pytanie) {
            // Each answer alone, on a button of the same size and font.
            qreal najmniejszy = 100;
            QList<qreal> rozmiary;
            for (int k = 0; k < 4; ++k) {
                PrzyciskZawijany sam;
                sam.setFont(Przycisk(okno, k)->font());
                sam.resize(Przycisk(okno, k)->size());
                sam.ustawTekst(Przycisk(okno, k)->tekst());
                rozmiary << sam.uklad().czcionka.pointSizeF();
                najmniejszy = std::min(najmniejszy, rozmiary.last());
            }
            // Question 2 pairs short answers with one that is cut short.
            if (pytanie == 2) QVERIFY(*std::max_element(rozmiary.begin(), rozmiary.end()) > najmniejszy);
            for (int k = 0; k < 4; ++k) QCOMPARE(Przycisk(okno, k)->uklad().czcionka.pointSizeF(), najmniejszy);

            Przycisk(okno, 3)->setFocus(Qt::OtherFocusReason);
            for (int k = 0; k < 4; ++k) {
                // As the system sends them: each to the widget that has the
                // focus then, so the release reaches the button tabbed to.
                QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
                QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
                PrzyciskZawijany* p = Przycisk(okno, k);
                QCOMPARE(QApplication::focusWidget(), p);
                if (p->uklad().skrocony) {
                    QTRY_VERIFY(QToolTip::isVisible());
                    QTextDocument podpowiedz;
                    podpowiedz.setHtml(QToolTip::text());
                    QCOMPARE(podpowiedz.toPlainText(), p->tekst());
                    QCOMPARE(OpisDostepny(p), p->tekst());
                } else {
                    QTRY_VERIFY(!QToolTip::isVisible());
                }
            }
            Odpowiedz(okno, 0, Sposob::Klikniecie);
        }
    }

    // However long a text in the set, the window hands its widgets only its
    // beginning, so laying it out takes bounded work and memory; the table
    // keeps it whole.
    void dlugieTekstyOgraniczone_data() {
        QTest::addColumn<bool>("wPytaniu");
        QTest::newRow("pytanie_2_MB") << true;
        QTest::newRow("odpowiedz_2_MB") << false;
    }

    void dlugieTekstyOgraniczone() {
        QFETCH(bool, wPytaniu);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString sciezka = folder.filePath(QStringLiteral("dlugi.tst"));
        const QByteArray dlugi = QStringLiteral("źdźbło ").toUtf8().repeated(2 * 1024 * 1024 / 10);
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        plik.write(wPytaniu ? "\"" + dlugi + "\",a,b,c,d,1\r\n" : "\"P\",\"" + dlugi + "\",b,c,d,1\r\n");
        plik.write("\"Drugie\",a,b,c,d,1\r\n");
        plik.close();

        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.wczytajIRozpocznij(sciezka));
        const QString pokazany =
            wPytaniu ? okno.findChild<QLabel*>(QStringLiteral("Pytanko"))->text() : Przycisk(okno, 0)->tekst();
        QVERIFY(pokazany.size() <= kwizor::NajwiecejZnakowNaEkranie + 1);
        QVERIFY(pokazany.endsWith(QChar(0x2026)));
        QVERIFY(QString::fromUtf8(dlugi).startsWith(pokazany.chopped(1)));
        if (!wPytaniu) {
            QCOMPARE(NazwaDostepna(Przycisk(okno, 0)), pokazany);
            QCOMPARE(OpisDostepny(Przycisk(okno, 0)), pokazany);
            // Its tooltip, brought up from the keyboard, fits on the screen.
            Przycisk(okno, 3)->setFocus(Qt::OtherFocusReason);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_VERIFY(QToolTip::isVisible());
            QWidget* podpowiedz = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) podpowiedz = w;
            QVERIFY(podpowiedz);
            QVERIFY2(okno.screen()->geometry().contains(podpowiedz->geometry()),
                     qPrintable(QStringLiteral("%1 x %2").arg(podpowiedz->width()).arg(podpowiedz->height())));
            QTextDocument tekst;
            tekst.setHtml(QToolTip::text());
            QVERIFY(tekst.toPlainText().endsWith(QChar(0x2026)));
            QVERIFY(pokazany.startsWith(tekst.toPlainText().chopped(1)));
        }
        // To the end of the set, which shows its last question again as it was.
        Odpowiedz(okno, 0, Sposob::Klikniecie);
        Odpowiedz(okno, 0, Sposob::Klikniecie);
        QCOMPARE(Stan(okno).first(), QStringLiteral("pytanie=Drugie"));
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("Punkty"))->text(), QStringLiteral("2"));
    }

    // What the window makes of a text, as the widgets get it.
    void tekstDoPokazania_data() {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QString>("oczekiwany");
        const qsizetype N = kwizor::NajwiecejZnakowNaEkranie;
        const QString wielokropek(QChar(0x2026));
        QTest::newRow("pusty") << QByteArray() << QString();
        QTest::newRow("krotki") << QByteArray("Żółw") << QStringLiteral("Żółw");
        QTest::newRow("rowno_tyle") << QByteArray(N, 'a') << QString(N, 'a');
        QTest::newRow("o_jeden_za_duzo") << QByteArray(N + 1, 'a') << QString(N, 'a') + wielokropek;
        QTest::newRow("polskie_litery") << QStringLiteral("ą").repeated(N + 5).toUtf8()
                                        << QStringLiteral("ą").repeated(N) + wielokropek;
        // A character beyond 16 bits is two UTF-16 units: never cut in half.
        const QString ryba = QString::fromUcs4(U"\U0001F41F");
        QTest::newRow("para_zastepcza_na_granicy")
            << (QByteArray(N - 1, 'a') + ryba.toUtf8().repeated(3)) << QString(N - 1, 'a') + wielokropek;
        QTest::newRow("dwa_megabajty") << QByteArray(2 * 1024 * 1024, 'x') << QString(N, 'x') + wielokropek;
        // Broken UTF-8 right at the byte limit does not reach what is shown.
        QTest::newRow("urwana_sekwencja_za_granica")
            << (QByteArray(4 * N + 3, 'b') + QByteArray("\xC5\x82")) << QString(N, 'b') + wielokropek;
    }

    void tekstDoPokazania() {
        QFETCH(QByteArray, utf8);
        QFETCH(QString, oczekiwany);
        const QString pokazany = kwizor::DoPokazania(std::string_view(utf8.constData(), utf8.size()));
        QCOMPARE(pokazany, oczekiwany);
        // Shown again, as the window does with its own captions: unchanged.
        const QByteArray znowu = pokazany.toUtf8();
        QCOMPARE(kwizor::DoPokazania(std::string_view(znowu.constData(), znowu.size())), pokazany);
    }

    // Question numbers past 999 widen their label instead of being cut off.
    void duzeNumery() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString sciezka = folder.filePath(QStringLiteral("duzy.tst"));
        QFile plik(sciezka);
        QVERIFY(plik.open(QIODevice::WriteOnly));
        for (int i = 1; i <= 1200; ++i) plik.write(QByteArray("\"P") + QByteArray::number(i) + "\",a,b,c,d,1\r\n");
        plik.close();
        Test okno;
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QVERIFY(okno.wczytajIRozpocznij(sciezka));
        for (int i = 0; i < 1110; ++i) okno.Odp_Click(0);
        auto* numer = okno.findChild<QLabel*>(QStringLiteral("NumerPytania"));
        QCOMPARE(numer->text(), QStringLiteral("1111"));
        QVERIFY(numer->width() >= numer->fontMetrics().horizontalAdvance(numer->text()));
    }
};

QTEST_MAIN(TestCzytaniaOkna)
#include "test_TestCzytanie.moc"
