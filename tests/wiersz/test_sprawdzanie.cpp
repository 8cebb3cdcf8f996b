// `kwizor --sprawdz PLIK` run as a process on the offscreen platform, with
// the inspection plugin (Podglad.cpp) noting what the author's window shows
// after each check, while the test edits the file as a teacher's editor
// would: in place, by writing a new file and renaming it over the old one,
// and by deleting it and saving it again. The window's watch waits 20 ms
// (KWIZOR_ZWLOKA_SPRAWDZANIA) instead of 300 ms after a change.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "StanPodgladu.h"

namespace {

constexpr int Czekaj = 20000;  // ms: a check takes far less, even under sanitizers on a busy machine

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    std::ofstream plik(std::filesystem::path(sciezka.toStdU16String()), std::ios::binary | std::ios::trunc);
    plik.write(dane.constData(), dane.size());
}

const QByteArray Dobry =
    "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n"
    "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n";
const QByteArray ZPustymWierszem =
    "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n"
    "\r\n"
    "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n";

// The running program and what its window showed last.
class Sprawdzanie {
public:
    explicit Sprawdzanie(const QString& plik) {
        QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        srodowisko.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KWIZOR_WTYCZKI));
        srodowisko.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("kwizorpodglad"));
        srodowisko.insert(QStringLiteral("KWIZOR_PODGLAD"), podglad());
        srodowisko.insert(QStringLiteral("KWIZOR_ZWLOKA_SPRAWDZANIA"), QStringLiteral("20"));
        proces_.setProcessEnvironment(srodowisko);
        proces_.start(QStringLiteral(KWIZOR_PROGRAM), {QStringLiteral("--sprawdz"), plik});
    }
    ~Sprawdzanie() {
        proces_.kill();
        proces_.waitForFinished();
    }

    // What the window noted last ("sprawdzanie.ostrzezenia", ...).
    QMap<QString, QString> stan() const { return StanPodgladu(podglad()); }
    int pokolenie() const { return stan().value(QStringLiteral("sprawdzanie.pokolenie")).toInt(); }
    QString ostrzezenia() const { return stan().value(QStringLiteral("sprawdzanie.ostrzezenia")); }
    bool dziala() const { return proces_.state() != QProcess::NotRunning; }

private:
    QString podglad() const { return tmp_.filePath(QStringLiteral("podglad.txt")); }
    QTemporaryDir tmp_;
    QProcess proces_;
};

// The blank line's warning, at its line, for question 2.
bool PustyWierszWDrugim(const QString& ostrzezenia) {
    for (const QString& w : ostrzezenia.split('|', Qt::SkipEmptyParts))
        if (w.startsWith(QStringLiteral("2:1:2:pusty wiersz"))) return true;
    return false;
}

}  // namespace

class TestSprawdzania : public QObject {
    Q_OBJECT

private slots:
    void naZywo();
};

void TestSprawdzania::naZywo() {
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("zestaw z ąę.tst"));
    Zapisz(plik, ZPustymWierszem);
    Sprawdzanie s(plik);
    QTRY_VERIFY_WITH_TIMEOUT(s.pokolenie() >= 1, Czekaj);
    QVERIFY(s.dziala());
    QCOMPARE(s.stan().value(QStringLiteral("sprawdzanie.tytul")),
             QStringLiteral("Sprawdzanie zestawu — zestaw z ąę.tst"));
    QVERIFY2(PustyWierszWDrugim(s.ostrzezenia()), qPrintable(s.ostrzezenia()));

    // Rewritten in place without the blank line: the warning goes.
    Zapisz(plik, Dobry);
    QTRY_VERIFY_WITH_TIMEOUT(s.pokolenie() >= 2 && s.ostrzezenia().isEmpty(), Czekaj);
    QCOMPARE(s.stan().value(QStringLiteral("sprawdzanie.pytania")), QStringLiteral("2"));

    // Saved by a rename over the file, twice: the watch follows the new file.
    for (const QByteArray& dane : {ZPustymWierszem, Dobry}) {
        const int przed = s.pokolenie();
        const QString nowy = plik + QStringLiteral(".zapis~");
        Zapisz(nowy, dane);
        std::filesystem::rename(std::filesystem::path(nowy.toStdU16String()),
                                std::filesystem::path(plik.toStdU16String()));
        QTRY_VERIFY_WITH_TIMEOUT(s.pokolenie() > przed &&
                                     PustyWierszWDrugim(s.ostrzezenia()) == (dane == ZPustymWierszem),
                                 Czekaj);
    }

    // Deleted: the window says so; saved again: picked up.
    QVERIFY(QFile::remove(plik));
    QTRY_VERIFY_WITH_TIMEOUT(
        s.stan().value(QStringLiteral("sprawdzanie.odmowa")).contains(QStringLiteral("plik nie istnieje")), Czekaj);
    QCOMPARE(s.stan().value(QStringLiteral("sprawdzanie.pytania")), QStringLiteral("0"));
    Zapisz(plik, ZPustymWierszem);
    QTRY_VERIFY_WITH_TIMEOUT(PustyWierszWDrugim(s.ostrzezenia()), Czekaj);
    QCOMPARE(s.stan().value(QStringLiteral("sprawdzanie.odmowa")), QString());
    QVERIFY(s.dziala());
}

QTEST_GUILESS_MAIN(TestSprawdzania)
#include "test_sprawdzanie.moc"
