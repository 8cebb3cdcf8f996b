// The author's window on real files in a temporary folder: what it shows is
// the core's check in the core's words, it follows the file as an editor
// saves it, and it is used from the keyboard and read by a screen reader.

#include <QAbstractItemModel>
#include <QAction>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "Aplikacja.h"
#include "Komunikaty.h"
#include "ModelPytan.h"
#include "OknoModalne.h"
#include "OknoSprawdzania.h"
#include "RysowaniePytania.h"
#include "Podsumowanie.h"
#include "SprawdzanieWTle.h"
#include "Test.h"
#include "UkladPytania.h"
#include "RaportArkusza.h"
#include "WczytajZestaw.h"
#include "ZamienArkusz.h"
#include "ZmianyArkusza.h"
#include "ZnajdzOstrzezenia.h"

using namespace kwizor;

namespace {

constexpr int Czekaj = 10000;  // ms: far beyond what a check takes, even under sanitizers

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    std::ofstream plik(std::filesystem::path(sciezka.toStdU16String()), std::ios::binary | std::ios::trunc);
    plik.write(dane.constData(), dane.size());
}

// As editors save: a new file beside it, renamed over the old one.
void ZapiszPrzezZmianeNazwy(const QString& sciezka, const QByteArray& dane) {
    const QString nowy = sciezka + QStringLiteral(".zapis~");
    Zapisz(nowy, dane);
    std::filesystem::rename(std::filesystem::path(nowy.toStdU16String()),
                            std::filesystem::path(sciezka.toStdU16String()));
}

const QByteArray Dobry =
    "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n"
    "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n"
    "\"Najdłuższa rzeka, która płynie przez Polskę:\",\"Odra\",\"Warta\",\"Wisła\",\"Bug\",3\r\n";
// The same with a blank line between questions 1 and 2.
const QByteArray ZPustymWierszem =
    "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n"
    "\r\n"
    "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n"
    "\"Najdłuższa rzeka, która płynie przez Polskę:\",\"Odra\",\"Warta\",\"Wisła\",\"Bug\",3\r\n";

QTreeWidget* Ostrzezenia(const OknoSprawdzania& o) { return o.findChild<QTreeWidget*>(QStringLiteral("ostrzezenia")); }
QTreeView* ListaPytan(const OknoSprawdzania& o) { return o.findChild<QTreeView*>(QStringLiteral("pytania")); }
QString Tekst(const OknoSprawdzania& o, const char* nazwa) {
    return o.findChild<QLabel*>(QString::fromLatin1(nazwa))->text();
}

// The warnings as the list shows them: "WIERSZ:KOLUMNA:PYTANIE:OPIS".
QStringList WierszeOstrzezen(const OknoSprawdzania& o) {
    QStringList wiersze;
    const QTreeWidget* lista = Ostrzezenia(o);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* w = lista->topLevelItem(i);
        wiersze << QStringLiteral("%1:%2:%3:%4").arg(w->text(0), w->text(1), w->text(2), w->text(3));
    }
    return wiersze;
}

bool MaOstrzezenieWWierszu(const OknoSprawdzania& o, int wiersz, const QString& poczatekOpisu) {
    for (const QString& w : WierszeOstrzezen(o))
        if (w.section(':', 0, 0) == QString::number(wiersz) && w.section(':', 3).startsWith(poczatekOpisu)) return true;
    return false;
}

const QString OpisPustegoWiersza = QStringLiteral("pusty wiersz");

// What the core says of a file, to hold the window against.
Sprawdzenie RdzenOPliku(const QString& sciezka) {
    return SprawdzZestaw(CzytajBajtyPliku(std::filesystem::path(sciezka.toStdU16String())));
}

QString TekstDostepny(const QModelIndex& indeks) { return indeks.data(Qt::AccessibleTextRole).toString(); }

}  // namespace

class TestOknaSprawdzania : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        UstawAplikacje(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        // Windows' own file dialog is a system window that a test cannot
        // answer; Qt's is the same choice in widgets the test can reach.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        QVERIFY(katalog_.isValid());
    }

    void podsumowanie_data();
    void podsumowanie();
    void ostrzezeniaJakWRdzeniu();
    void pytaniaJakDlaUcznia();
    void dlugieTekstyZawijaja();
    void dlugieTekstyPrzyciete();
    void tylkoWierszeNaEkranie();
    void ukladPytania_data();
    void ukladPytania();
    void naZywo();
    void zachowujeWyborIPrzewiniecie();
    void tylkoNajnowszeSprawdzenie();
    void klawiaturaICzytnik();
    void rozpocznijTest();
    void innyPlik();
    void zArkusza();
    void zapisWTle();
    void innyPlikPodczasZapisu();
    void wieleZlychWierszy();

private:
    QString plik(const QString& nazwa) const { return katalog_.filePath(nazwa); }
    // A window on `sciezka`, its first check on screen.
    bool otworz(OknoSprawdzania& okno, const QString& sciezka) {
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        okno.show();
        okno.sprawdz(sciezka);
        return pokazano.wait(Czekaj) || !pokazano.isEmpty();
    }
    QTemporaryDir katalog_;
};

void TestOknaSprawdzania::podsumowanie_data() {
    QTest::addColumn<QByteArray>("dane");  // the file; null: no file at all
    QTest::addColumn<bool>("odrzucony");
    QTest::addColumn<QString>("zawiera");  // a part of what the window says, beyond the core's sentences

    QTest::newRow("dobry") << Dobry << false << "3 pytania, kodowanie ";
    QTest::newRow("bez_punktu") << QByteArray("\"P\",\"a\",\"b\",\"c\",\"d\",0\r\n\"Q\",\"a\",\"b\",\"c\",\"d\",7\r\n")
                                << false << "nr 1 (numer 0), nr 2 (numer 7)";
    QTest::newRow("urwany") << QByteArray(Dobry + "\"Urwane\",\"a\",\"b\"\r\n") << false
                            << "Pytanie nr 4 (od wiersza 4";
    QTest::newRow("bez_pytan") << QByteArray("\"Tylko\",\"pół\",\"pytania\"\r\n") << true
                               << "ani jednego pełnego pytania";
    QTest::newRow("poza_zakresem") << QByteArray("\"P\",\"a\",\"b\",\"c\",\"d\",300\r\n") << true
                                   << "wiersz 1, kolumna 21";
    QTest::newRow("sredniki") << QByteArray("Pytanie;a;b;c;d;1\r\nDrugie;a;b;c;d;2\r\n") << true
                              << "zamień arkusz na zestaw przyciskiem „Zapisz jako zestaw…”";
    QTest::newRow("brak_pliku") << QByteArray() << true << "Okno czeka na plik";
}

void TestOknaSprawdzania::podsumowanie() {
    QFETCH(QByteArray, dane);
    QFETCH(bool, odrzucony);
    QFETCH(QString, zawiera);
    const QString sciezka = plik(QStringLiteral("podsumowanie_%1.tst").arg(QTest::currentDataTag()));
    if (!dane.isNull()) Zapisz(sciezka, dane);

    OknoSprawdzania okno;
    QVERIFY(otworz(okno, sciezka));
    const QString nazwa = QFileInfo(sciezka).fileName();
    QCOMPARE(okno.windowTitle(), QStringLiteral("Sprawdzanie zestawu — %1").arg(nazwa));
    QVERIFY(Tekst(okno, "plik").contains(QDir::toNativeSeparators(sciezka)));

    // Every sentence of the core's summary is on screen, as the core words it.
    const Sprawdzenie rdzen = RdzenOPliku(sciezka);
    QCOMPARE(rdzen.wynik.udane(), !odrzucony);
    const ZdaniaPodsumowania zdania = Zdania(QDir::toNativeSeparators(sciezka).toStdString(), rdzen.wynik);
    const QString widoczny = odrzucony ? Tekst(okno, "odmowaTekst") : Tekst(okno, "podsumowanie");
    QCOMPARE(okno.findChild<QWidget*>(QStringLiteral("odmowa"))->isVisible(), odrzucony);
    QCOMPARE(okno.findChild<QWidget*>(QStringLiteral("podsumowanie"))->isVisible(), !odrzucony);
    QVERIFY2(widoczny.contains(QString::fromStdString(zdania.glowne).mid(1)), qPrintable(widoczny));
    for (const std::string& z : zdania.dalsze)
        QVERIFY2(widoczny.contains(QString::fromStdString(z)),
                 qPrintable(widoczny + " ≠ " + QString::fromStdString(z)));
    QVERIFY2(widoczny.contains(zawiera), qPrintable(widoczny));
    if (odrzucony) {
        QVERIFY(widoczny.contains(
            QString::fromStdString(OpisBledu(*rdzen.wynik.blad, QDir::toNativeSeparators(sciezka).toStdString()))));
        QVERIFY(widoczny.startsWith(QStringLiteral("Program odrzuci ten zestaw.")));
    }
    // A refused set cannot be tried out; a missing one is not opened in an editor either.
    QCOMPARE(okno.findChild<QPushButton*>(QStringLiteral("rozpocznij"))->isEnabled(), !odrzucony);
    QCOMPARE(ListaPytan(okno)->model()->rowCount(), odrzucony ? 0 : rdzen.wynik.IloscPytan);
}

void TestOknaSprawdzania::ostrzezeniaJakWRdzeniu() {
    // Slips of many kinds: the list holds the core's warnings, in its order
    // and words, and a selected warning brings its question into view.
    QByteArray dane;
    for (int i = 1; i <= 40; ++i)
        dane += QStringLiteral(
                    "\"Pytanie numer %1 o stolicach i rzekach\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n")
                    .arg(i)
                    .toUtf8();
    dane += "\"Pytanie z pustą odpowiedzią\",\"\",\"b\",\"b\",\"d\",x\r\n\r\n";
    dane += "\"Ostatnie\",\"a\",\"b\",\"c\",\"d\",1\r\n";
    const QString sciezka = plik(QStringLiteral("ostrzezenia.tst"));
    Zapisz(sciezka, dane);
    OknoSprawdzania okno;
    okno.resize(700, 500);
    QVERIFY(otworz(okno, sciezka));

    const Sprawdzenie rdzen = RdzenOPliku(sciezka);
    QVERIFY(rdzen.ostrzezenia.size() >= 4);
    QStringList oczekiwane;
    for (const Ostrzezenie& o : rdzen.ostrzezenia)
        oczekiwane << QStringLiteral("%1:%2:%3:%4")
                          .arg(o.miejsce.wiersz > 0 ? QString::number(o.miejsce.wiersz) : QString(),
                               o.miejsce.wiersz > 0 ? QString::number(o.miejsce.kolumna) : QString(),
                               o.pytanie > 0 ? QString::number(o.pytanie) : QString(), QString::fromStdString(o.opis));
    QCOMPARE(WierszeOstrzezen(okno), oczekiwane);
    QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("naglowekOstrzezen"))->text(),
             QStringLiteral("Ostr&zeżenia: %1").arg(rdzen.ostrzezenia.size()));

    // A row reads out whole: place, question and description.
    QTreeWidget* lista = Ostrzezenia(okno);
    const QTreeWidgetItem* pierwszy = lista->topLevelItem(0);
    const Ostrzezenie& o0 = rdzen.ostrzezenia.front();
    QCOMPARE(pierwszy->data(0, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Wiersz %1, kolumna %2, pytanie nr %3: %4")
                 .arg(o0.miejsce.wiersz)
                 .arg(o0.miejsce.kolumna)
                 .arg(o0.pytanie)
                 .arg(QString::fromStdString(o0.opis)));

    // Selecting a warning about question 41 shows that question at the top.
    QTreeView* pytania = ListaPytan(okno);
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        if (lista->topLevelItem(i)->text(2) != QStringLiteral("41")) continue;
        lista->setCurrentItem(lista->topLevelItem(i));
        break;
    }
    QCOMPARE(pytania->currentIndex().row(), 40);
    QTRY_VERIFY(pytania->viewport()->rect().contains(pytania->visualRect(pytania->currentIndex()).topLeft()));
    QVERIFY(pytania->verticalScrollBar()->value() > 0);
}

void TestOknaSprawdzania::pytaniaJakDlaUcznia() {
    const QString sciezka = plik(QStringLiteral("pytania.tst"));
    Zapisz(sciezka, QByteArray(Dobry + "\"Bez punktu\",\"a\",\"\",\"c\",\"d\",0\r\n"));
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, sciezka));
    QTreeView* pytania = ListaPytan(okno);
    QCOMPARE(pytania->model()->rowCount(), 4);
    QCOMPARE(pytania->accessibleName(), QStringLiteral("Pytania tak, jak zobaczy je uczeń"));
    // The right answer is marked by a sign and a word, not by colour alone;
    // a question with no point says so; an empty answer is seen.
    QCOMPARE(TekstDostepny(pytania->model()->index(0, 0)),
             QStringLiteral("Pytanie nr 1: Stolica Polski to:\n   1. Kraków\n✔ 2. Warszawa (poprawna)\n   3. Gdańsk\n"
                            "   4. Poznań"));
    QCOMPARE(TekstDostepny(pytania->model()->index(3, 0)),
             QStringLiteral("Pytanie nr 4: Bez punktu\n   1. a\n   2. (pusto)\n   3. c\n   4. d\n"
                            "⚠ Żadna odpowiedź nie jest poprawna: numer 0"));
    QCOMPARE(pytania->model()->index(2, 0).data(Qt::ToolTipRole), pytania->model()->index(2, 0).data());
}

void TestOknaSprawdzania::dlugieTekstyZawijaja() {
    // A question of a few lines wraps at the list's width: its row grows,
    // the list never scrolls sideways, and a narrower list makes the row
    // taller.
    QString dlugie;
    for (int i = 0; i < 8; ++i) dlugie += QStringLiteral("Źdźbło trawy w Brzęczyszczykiewiczach ");
    const QString sciezka = plik(QStringLiteral("dlugie.tst"));
    Zapisz(sciezka, QStringLiteral("\"%1\",\"a\",\"b\",\"c\",\"d\",1\r\n\"Krótkie\",\"a\",\"b\",\"c\",\"d\",1\r\n")
                        .arg(dlugie)
                        .toUtf8());
    OknoSprawdzania okno;
    okno.resize(900, 700);
    QVERIFY(otworz(okno, sciezka));
    QTreeView* pytania = ListaPytan(okno);
    QTRY_VERIFY(pytania->visualRect(pytania->model()->index(0, 0)).height() > 0);
    const int szeroki = pytania->visualRect(pytania->model()->index(0, 0)).height();
    const int krotki = pytania->visualRect(pytania->model()->index(1, 0)).height();
    QVERIFY2(szeroki > krotki, qPrintable(QStringLiteral("%1 / %2").arg(szeroki).arg(krotki)));
    QVERIFY(!pytania->horizontalScrollBar()->isVisible());
    okno.resize(500, 700);
    QTRY_VERIFY(pytania->visualRect(pytania->model()->index(0, 0)).height() > szeroki);
}

void TestOknaSprawdzania::dlugieTekstyPrzyciete() {
    // A question of 3,000 characters and one of 12,000 take the same few
    // lines, a short one fewer; the whole text is in the row's accessible
    // text, and Enter on the row shows it in a window of its own.
    const QString slowa = QStringLiteral("Źdźbło trawy w Brzęczyszczykiewiczach, gżegżółka i chrząszcz. ");
    QString krotsze, dluzsze;
    while (krotsze.size() < 3000) krotsze += slowa;
    while (dluzsze.size() < 12000) dluzsze += slowa;
    const QString sciezka = plik(QStringLiteral("bardzo_dlugie.tst"));
    Zapisz(sciezka, QStringLiteral("\"%1\",\"a\",\"b\",\"c\",\"d\",1\r\n\"%2\",\"a\",\"b\",\"c\",\"d\",1\r\n"
                                   "\"Krótkie\",\"a\",\"b\",\"c\",\"d\",1\r\n")
                        .arg(krotsze, dluzsze)
                        .toUtf8());
    OknoSprawdzania okno;
    okno.resize(900, 700);
    QVERIFY(otworz(okno, sciezka));
    QTreeView* pytania = ListaPytan(okno);
    const auto wysokosc = [&](int wiersz) {
        QStyleOptionViewItem opcje;
        opcje.initFrom(pytania->viewport());
        opcje.rect = pytania->viewport()->rect();
        opcje.widget = pytania;
        return pytania->itemDelegate()->sizeHint(opcje, pytania->model()->index(wiersz, 0)).height();
    };
    QCOMPARE(wysokosc(1), wysokosc(0));
    QVERIFY2(wysokosc(2) < wysokosc(0), qPrintable(QStringLiteral("%1 / %2").arg(wysokosc(2)).arg(wysokosc(0))));
    QVERIFY(wysokosc(0) < pytania->viewport()->height());
    QVERIFY(TekstDostepny(pytania->model()->index(0, 0)).contains(krotsze));

    pytania->setFocus();
    pytania->setCurrentIndex(pytania->model()->index(0, 0));
    QTest::keyClick(pytania, Qt::Key_Return);
    auto* cale = okno.findChild<QDialog*>(QStringLiteral("calePytanie"));
    QVERIFY(cale);
    QTRY_VERIFY(cale->isVisible());
    QCOMPARE(cale->findChild<QPlainTextEdit*>(QStringLiteral("calePytanieTekst"))->toPlainText(),
             TekstDostepny(pytania->model()->index(0, 0)));
    // The same from the list's context menu, for the row chosen there.
    pytania->setCurrentIndex(pytania->model()->index(1, 0));
    QAction* pokaz = pytania->findChild<QAction*>(QStringLiteral("pokazCalePytanie"));
    QVERIFY(pokaz && pytania->actions().contains(pokaz));
    QCOMPARE(pytania->contextMenuPolicy(), Qt::ActionsContextMenu);
    pokaz->trigger();
    QCOMPARE(cale->findChild<QPlainTextEdit*>(QStringLiteral("calePytanieTekst"))->toPlainText(),
             TekstDostepny(pytania->model()->index(1, 0)));
    QCOMPARE(cale->windowTitle(), QStringLiteral("Całe pytanie nr 2"));
    cale->close();
}

// Counts the rows the questions' list asks its delegate to lay out.
class LiczaceRysowanie : public RysowaniePytania {
public:
    using RysowaniePytania::RysowaniePytania;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        wiersze.insert(indeks.row());
        return RysowaniePytania::sizeHint(opcje, indeks);
    }
    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        wiersze.insert(indeks.row());
        RysowaniePytania::paint(malarz, opcje, indeks);
    }
    mutable QSet<int> wiersze;
};

void TestOknaSprawdzania::tylkoWierszeNaEkranie() {
    // 2,000 long questions, a warning on the last: shown, jumped to from
    // the warning, clicked, Home, End and Page Up lay out the rows on
    // screen, never all of them.
    constexpr int Ile = 2000;
    QByteArray dane;
    QString tekst;
    while (tekst.size() < 600) tekst += QStringLiteral("Źdźbło trawy w Brzęczyszczykiewiczach. ");
    for (int i = 1; i <= Ile; ++i)
        dane += QStringLiteral("\"%1 %2\",\"a\",\"b\",\"c\",\"%3\",1\r\n")
                    .arg(i)
                    .arg(tekst, i == Ile ? QString() : QStringLiteral("d"))
                    .toUtf8();
    const QString sciezka = plik(QStringLiteral("wiele_dlugich.tst"));
    Zapisz(sciezka, dane);
    OknoSprawdzania okno;
    okno.resize(900, 700);
    auto* licznik = new LiczaceRysowanie(&okno);
    ListaPytan(okno)->setItemDelegate(licznik);
    QVERIFY(otworz(okno, sciezka));
    QTreeView* pytania = ListaPytan(okno);
    QCOMPARE(pytania->model()->rowCount(), Ile);
    pytania->viewport()->repaint();

    QTreeWidget* lista = Ostrzezenia(okno);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(2) == QString::number(Ile)) lista->setCurrentItem(lista->topLevelItem(i));
    QCOMPARE(pytania->currentIndex().row(), Ile - 1);
    pytania->viewport()->repaint();
    const QRect ostatni = pytania->visualRect(pytania->currentIndex());
    QVERIFY(pytania->viewport()->rect().contains(ostatni.topLeft()));
    QTest::mouseClick(pytania->viewport(), Qt::LeftButton, {}, ostatni.center());
    QCOMPARE(pytania->currentIndex().row(), Ile - 1);
    for (const Qt::Key klawisz : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp}) {
        QTest::keyClick(pytania, klawisz);
        pytania->viewport()->repaint();
    }
    QVERIFY(pytania->currentIndex().row() < Ile - 1);
    QVERIFY2(licznik->wiersze.size() < 100, qPrintable(QString::number(licznik->wiersze.size())));
}

void TestOknaSprawdzania::ukladPytania_data() {
    QTest::addColumn<int>("pytanie");     // characters of the question
    QTest::addColumn<int>("odpowiedz");   // of the right answer, number 2
    QTest::addColumn<int>("szerokosc");   // of the row, in pixels
    QTest::addColumn<bool>("przyciete");  // the question cut
    QTest::addColumn<bool>("przycieta");  // the answer cut

    QTest::newRow("krótkie") << 18 << 8 << 600 << false << false;
    QTest::newRow("kilka wierszy") << 300 << 8 << 600 << false << false;
    QTest::newRow("długie pytanie") << 3000 << 8 << 600 << true << false;
    QTest::newRow("długie pytanie, wąsko") << 3000 << 8 << 150 << true << false;
    QTest::newRow("długa poprawna odpowiedź") << 18 << 2000 << 600 << false << true;
    QTest::newRow("oba długie, szeroko") << 30000 << 30000 << 2000 << true << true;
}

void TestOknaSprawdzania::ukladPytania() {
    // A text that fits in its lines is shown whole; a longer one takes just
    // those lines and ends in "…", and the right answer keeps its word.
    QFETCH(int, pytanie);
    QFETCH(int, odpowiedz);
    QFETCH(int, szerokosc);
    QFETCH(bool, przyciete);
    QFETCH(bool, przycieta);
    const auto tekst = [](int ile) {
        QString t;
        while (t.size() < ile) t += QStringLiteral("Gżegżółka i chrząszcz w Szczebrzeszynie. ");
        t.truncate(ile);
        return t.trimmed().toStdString();
    };
    const std::string tresc = tekst(pytanie), poprawna = tekst(odpowiedz);
    Pytanie p;
    p.Tresc = tresc;
    p.Odp1 = "Kraków";
    p.Odp2 = poprawna;
    p.Odp3 = "Gdańsk";
    p.Odp4 = "Poznań";
    p.Poprawna = 2;
    const UkladPytania uklad(1, p, QApplication::font(), szerokosc);

    const QString calePytanie = QStringLiteral("Pytanie nr 1: ") + QString::fromStdString(tresc);
    QCOMPARE(uklad.tekstPytania() != calePytanie, przyciete);
    QCOMPARE(uklad.przyciety(), przyciete || przycieta);
    QVERIFY(uklad.wierszePytania() <= NajwiecejWierszyPytania);
    if (przyciete) {
        QCOMPARE(uklad.wierszePytania(), NajwiecejWierszyPytania);
        QVERIFY(uklad.tekstPytania().endsWith(QChar(0x2026)));
        QVERIFY(calePytanie.startsWith(uklad.tekstPytania().chopped(1).trimmed()));
    }
    const QString calaOdpowiedz = QString::fromStdString(poprawna) + QStringLiteral(" (poprawna)");
    QCOMPARE(uklad.tekstOdpowiedzi(2) != calaOdpowiedz, przycieta);
    QVERIFY(uklad.tekstOdpowiedzi(2).endsWith(QStringLiteral(" (poprawna)")));
    QVERIFY(uklad.wierszeOdpowiedzi(2) <= NajwiecejWierszyOdpowiedzi);
    if (przycieta) QVERIFY(uklad.tekstOdpowiedzi(2).endsWith(QStringLiteral("… (poprawna)")));
    QCOMPARE(uklad.tekstOdpowiedzi(1), QStringLiteral("Kraków"));
}

void TestOknaSprawdzania::naZywo() {
    const QString sciezka = plik(QStringLiteral("na_zywo.tst"));
    Zapisz(sciezka, ZPustymWierszem);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, sciezka));
    QVERIFY(MaOstrzezenieWWierszu(okno, 2, OpisPustegoWiersza));

    // Written in place without the blank line: the warning goes.
    Zapisz(sciezka, Dobry);
    QTRY_VERIFY_WITH_TIMEOUT(WierszeOstrzezen(okno).isEmpty(), Czekaj);
    QCOMPARE(ListaPytan(okno)->model()->rowCount(), 3);

    // Saved as editors do, by a rename over the file, twice: the second
    // save proves the watch was taken up again on the new file.
    ZapiszPrzezZmianeNazwy(sciezka, ZPustymWierszem);
    QTRY_VERIFY_WITH_TIMEOUT(MaOstrzezenieWWierszu(okno, 2, OpisPustegoWiersza), Czekaj);
    ZapiszPrzezZmianeNazwy(sciezka, Dobry);
    QTRY_VERIFY_WITH_TIMEOUT(WierszeOstrzezen(okno).isEmpty(), Czekaj);

    // Deleted: the window says so and waits; back: checked again.
    QVERIFY(QFile::remove(sciezka));
    QTRY_VERIFY_WITH_TIMEOUT(okno.findChild<QWidget*>(QStringLiteral("odmowa"))->isVisible(), Czekaj);
    QVERIFY(Tekst(okno, "odmowaTekst").contains(QStringLiteral("plik nie istnieje")));
    QCOMPARE(ListaPytan(okno)->model()->rowCount(), 0);
    QVERIFY(!okno.findChild<QPushButton*>(QStringLiteral("rozpocznij"))->isEnabled());
    Zapisz(sciezka, ZPustymWierszem);
    QTRY_VERIFY_WITH_TIMEOUT(MaOstrzezenieWWierszu(okno, 2, OpisPustegoWiersza), Czekaj);
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("odmowa"))->isVisible());
    QVERIFY(okno.findChild<QPushButton*>(QStringLiteral("rozpocznij"))->isEnabled());
}

void TestOknaSprawdzania::zachowujeWyborIPrzewiniecie() {
    QByteArray dane;
    for (int i = 1; i <= 200; ++i)
        dane += QStringLiteral("\"Pytanie %1\",\"a\",\"b\",\"c\",\"d\",1\r\n").arg(i).toUtf8();
    const QString sciezka = plik(QStringLiteral("wybor.tst"));
    Zapisz(sciezka, dane);
    OknoSprawdzania okno;
    okno.resize(700, 500);
    QVERIFY(otworz(okno, sciezka));
    QTreeView* pytania = ListaPytan(okno);
    pytania->setCurrentIndex(pytania->model()->index(120, 0));
    pytania->scrollTo(pytania->currentIndex(), QAbstractItemView::PositionAtTop);
    const int przewiniecie = pytania->verticalScrollBar()->value();
    QVERIFY(przewiniecie > 0);

    // The author fixes a text: the view stays where it was.
    const quint64 przed = okno.pokazany()->pokolenie;
    dane.replace("Pytanie 3\"", "Pytanie trzecie\"");
    Zapisz(sciezka, dane);
    QTRY_VERIFY_WITH_TIMEOUT(okno.pokazany()->pokolenie > przed, Czekaj);
    QVERIFY(pytania->model()->index(2, 0).data().toString().contains(QStringLiteral("Pytanie trzecie")));
    QCOMPARE(pytania->currentIndex().row(), 120);
    QCOMPARE(pytania->verticalScrollBar()->value(), przewiniecie);
}

void TestOknaSprawdzania::tylkoNajnowszeSprawdzenie() {
    // Checks asked for one after another: only the last is reported.
    const QString a = plik(QStringLiteral("najnowsze_a.tst"));
    const QString b = plik(QStringLiteral("najnowsze_b.tst"));
    Zapisz(a, Dobry);
    Zapisz(b, ZPustymWierszem);
    SprawdzanieWTle sprawdzanie;
    QList<std::shared_ptr<const SprawdzonyPlik>> wyniki;
    connect(&sprawdzanie, &SprawdzanieWTle::sprawdzono, this,
            [&](std::shared_ptr<const SprawdzonyPlik> w) { wyniki << w; });
    for (int i = 0; i < 5; ++i) sprawdzanie.sprawdz(a);
    const std::uint64_t ostatni = sprawdzanie.sprawdz(b);
    QTRY_COMPARE_WITH_TIMEOUT(wyniki.size(), 1, Czekaj);
    QTest::qWait(100);
    QCOMPARE(wyniki.size(), 1);
    QCOMPARE(wyniki.front()->plik, b);
    QCOMPARE(wyniki.front()->pokolenie, ostatni);
    QVERIFY(!wyniki.front()->sprawdzenie.ostrzezenia.empty());
}

void TestOknaSprawdzania::klawiaturaICzytnik() {
    const QString sciezka = plik(QStringLiteral("klawiatura.tst"));
    Zapisz(sciezka, ZPustymWierszem);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, sciezka));
    QVERIFY(QTest::qWaitForWindowActive(&okno));

    // Tab walks the lists and every button.
    QSet<QString> osiagniete;
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &okno, Qt::Key_Tab);
        if (QWidget* w = QApplication::focusWidget()) osiagniete << w->objectName();
    }
    for (const char* nazwa : {"ostrzezenia", "pytania", "edytor", "rozpocznij", "inny", "podsumowanie"})
        QVERIFY2(osiagniete.contains(QString::fromLatin1(nazwa)), nazwa);

    // The lists' names; the buttons' mnemonics.
    QCOMPARE(Ostrzezenia(okno)->accessibleName(), QStringLiteral("Ostrzeżenia"));
    QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(ListaPytan(okno));
    QVERIFY(dostep);
    QCOMPARE(dostep->text(QAccessible::Name), QStringLiteral("Pytania tak, jak zobaczy je uczeń"));
    for (const auto& [nazwa, tekst] :
         {std::pair{"edytor", "&Otwórz w edytorze"}, std::pair{"rozpocznij", "&Rozpocznij test"},
          std::pair{"inny", "&Sprawdź inny plik…"}})
        QCOMPARE(okno.findChild<QPushButton*>(QString::fromLatin1(nazwa))->text(), QString::fromUtf8(tekst));
    // Alt+Z goes to the warnings, Alt+P to the questions.
    QTest::keyClick(&okno, Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), ListaPytan(okno));
    QTest::keyClick(&okno, Qt::Key_Z, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Ostrzezenia(okno));
    // Down on the warnings selects the first, and its question shows.
    QTest::keyClick(Ostrzezenia(okno), Qt::Key_Down);
    QVERIFY(Ostrzezenia(okno)->currentItem());
    QCOMPARE(ListaPytan(okno)->currentIndex().row(), Ostrzezenia(okno)->currentItem()->text(2).toInt() - 1);
}

void TestOknaSprawdzania::rozpocznijTest() {
    const QString sciezka = plik(QStringLiteral("proba.tst"));
    Zapisz(sciezka, Dobry);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, sciezka));
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // Alt+R: the set starts in the main window, at question 1 (a button
    // pressed by its mnemonic is seen pressed for a moment first).
    QTest::keyClick(&okno, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(okno.oknoTestu());
    Test* test = okno.oknoTestu();
    QVERIFY(test->isVisible());
    QCOMPARE(test->findChild<QLabel*>(QStringLiteral("Pytanko"))->text(), QStringLiteral("Stolica Polski to:"));
    QCOMPARE(test->iloscPytan(), 3);
    // Closing the try-out closes it alone: the program goes on.
    QSignalSpy koniec(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    test->close();
    QTRY_VERIFY(!okno.oknoTestu());
    QTest::qWait(50);
    QVERIFY(koniec.isEmpty());
    QVERIFY(okno.isVisible());
}

void TestOknaSprawdzania::innyPlik() {
    const QString pierwszy = plik(QStringLiteral("pierwszy.tst"));
    const QString drugi = plik(QStringLiteral("drugi.tst"));
    Zapisz(pierwszy, Dobry);
    Zapisz(drugi, ZPustymWierszem);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, pierwszy));
    QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
    bool wDialogu = false;
    // The standard file dialog, opened in the file's folder.
    const OknoModalne<QFileDialog> dialog([&](QFileDialog* d) {
        wDialogu = QDir(d->directory()).absolutePath() == QFileInfo(pierwszy).absolutePath();
        // The name typed where the keyboard is, as a person would: with the
        // focus there, selectFile() leaves the typed name alone.
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(drugi).fileName());
        static_cast<QDialog*>(d)->accept();
    });
    okno.findChild<QPushButton*>(QStringLiteral("inny"))->click();
    QVERIFY(dialog.wykonane());
    QVERIFY(wDialogu);
    QCOMPARE(okno.plik(), drugi);
    QVERIFY(pokazano.wait(Czekaj) || !pokazano.isEmpty());
    QVERIFY(MaOstrzezenieWWierszu(okno, 2, OpisPustegoWiersza));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Sprawdzanie zestawu — drugi.tst"));
    // The first file is no longer watched.
    Zapisz(pierwszy, ZPustymWierszem);
    QTest::qWait(200);
    QCOMPARE(okno.plik(), drugi);
}

void TestOknaSprawdzania::zArkusza() {
    // A Polish Excel's CSV: semicolons, a header row, a quote written twice
    // inside a cell, a short row.
    const QByteArray dane =
        "Pytanie;Odpowiedź 1;Odpowiedź 2;Odpowiedź 3;Odpowiedź 4;Poprawna\r\n"
        "Stolica Polski to:;Kraków;Warszawa;Gdańsk;Poznań;2\r\n"
        "\"Kto napisał \"\"Pana Tadeusza\"\"?\";Mickiewicz;Słowacki;Prus;Sienkiewicz;1\r\n"
        "Krótki wiersz;a;b\r\n";
    const QString arkusz = plik(QStringLiteral("z arkusza.csv"));
    const QString cel = plik(QStringLiteral("z arkusza.tst"));
    Zapisz(arkusz, dane);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, arkusz));
    QVERIFY(okno.findChild<QWidget*>(QStringLiteral("arkusz"))->isVisible());
    QVERIFY(Tekst(okno, "arkusz").contains(QStringLiteral("arkusz rozdzielany: średniki")));
    auto* zapisz = okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"));
    QVERIFY(zapisz->isVisible());

    // The short row is reported; the author skips it; the standard save
    // dialog names the set after the sheet.
    QString pytanie, podpowiedz;
    const OknoModalne<QMessageBox> komunikat([&](QMessageBox* m) {
        pytanie = m->text();
        for (QAbstractButton* b : m->buttons())
            if (b->text() == QStringLiteral("&Pomiń te wiersze")) b->click();
    });
    const OknoModalne<QFileDialog> dialog([&](QFileDialog* d) {
        podpowiedz = d->selectedFiles().value(0);
        d->selectFile(cel);
        static_cast<QDialog*>(d)->accept();
    });
    QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
    zapisz->click();
    // The conversion runs in the background; the questions follow it.
    QTRY_VERIFY_WITH_TIMEOUT(komunikat.wykonane(), Czekaj);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.wykonane(), Czekaj);
    QTRY_COMPARE_WITH_TIMEOUT(okno.plik(), cel, Czekaj);
    QVERIFY2(pytanie.contains(QString::fromStdString(OpisZlegoWiersza({4, 3}))), qPrintable(pytanie));
    QCOMPARE(QFileInfo(podpowiedz).fileName(), QStringLiteral("z arkusza.tst"));

    // Checked at once: the rows' texts, the quote changed and listed.
    QCOMPARE(okno.plik(), cel);
    QVERIFY(pokazano.wait(Czekaj) || !pokazano.isEmpty());
    QVERIFY(okno.pokazany()->sprawdzenie.wynik.udane());
    const Pytania& p = okno.pokazany()->sprawdzenie.wynik.pytania;
    QCOMPARE(okno.pokazany()->sprawdzenie.wynik.IloscPytan, 2);
    QCOMPARE(QString::fromUtf8(p[1].Tresc), QStringLiteral("Stolica Polski to:"));
    QCOMPARE(QString::fromUtf8(p[2].Tresc), QStringLiteral("Kto napisał „Pana Tadeusza”?"));
    QCOMPARE(p[2].Poprawna, 1);
    QVERIFY(!okno.findChild<QWidget*>(QStringLiteral("arkusz"))->isVisible());
    const auto* zmiany = okno.findChild<QListWidget*>(QStringLiteral("zmiany"));
    QStringList pokazane;
    for (int i = 0; i < zmiany->count(); ++i) pokazane << zmiany->item(i)->text();
    QStringList oczekiwane;
    for (const std::string& z : WierszeZmian(ZamienArkusz(dane.toStdString(), {true}), true))
        oczekiwane << QString::fromStdString(z);
    QCOMPARE(pokazane, oczekiwane);
    QVERIFY(pokazane.join('\n').contains(QStringLiteral("pominięto go")));
    QVERIFY(zmiany->isVisible());
}

// A sheet of 3,000 quoted cells and a few line breaks: the click returns to
// the event loop before the conversion is done (the file dialog comes
// later, the button is disabled meanwhile, a status says what is going on);
// the window lists the changes by kind, not a row each; the list of every
// change has them all.
void TestOknaSprawdzania::zapisWTle() {
    QByteArray dane;
    for (int i = 0; i < 3000; ++i) dane += "Pytanie;\"\"\"a\";b;c;d;1\r\n";
    dane += "\"Dwa\nwiersze\";a;b;c;d;1\r\n";
    const QString arkusz = plik(QStringLiteral("w tle.csv"));
    const QString cel = plik(QStringLiteral("w tle.tst"));
    Zapisz(arkusz, dane);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, arkusz));
    auto* zapisz = okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"));
    const OknoModalne<QFileDialog> dialog([&](QFileDialog* d) {
        d->selectFile(cel);
        static_cast<QDialog*>(d)->accept();
    });
    zapisz->click();
    QVERIFY2(!dialog.wykonane(), "the target is asked for only once the conversion, in the background, is done");
    QVERIFY(!zapisz->isEnabled());
    QVERIFY(okno.findChild<QLabel*>(QStringLiteral("stanZapisu"))->isVisible());
    QVERIFY(!Tekst(okno, "stanZapisu").isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.wykonane(), Czekaj);
    QTRY_COMPARE_WITH_TIMEOUT(okno.plik(), cel, Czekaj);
    QTRY_VERIFY_WITH_TIMEOUT(okno.pokazany() && okno.pokazany()->sprawdzenie.wynik.udane(), Czekaj);
    QCOMPARE(okno.pokazany()->sprawdzenie.wynik.IloscPytan, 3001);

    const auto* zmiany = okno.findChild<QListWidget*>(QStringLiteral("zmiany"));
    QStringList pokazane;
    for (int i = 0; i < zmiany->count(); ++i) pokazane << zmiany->item(i)->text();
    QStringList oczekiwane;
    for (const std::string& z : PogrupujZmiany(ZamienArkusz(dane.toStdString()), false).wiersze)
        oczekiwane << QString::fromStdString(z);
    QCOMPARE(pokazane, oczekiwane);
    QCOMPARE(pokazane.size(), 1 + PierwszeWGrupie + 1);
    QVERIFY2(pokazane.value(0).contains(QStringLiteral("3000 komórek")), qPrintable(pokazane.value(0)));
    QVERIFY(!okno.findChild<QLabel*>(QStringLiteral("stanZapisu"))->isVisible());
    QVERIFY(zapisz->isEnabled());

    // Every change, a row each, from a conversion of its own.
    auto* wszystkie = okno.findChild<QPushButton*>(QStringLiteral("pokazWszystkieZmiany"));
    QVERIFY(wszystkie->isVisible());
    wszystkie->click();
    QDialog* lista = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((lista = okno.findChild<QDialog*>(QStringLiteral("wszystkieZmiany"))) != nullptr, Czekaj);
    auto* widok = lista->findChild<QListView*>(QStringLiteral("listaZmian"));
    QTRY_VERIFY_WITH_TIMEOUT(widok->model() && widok->model()->rowCount() == 3001, Czekaj);
    OpcjeZamiany opcje;
    opcje.wszystkieZmiany = true;
    const std::vector<std::string> kazda = WierszeZmian(ZamienArkusz(dane.toStdString(), opcje), false);
    QCOMPARE(static_cast<std::size_t>(widok->model()->rowCount()), kazda.size());
    for (const int i : {0, 1500, 3000})
        QCOMPARE(widok->model()->index(i, 0).data().toString(), QString::fromStdString(kazda[std::size_t(i)]));
    lista->close();
}

// Another file opened while a save converts: nothing of that save is asked
// or shown for a file no longer on screen.
void TestOknaSprawdzania::innyPlikPodczasZapisu() {
    QByteArray dane;
    for (int i = 0; i < 3000; ++i) dane += "Pytanie;\"\"\"a\";b;c;d;1\r\n";
    const QString arkusz = plik(QStringLiteral("porzucony.csv"));
    const QString inny = plik(QStringLiteral("inny.tst"));
    Zapisz(arkusz, dane);
    Zapisz(inny, Dobry);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, arkusz));
    const OknoModalne<QFileDialog> dialog([&](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); });
    QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
    okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->click();
    okno.sprawdz(inny);
    QVERIFY(pokazano.wait(Czekaj) || !pokazano.isEmpty());
    QTest::qWait(500);
    QVERIFY2(!dialog.wykonane(), "no file dialog for a spreadsheet no longer shown");
    QCOMPARE(okno.plik(), inny);
    QVERIFY(!okno.findChild<QLabel*>(QStringLiteral("stanZapisu"))->isVisible());
    QVERIFY(!QFileInfo::exists(plik(QStringLiteral("porzucony.tst"))));
    // And the window closed during a save: nothing pops up.
    QVERIFY(otworz(okno, arkusz));
    okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->click();
    okno.close();
    QTest::qWait(500);
    QVERIFY(!dialog.wykonane());
}

// 20,000 rows of five cells: the question names their count and the first
// of them, and fits the screen with its buttons.
void TestOknaSprawdzania::wieleZlychWierszy() {
    QByteArray dane = "Pytanie;a;b;c;d;1\r\n";
    for (int i = 0; i < 20000; ++i) dane += "Pytanie;a;b;c;d\r\n";
    const QString arkusz = plik(QStringLiteral("zle wiersze.csv"));
    Zapisz(arkusz, dane);
    OknoSprawdzania okno;
    QVERIFY(otworz(okno, arkusz));
    QString tekst;
    QRect ramka, ekran;
    QList<QRect> przyciski;
    const OknoModalne<QMessageBox> komunikat([&](QMessageBox* m) {
        tekst = m->text();
        ramka = m->frameGeometry();
        ekran = m->screen()->availableGeometry();
        for (QAbstractButton* b : m->buttons()) przyciski << QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
        for (QAbstractButton* b : m->buttons())
            if (b->text() == QStringLiteral("&Anuluj")) b->click();
    });
    okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(komunikat.wykonane(), Czekaj);
    QVERIFY2(tekst.contains(QStringLiteral("20\u00A0000 wierszy")), qPrintable(tekst));
    QVERIFY2(tekst.contains(QString::fromStdString(OpisZlegoWiersza({2, 5}))), qPrintable(tekst));
    QVERIFY2(!tekst.contains(QString::fromStdString(OpisZlegoWiersza({200, 5}))), qPrintable(tekst));
    QVERIFY2(ekran.contains(ramka), qPrintable(QStringLiteral("%1x%2").arg(ramka.width()).arg(ramka.height())));
    QCOMPARE(przyciski.size(), 2);
    for (const QRect& p : przyciski) QVERIFY(ekran.contains(p));
    QTRY_VERIFY_WITH_TIMEOUT(okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->isEnabled(), Czekaj);
}

QTEST_MAIN(TestOknaSprawdzania)
#include "test_OknoSprawdzania.moc"
