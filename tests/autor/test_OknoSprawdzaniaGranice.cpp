// The author's window at its edges: a check that runs out of memory, a set
// whose summary would name every question, file names that would act on the
// screen, and a spreadsheet's separator warning, whose fix is the window's
// own button.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <new>

#include "Aplikacja.h"
#include "OknoSprawdzania.h"
#include "SprawdzanieWTle.h"

using namespace kwizor;

namespace {

constexpr int Czekaj = 10000;  // ms: far beyond what a check takes, even under sanitizers

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    std::ofstream plik(std::filesystem::path(sciezka.toStdU16String()), std::ios::binary | std::ios::trunc);
    plik.write(dane.constData(), dane.size());
}

const QByteArray Dobry =
    "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n"
    "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n"
    "\"Najdłuższa rzeka, która płynie przez Polskę:\",\"Odra\",\"Warta\",\"Wisła\",\"Bug\",3\r\n";

QTreeView* ListaPytan(const OknoSprawdzania& o) { return o.findChild<QTreeView*>(QStringLiteral("pytania")); }
QString Tekst(const OknoSprawdzania& o, const char* nazwa) {
    return o.findChild<QLabel*>(QString::fromLatin1(nazwa))->text();
}

}  // namespace

class TestGranicOknaSprawdzania : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UstawAplikacje(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QVERIFY(katalog_.isValid());
    }

    void brakPamieciWSprawdzaniu();
    void dlugiePodsumowanie();
    void nazwaPliku_data();
    void nazwaPliku();
    void separatorWskazujePrzycisk();

private:
    QString plik(const QString& nazwa) const { return katalog_.filePath(nazwa); }
    bool otworz(OknoSprawdzania& okno, const QString& sciezka) {
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        okno.show();
        okno.sprawdz(sciezka);
        return pokazano.wait(Czekaj) || !pokazano.isEmpty();
    }

    QTemporaryDir katalog_;
};

void TestGranicOknaSprawdzania::brakPamieciWSprawdzaniu() {
    // The checks after the first run out of memory, wherever in the check it
    // happens: the window stays, says so, and keeps the last check's
    // questions in view.
    std::atomic<int> sprawdzenia = 0;
    auto sprawdzanie = [&](SprawdzonyPlik& w) {
        if (sprawdzenia++ > 0) throw std::bad_alloc();
        SprawdzPlik(w);
    };
    const QString sciezka = plik(QStringLiteral("pamiec.tst"));
    Zapisz(sciezka, Dobry);
    OknoSprawdzania okno(nullptr, sprawdzanie);
    QVERIFY(otworz(okno, sciezka));
    QCOMPARE(ListaPytan(okno)->model()->rowCount(), 3);

    QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
    Zapisz(sciezka, Dobry + "\"Czwarte\",\"a\",\"b\",\"c\",\"d\",1\r\n");
    QVERIFY(pokazano.wait(Czekaj));
    QVERIFY(sprawdzenia.load() >= 2);
    const QString stan = Tekst(okno, "stan");
    QVERIFY2(stan.contains(QStringLiteral("za mało pamięci")), qPrintable(stan));
    QVERIFY2(stan.contains(QStringLiteral("wynik poprzedniego sprawdzenia")), qPrintable(stan));
    QCOMPARE(ListaPytan(okno)->model()->rowCount(), 3);
    QVERIFY(okno.findChild<QPushButton*>(QStringLiteral("rozpocznij"))->isEnabled());
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("odmowa"))->isVisible());

    // With no check before it, the failure is shown as the loader's own.
    OknoSprawdzania drugie(nullptr, [](SprawdzonyPlik&) { throw std::bad_alloc(); });
    QVERIFY(otworz(drugie, sciezka));
    QVERIFY(drugie.findChild<QWidget*>(QStringLiteral("odmowa"))->isVisible());
    QVERIFY(Tekst(drugie, "odmowaTekst").contains(QStringLiteral("za mało pamięci")));
}

void TestGranicOknaSprawdzania::dlugiePodsumowanie() {
    // 32,767 questions none of which any button scores: the summary names a
    // few and counts the rest, and the questions keep the room they have
    // when every question scores and the summary is one line.
    int wysokosc[2] = {0, 0};
    QString podsumowanie;
    for (const int poprawna : {2, 7}) {
        QByteArray dane;
        for (int i = 1; i <= 32767; ++i)
            dane += "\"Pytanie " + QByteArray::number(i) + "\",\"tak\",\"nie\",\"może\",\"nie wiem\"," +
                    QByteArray::number(poprawna) + "\r\n";
        const QString sciezka = plik(QStringLiteral("po_%1.tst").arg(poprawna));
        Zapisz(sciezka, dane);
        OknoSprawdzania okno;
        okno.resize(900, 720);
        QVERIFY(otworz(okno, sciezka));
        QTest::qWait(50);
        wysokosc[poprawna == 7] = ListaPytan(okno)->height();
        podsumowanie = Tekst(okno, "podsumowanie");
    }
    const int wiersz = QFontMetrics(QApplication::font()).lineSpacing();
    QVERIFY2(wysokosc[1] >= wysokosc[0] - 4 * wiersz,
             qPrintable(
                 QStringLiteral("%1 px, gdy każde pytanie daje punkt: %2 px").arg(wysokosc[1]).arg(wysokosc[0])));
    QVERIFY2(podsumowanie.contains(QStringLiteral("nr 10 (numer 7) i 32\u00A0757 innych.")), qPrintable(podsumowanie));
    QVERIFY(podsumowanie.size() < 1000);
}

void TestGranicOknaSprawdzania::nazwaPliku_data() {
    QTest::addColumn<QString>("nazwa");
    QTest::addColumn<QString>("widoczna");
    QTest::newRow("polska") << QStringLiteral("Zestaw z geografii — żółć.tst")
                            << QStringLiteral("Zestaw z geografii — żółć.tst");
    // U+202E turns what follows it round: "zestaw", the mark, "tsx.csv"
    // reads as "zestawvsc.xst"; written out it turns nothing.
    QTest::newRow("U+202E") << QStringLiteral("zestaw\u202Etsx.csv") << QStringLiteral("zestaw\\u202etsx.csv");
#ifndef _WIN32
    // Windows takes no control characters in names.
    QTest::newRow("ESC") << QStringLiteral("a\x1b[31mb.tst") << QStringLiteral("a\\x1b[31mb.tst");
    QTest::newRow("BEL") << QStringLiteral("dzwonek\x07.tst") << QStringLiteral("dzwonek\\x07.tst");
#endif
}

void TestGranicOknaSprawdzania::nazwaPliku() {
    // The title and the "Plik:" label write such characters out, as
    // kwizor-check does; an ordinary Polish name stays as it is. No file is
    // needed: the name is shown at once.
    QFETCH(QString, nazwa);
    QFETCH(QString, widoczna);
    OknoSprawdzania okno;
    okno.sprawdz(plik(nazwa));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Sprawdzanie zestawu — %1").arg(widoczna));
    QCOMPARE(Tekst(okno, "plik"), QStringLiteral("Plik: %1").arg(QDir::toNativeSeparators(plik(widoczna))));
}

void TestGranicOknaSprawdzania::separatorWskazujePrzycisk() {
    // A spreadsheet saved with semicolons: its warning's fix is the button
    // beside it, not a command to type.
    const QString sciezka = plik(QStringLiteral("sredniki.csv"));
    Zapisz(sciezka, "Stolica Polski to:;Kraków;Warszawa;Gdańsk;Poznań;2\r\nIle nóg ma pająk?;6;8;10;4;2\r\n");
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, sciezka));
    QVERIFY(okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->isVisible());
    const QTreeWidget* lista = okno.findChild<QTreeWidget*>(QStringLiteral("ostrzezenia"));
    int zSeparatorem = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QString opis = lista->topLevelItem(i)->text(3);
        QVERIFY2(!opis.contains(QStringLiteral("kwizor-check")), qPrintable(opis));
        if (!opis.contains(QStringLiteral("średniki"))) continue;
        ++zSeparatorem;
        QVERIFY2(opis.endsWith(QStringLiteral("Poprawka: zamień arkusz na zestaw przyciskiem „Zapisz jako zestaw…”.")),
                 qPrintable(opis));
    }
    QCOMPARE(zSeparatorem, 1);
}

QTEST_MAIN(TestGranicOknaSprawdzania)
#include "test_OknoSprawdzaniaGranice.moc"
