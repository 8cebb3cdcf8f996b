// Hostile files through the main window's load, as when the user picks them:
// a refusal shows the message box "bladWczytania" with the program's own
// sentence and leaves the quiz on screen exactly as it was; a file that
// loads starts its quiz. Nothing hangs and nothing crashes.

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Komunikaty.h"
#include "LimitPamieci.h"
#include "OknoModalne.h"
#include "PrzyciskZawijany.h"
#include "TekstDoPokazania.h"
#include "Test.h"
#include "WczytajZestaw.h"
#include "WrogiePliki.h"

using namespace kwizor;

namespace {

// Everything of the quiz that the user sees, and what the window holds.
struct Stan {
    QString numer, punkty, pytanie;
    QStringList odpowiedzi;
    QList<bool> wlaczone;
    int iloscPytan = 0;

    friend bool operator==(const Stan&, const Stan&) = default;
};

Stan StanOkna(const Test& okno) {
    Stan s;
    s.numer = okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text();
    s.punkty = okno.findChild<QLabel*>(QStringLiteral("Punkty"))->text();
    s.pytanie = okno.findChild<QLabel*>(QStringLiteral("Pytanko"))->text();
    for (int k = 0; k < 4; ++k) {
        auto* przycisk = okno.findChild<PrzyciskZawijany*>(QStringLiteral("Odp%1").arg(k));
        s.odpowiedzi << przycisk->tekst() << przycisk->toolTip() << przycisk->accessibleName();
        s.wlaczone << przycisk->isEnabled();
    }
    s.iloscPytan = okno.iloscPytan();
    return s;
}

// The window shown with a quiz half done: question 2 of 3, one point.
bool PolTestu(Test& okno, const std::filesystem::path& katalog) {
    okno.show();
    if (!QTest::qWaitForWindowExposed(&okno)) return false;
    if (!okno.wczytajIRozpocznij(QString::fromStdString(Utf8(UtworzDobryZestaw(katalog))))) return false;
    QTest::mouseClick(okno.findChild<QAbstractButton*>(QStringLiteral("Odp1")), Qt::LeftButton);
    return true;
}

// What the next message box said; it is closed as soon as it shows.
struct Komunikat {
    QString nazwa, tekst;
    OknoModalne<QMessageBox> okno{[this](QMessageBox* m) {
        nazwa = m->objectName();
        tekst = m->text();
        m->accept();
    }};
    bool pokazany() const { return okno.wykonane(); }
};

}  // namespace

class TestWrogichPlikow : public QObject {
    Q_OBJECT

private slots:
    void wczytanie_data();
    void wczytanie();
    void brakPamieci_data();
    void brakPamieci();

private:
    // One question of 100 MB, made once for all the rows.
    std::unique_ptr<KatalogTymczasowy> duzy_;
    std::filesystem::path stoMB_;
};

void TestWrogichPlikow::wczytanie_data() {
    QTest::addColumn<int>("indeks");
    for (std::size_t i = 0; i < WrogiePliki().size(); ++i)
        QTest::newRow(WrogiePliki()[i].nazwa.c_str()) << static_cast<int>(i);
}

void TestWrogichPlikow::wczytanie() {
    QFETCH(int, indeks);
    const WrogiPlik& p = WrogiePliki()[static_cast<std::size_t>(indeks)];
    KatalogTymczasowy katalog;

    Test okno;
    QVERIFY(PolTestu(okno, katalog.sciezka()));
    const Stan przed = StanOkna(okno);
    QCOMPARE(przed.numer, QStringLiteral("2"));
    QCOMPARE(przed.punkty, QStringLiteral("1"));

    std::filesystem::path plik;
    try {
        plik = p.utworz(katalog.sciezka());
    } catch (const BrakNaTymSystemie& e) {
        QSKIP(e.what());
    }
    const kwizor::WynikWczytania oczekiwany = kwizor::WczytajZestaw(plik);
    QCOMPARE(oczekiwany.udane(), !p.odrzucony.has_value() && (p.pytan >= 0 || oczekiwany.udane()));

    Komunikat komunikat;
    const bool wczytany = okno.wczytajIRozpocznij(QString::fromStdString(Utf8(plik)));

    if (!oczekiwany.udane()) {
        QVERIFY(!wczytany);
        QVERIFY(komunikat.pokazany());
        QCOMPARE(komunikat.nazwa, QStringLiteral("bladWczytania"));
        QCOMPARE(komunikat.tekst, QString::fromStdString(kwizor::OpisBledu(*oczekiwany.blad, Utf8(plik))));
        QVERIFY(StanOkna(okno) == przed);
        // The quiz goes on where it was.
        QTest::mouseClick(okno.findChild<QAbstractButton*>(QStringLiteral("Odp2")), Qt::LeftButton);
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("3"));
    } else {
        QVERIFY(wczytany);
        QVERIFY(!komunikat.pokazany());
        const Stan po = StanOkna(okno);
        QCOMPARE(po.numer, QStringLiteral("1"));
        QCOMPARE(po.punkty, QStringLiteral("0"));
        QCOMPARE(po.wlaczone, QList<bool>({true, true, true, true}));
        QCOMPARE(po.iloscPytan, static_cast<int>(oczekiwany.IloscPytan));
        QCOMPARE(okno.pytania(), oczekiwany.pytania);
        // The table holds the question whole; the window shows as much of it
        // as anyone can read there.
        QCOMPARE(po.pytanie, kwizor::DoPokazania(oczekiwany.pytania[1].Tresc));
    }
    for (const char* nazwa : {"x", "y", "z.tst"}) QVERIFY(!std::filesystem::exists(katalog.sciezka() / nazwa));
}

void TestWrogichPlikow::brakPamieci_data() {
    QTest::addColumn<int>("zapasMB");
    QTest::addColumn<bool>("musiZabraknac");
    // With 80 MB to spare the 100 MB file cannot even be read in; with more
    // the load may get through and the window run out later, or not at all.
    QTest::newRow("80_MB") << 80 << true;
    QTest::newRow("160_MB") << 160 << false;
    QTest::newRow("240_MB") << 240 << false;
    QTest::newRow("400_MB") << 400 << false;

    duzy_ = std::make_unique<KatalogTymczasowy>();
    stoMB_ = duzy_->sciezka() / "sto_mb.tst";
    std::ofstream wy(stoMB_, std::ios::binary);
    const std::string kawalek(1 << 20, 'a');
    wy << '"';
    for (int i = 0; i < 100; ++i) wy << kawalek;
    wy << "\",\"b\",\"c\",\"d\",\"e\",1\r\n";
    if (!wy.good()) throw std::runtime_error("nie można zapisać pliku 100 MB");
}

void TestWrogichPlikow::brakPamieci() {
    QFETCH(int, zapasMB);
    QFETCH(bool, musiZabraknac);
    if (const std::string powod = LimitPamieci::Niemozliwy(); !powod.empty()) QSKIP(powod.c_str());
    KatalogTymczasowy katalog;
    const std::filesystem::path& plik = stoMB_;

    Test okno;
    QVERIFY(PolTestu(okno, katalog.sciezka()));
    const Stan przed = StanOkna(okno);

    Komunikat komunikat;
    bool wczytany = false;
    {
        const LimitPamieci limit(static_cast<std::size_t>(zapasMB) << 20);
        wczytany = okno.wczytajIRozpocznij(QString::fromStdString(Utf8(plik)));
    }
    if (musiZabraknac) QVERIFY(!wczytany);
    if (!wczytany) {
        QVERIFY(komunikat.pokazany());
        QCOMPARE(komunikat.nazwa, QStringLiteral("bladWczytania"));
        QCOMPARE(komunikat.tekst, QString::fromStdString(kwizor::OpisBledu(
                                      kwizor::BladWczytania{kwizor::RodzajBledu::BrakPamieci, 0, {}, {}}, Utf8(plik))));
        QVERIFY(komunikat.tekst.contains(QStringLiteral("za mało pamięci, żeby wczytać ten zestaw")));
        QVERIFY(StanOkna(okno) == przed);
        QTest::mouseClick(okno.findChild<QAbstractButton*>(QStringLiteral("Odp2")), Qt::LeftButton);
        QCOMPARE(okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(), QStringLiteral("3"));
    } else {
        QVERIFY(!komunikat.pokazany());
        QCOMPARE(okno.iloscPytan(), 1);
        QCOMPARE(okno.pytania()[1].Tresc.size(), std::size_t{100} << 20);
        QCOMPARE(StanOkna(okno).numer, QStringLiteral("1"));
    }
}

QTEST_MAIN(TestWrogichPlikow)
#include "test_wrogie_okno.moc"
