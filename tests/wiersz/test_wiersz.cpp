// The command line of the real program, run as a process on the offscreen
// platform. Help, version and a wrong call must work without any display, so
// those runs get a platform that does not exist: a window would fail them.
// Runs that open a window carry the inspection plugin (Podglad.cpp), which
// notes what the windows show, opens the chooser once and ends the program.

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "Komunikaty.h"
#include "StanPodgladu.h"
#include "WczytajZestaw.h"

namespace {

struct Przebieg {
    int kod = -1;
    QString wyjscie, bledy;
    QMap<QString, QString> podglad;
};

QString Dane(const QString& nazwa) { return QDir(QStringLiteral(KWIZOR_DANE)).filePath(nazwa); }

// Runs the program with `argumenty`, or with `argumenty` as a whole command
// line of its own when `polecenie` is set.
Przebieg Uruchom(const QStringList& argumenty, const QString& katalog, const QString& platforma,
                 bool polecenie = false) {
    QTemporaryDir tmp;
    const QString plikPodgladu = tmp.filePath(QStringLiteral("podglad.txt"));
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), platforma);
    srodowisko.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(KWIZOR_WTYCZKI));
    srodowisko.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("kwizorpodglad"));
    srodowisko.insert(QStringLiteral("KWIZOR_PODGLAD"), plikPodgladu);
    srodowisko.remove(QStringLiteral("DISPLAY"));
    srodowisko.remove(QStringLiteral("WAYLAND_DISPLAY"));

    QProcess proces;
    proces.setProcessEnvironment(srodowisko);
    proces.setWorkingDirectory(katalog);
    if (polecenie)
        proces.start(argumenty.first(), argumenty.mid(1));
    else
        proces.start(QStringLiteral(KWIZOR_PROGRAM), argumenty);
    Przebieg p;
    if (!proces.waitForFinished(60000)) {
        proces.kill();
        proces.waitForFinished();
        return p;
    }
    p.kod = proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1;
    p.wyjscie = QString::fromUtf8(proces.readAllStandardOutput());
    p.bledy = QString::fromUtf8(proces.readAllStandardError());
#ifdef Q_OS_WIN
    // Text written on Windows ends its lines as Windows does.
    p.wyjscie.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    p.bledy.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
    p.podglad = StanPodgladu(plikPodgladu);
    return p;
}

// The message the chooser's OK shows for the same file.
QString KomunikatWczytania(const QString& sciezka) {
    const QString pelna = QFileInfo(sciezka).absoluteFilePath();
    const auto wynik = kwizor::WczytajZestaw(std::filesystem::path(pelna.toStdU16String()));
    if (wynik.udane()) return QString();
    return QString::fromStdString(kwizor::OpisBledu(*wynik.blad, QDir::toNativeSeparators(pelna).toStdString()))
        .replace('\n', QStringLiteral("\\n"));
}

}  // namespace

class TestWiersza : public QObject {
    Q_OBJECT

private slots:
    void bezOkien_data();
    void bezOkien();
    void zPlikiem_data();
    void zPlikiem();
    void sciezkiJakWSystemie_data();
    void sciezkiJakWSystemie();
};

void TestWiersza::bezOkien_data() {
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("wyjscie");  // what standard output begins with
    QTest::addColumn<QString>("bledy");    // what standard error contains, in order, "|" between

    const QString wersja = QStringLiteral("Kwizor, wersja " KWIZOR_WERSJA "\n");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Użycie: kwizor [opcje] [plik]\n"
                          << "";
    QTest::newRow("h") << QStringList{"-h"} << 0 << "Użycie: kwizor [opcje] [plik]\n"
                       << "";
    QTest::newRow("help_przed_plikiem") << QStringList{"--help", "dobry.tst"} << 0 << "Użycie: kwizor"
                                        << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << wersja << "";
    QTest::newRow("v") << QStringList{"-v"} << 0 << wersja << "";
    QTest::newRow("nieznana_dluga") << QStringList{"--nieznana", "dobry.tst"} << 2 << ""
                                    << "kwizor: nieznana opcja „--nieznana”.\n|Użycie: kwizor [opcje] [plik]";
    QTest::newRow("nieznana_krotka") << QStringList{"-x"} << 2 << ""
                                     << "kwizor: nieznana opcja „-x”.\n|Użycie: kwizor [opcje] [plik]";
    QTest::newRow("nieznana_z_wartoscia") << QStringList{"--zestaw=dobry.tst"} << 2 << ""
                                          << "kwizor: nieznana opcja „--zestaw”.\n|Użycie: kwizor";
    QTest::newRow("opcja_qt_bez_wartosci") << QStringList{"-style"} << 2 << ""
                                           << "kwizor: brak wartości opcji.\n|Użycie:";
    // What the user typed goes to the terminal escaped: never an escape
    // sequence that sets its title or moves its cursor.
    QTest::newRow("opcja_z_sekwencja") << QStringList{"-\x1b]0;tytul\a"} << 2 << ""
                                       << "kwizor: nieznana opcja „-\\x1b]0;tytul\\x07”.\n|Użycie:";
}

void TestWiersza::bezOkien() {
    QFETCH(QStringList, argumenty);
    QFETCH(int, kod);
    QFETCH(QString, wyjscie);
    QFETCH(QString, bledy);

    const Przebieg p = Uruchom(argumenty, QStringLiteral(KWIZOR_DANE), QStringLiteral("brak-takiej-platformy"));
    QCOMPARE(p.kod, kod);
    if (wyjscie.isEmpty()) {
        QCOMPARE(p.wyjscie, QString());  // a wrong call writes only to standard error
    } else {
        QVERIFY2(p.wyjscie.startsWith(wyjscie), qPrintable(p.wyjscie));
        QVERIFY(p.wyjscie.endsWith('\n'));
    }
    if (kod == 0) {
        QCOMPARE(p.bledy, QString());
        if (argumenty.first().contains('h'))
            for (const char* opcja : {"-h, --help", "-v, --version", "plik"})
                QVERIFY2(p.wyjscie.contains(QString::fromLatin1(opcja)), opcja);
    }
    qsizetype od = 0;
    for (const QString& fragment : bledy.split('|', Qt::SkipEmptyParts)) {
        od = p.bledy.indexOf(fragment, od);
        QVERIFY2(od >= 0, qPrintable(QStringLiteral("%1 w: %2").arg(fragment, p.bledy)));
    }
    QVERIFY(p.podglad.isEmpty());  // no window was made
}

void TestWiersza::zPlikiem_data() {
    QTest::addColumn<QStringList>("argumenty");
    QTest::addColumn<QString>("katalog");
    QTest::addColumn<QString>("pytanie");     // on screen after the start
    QTest::addColumn<QString>("komunikat");   // path whose load message shows, empty: none
    QTest::addColumn<QString>("bledy");       // standard error, whole
    QTest::addColumn<QString>("zaznaczony");  // in the chooser opened afterwards

    const QString dane = QStringLiteral(KWIZOR_DANE);
    const QString dobre = "Stolica Polski to:";
    QTest::newRow("plik") << QStringList{Dane("dobry.tst")} << dane << dobre << ""
                          << ""
                          << "dobry.tst";
    QTest::newRow("sciezka_wzgledna") << QStringList{"inny.tst"} << dane << "Inny zestaw: pytanie"
                                      << ""
                                      << ""
                                      << "inny.tst";
    QTest::newRow("po_dwoch_kreskach") << QStringList{"--", "dobry.tst"} << dane << dobre << ""
                                       << ""
                                       << "dobry.tst";
    QTest::newRow("zly_plik") << QStringList{"zly.tst"} << dane << "" << Dane("zly.tst") << ""
                              << "zly.tst";
    QTest::newRow("brak_pliku") << QStringList{Dane("nie ma mnie.tst")} << dane << "" << Dane("nie ma mnie.tst") << ""
                                << "dobry.tst";
    QTest::newRow("folder") << QStringList{dane} << dane << "" << dane << ""
                            << "";
    QTest::newRow("kilka_plikow")
        << QStringList{"dobry.tst", "zly.tst", "nie ma mnie.tst"} << dane << dobre << ""
        << "kwizor: wczytuję tylko pierwszy plik, „dobry.tst”; pomijam: „zly.tst”, „nie ma mnie.tst”.\n"
        << "dobry.tst";
    QTest::newRow("pominiety_z_sekwencja")
        << QStringList{"dobry.tst", "a\x1b[2J.tst"} << dane << dobre << ""
        << "kwizor: wczytuję tylko pierwszy plik, „dobry.tst”; pomijam: „a\\x1b[2J.tst”.\n"
        << "dobry.tst";
    QTest::newRow("opcja_qt_przechodzi") << QStringList{"-style", "fusion", "inny.tst"} << dane
                                         << "Inny zestaw: pytanie"
                                         << ""
                                         << ""
                                         << "inny.tst";
}

void TestWiersza::zPlikiem() {
    QFETCH(QStringList, argumenty);
    QFETCH(QString, katalog);
    QFETCH(QString, pytanie);
    QFETCH(QString, komunikat);
    QFETCH(QString, bledy);
    QFETCH(QString, zaznaczony);

    const Przebieg p = Uruchom(argumenty, katalog, QStringLiteral("offscreen"));
    QCOMPARE(p.kod, 0);
    QCOMPARE(p.wyjscie, QString());
    // Qt may add notes of its own (XDG_RUNTIME_DIR, ...); the program's
    // lines begin with its name.
    QStringList wlasne = p.bledy.split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^kwizor: "));
    QCOMPARE(wlasne.join('\n'), bledy.trimmed());

    // A load that fails says why, as the chooser's OK would, and leaves the
    // start state; one that works starts the quiz at question 1.
    if (komunikat.isEmpty()) {
        QVERIFY2(!p.podglad.contains("komunikat"), qPrintable(p.podglad.value("komunikat.tekst")));
    } else {
        QCOMPARE(p.podglad.value("komunikat"), "bladWczytania");
        QCOMPARE(p.podglad.value("komunikat.tytul"), "Nie można wczytać zestawu");
        const QString oczekiwany = KomunikatWczytania(komunikat);
        QVERIFY(!oczekiwany.isEmpty());
        QCOMPARE(p.podglad.value("komunikat.tekst"), oczekiwany);
    }
    QCOMPARE(p.podglad.value("Pytanko"), pytanie);
    QCOMPARE(p.podglad.value("NumerPytania"), "1");
    QCOMPARE(p.podglad.value("Punkty"), "0");
    QCOMPARE(p.podglad.value("Odp0.wlaczony"), pytanie.isEmpty() ? "nie" : "tak");

    // The chooser opens on the file's folder, with the file selected.
    if (!zaznaczony.isEmpty()) QCOMPARE(p.podglad.value("wybor.pliki"), "dobry.tst|inny.tst|zly.tst");
    QCOMPARE(p.podglad.value("wybor.zaznaczony"), zaznaczony);
}

// Paths as the system resolves them, run through a shell so that a name's
// bytes reach the program as they are (QProcess would encode them as text).
void TestWiersza::sciezkiJakWSystemie_data() {
    QTest::addColumn<QString>("polecenie");   // sh: makes the files, then runs "$KWIZOR" with the path
    QTest::addColumn<QString>("pytanie");     // on screen after the start
    QTest::addColumn<QString>("zaznaczony");  // in the chooser opened afterwards
    QTest::addColumn<QString>("pliki");       // the chooser's list

    // Not UTF-8: "zając" in ISO-8859-2, as an old archive unpacks it.
    QTest::newRow("nazwa_nie_utf8") << QStringLiteral(
                                           "printf '\"P\",a,b,c,d,1\\n' > \"$(printf 'zaj\\261c.tst')\"; "
                                           "exec \"$KWIZOR\" \"$(printf 'zaj\\261c.tst')\"")
                                    << "P" << QString::fromUtf8("zaj\uFFFDc.tst")
                                    << QString::fromUtf8("zaj\uFFFDc.tst");
    // ".." after a link leads to the parent of the link's target, as cat
    // and kwizor-check read it, not back beside the link.
    QTest::newRow("dwie_kropki_po_dowiazaniu")
        << QStringLiteral(
               "mkdir -p real/sub && ln -s real/sub link && "
               "echo '\"REAL?\",a,b,c,d,1' > real/x.tst && echo '\"LOCAL?\",a,b,c,d,1' > x.tst && "
               "exec \"$KWIZOR\" link/../x.tst")
        << "REAL?"
        << "x.tst"
        << "x.tst";
}

void TestWiersza::sciezkiJakWSystemie() {
#ifdef Q_OS_WIN
    QSKIP("Windows keeps names as UTF-16 and resolves \"..\" as text itself");
#else
    QFETCH(QString, polecenie);
    QFETCH(QString, pytanie);
    QFETCH(QString, zaznaczony);
    QFETCH(QString, pliki);

    QTemporaryDir katalog;
    QVERIFY(katalog.isValid());
    qputenv("KWIZOR", QByteArrayLiteral(KWIZOR_PROGRAM));
    const Przebieg p = Uruchom(QStringList{QStringLiteral("/bin/sh"), QStringLiteral("-c"), polecenie}, katalog.path(),
                               QStringLiteral("offscreen"), true);
    QCOMPARE(p.kod, 0);
    QVERIFY2(!p.podglad.contains("komunikat"), qPrintable(p.podglad.value("komunikat.tekst")));
    QCOMPARE(p.podglad.value("Pytanko"), pytanie);
    QCOMPARE(p.podglad.value("wybor.pliki"), pliki);
    QCOMPARE(p.podglad.value("wybor.zaznaczony"), zaznaczony);
#endif
}

QTEST_GUILESS_MAIN(TestWiersza)
#include "test_wiersz.moc"
