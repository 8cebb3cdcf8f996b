// "Otwórz w edytorze": the command made for a set file. The set's type
// belongs to Kwizor, so the desktop's program for it is Kwizor; the command
// must be the text editor's, and never Kwizor, whatever the desktop says.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "CzytajPlik.h"
#include "EdytorTekstu.h"

using namespace kwizor;

namespace {

// Spaces, typographic quotes, a dollar sign and a semicolon are all characters a shell would
// split, expand or end a command on. Every expected command below holds this path as one argument,
// unchanged.
const QString Plik = QStringLiteral("/dom/nauczyciel/Zestawy z „cudzysłowem” i spacją/zestaw $HOME;rm.tst");

// The parent folders are made first because entries and lists go into nested folders of a fresh
// temporary folder. If the open fails, QVERIFY records the failure and returns from this helper
// only, so the calling test goes on.
void ZapiszTekst(const QString& sciezka, const QString& tekst) {
    QDir().mkpath(QFileInfo(sciezka).absolutePath());
    QFile plik(sciezka);
    QVERIFY(plik.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plik.write(tekst.toUtf8());
}

// Any extra keys in `dodatki` must end with their own newline, for example Wpis("ukryty %f",
// "Hidden=true\n").
QString Wpis(const QString& exec, const QString& dodatki = {}) {
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=Coś\nExec=%1\n%2").arg(exec, dodatki);
}

}  // namespace

class TestEdytoraTekstu : public QObject {
    Q_OBJECT

private slots:
    void argumentyExec_data();
    void argumentyExec();
    void nigdyKwizor_data();
    void nigdyKwizor();
    void przezXdgMime();
    void notatnik();

private:
    // Builds a desktop whose only sources of programs and defaults are under `dom`, so the machine
    // the test runs on cannot change the answer.
    void pulpit(const QTemporaryDir& dom, const QString& domyslny, const QMap<QString, QString>& wpisy,
                const QStringList& kolejnosc);
};

// Expectations for each row: %f, %F, %u and %U become the path, given once even when two codes
// appear. Other codes such as %i, %c and %k are dropped, and %% gives %. For instance, "xed %i %c
// %k %f" gives {"xed", Plik}.
void TestEdytoraTekstu::argumentyExec_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("argumenty");  // empty: none can be made

    QTest::newRow("plik") << "gedit %F" << QStringList{"gedit", Plik};
    QTest::newRow("adres") << "gnome-text-editor %U" << QStringList{"gnome-text-editor", Plik};
    QTest::newRow("opcje_przed") << "kate -b %u" << QStringList{"kate", "-b", Plik};
    QTest::newRow("bez_kodu") << "mousepad" << QStringList{"mousepad", Plik};
    QTest::newRow("inne_kody") << "xed %i %c %k %f" << QStringList{"xed", Plik};
    QTest::newRow("dwa_kody") << "ed %f %F" << QStringList{"ed", Plik};
    QTest::newRow("cudzyslow") << "\"/opt/Mój Edytor/ed\" --nowe-okno %f"
                               << QStringList{"/opt/Mój Edytor/ed", "--nowe-okno", Plik};
    QTest::newRow("ucieczki") << "\"/opt/a\\\"b\\\\c\" %f" << QStringList{"/opt/a\"b\\c", Plik};
    QTest::newRow("procent") << "ed --tytul=100%% %f" << QStringList{"ed", "--tytul=100%", Plik};
    QTest::newRow("spacje") << "  ed   %f  " << QStringList{"ed", Plik};
    // An unclosed quote, an empty line, and a line of field codes alone (which leaves no program)
    // each give no command.
    QTest::newRow("niedomkniety") << "\"ed %f" << QStringList{};
    QTest::newRow("pusty") << "" << QStringList{};
    QTest::newRow("same_kody") << "%f" << QStringList{};
}

void TestEdytoraTekstu::argumentyExec() {
    QFETCH(QString, exec);
    QFETCH(QStringList, argumenty);
    const std::optional<QStringList> wynik = ArgumentyExec(exec, Plik);
    if (argumenty.isEmpty()) {
        // On failure the message shows the unexpected arguments joined by '|'.
        QVERIFY2(!wynik, wynik ? qPrintable(wynik->join('|')) : "");
    } else {
        QVERIFY(wynik);
        // The path is one argument, exactly as given: no shell ever sees it.
        QCOMPARE(*wynik, argumenty);
    }
}

void TestEdytoraTekstu::pulpit(const QTemporaryDir& dom, const QString& domyslny, const QMap<QString, QString>& wpisy,
                               const QStringList& kolejnosc) {
    const QString programy = dom.filePath(QStringLiteral("dane/applications"));
    // A key may name a subfolder ("zestaw/edytor.desktop"), which ZapiszTekst creates.
    for (auto w = wpisy.begin(); w != wpisy.end(); ++w) ZapiszTekst(QDir(programy).filePath(w.key()), w.value());
    // Each program is followed by ';'. For instance, {"a.desktop", "b.desktop"} gives
    // "text/plain=a.desktop;b.desktop;".
    ZapiszTekst(QDir(programy).filePath(QStringLiteral("mimeinfo.cache")),
                QStringLiteral("[MIME Cache]\ntext/plain=%1;\n").arg(kolejnosc.join(';')));
    ZapiszTekst(dom.filePath(QStringLiteral("konfiguracja/mimeapps.list")),
                QStringLiteral("[Default Applications]\ntext/plain=%1\n").arg(domyslny));
    // The desktop as xdg-mime and this program see it: these folders alone.
    qputenv("XDG_DATA_HOME", dom.filePath(QStringLiteral("dom")).toUtf8());
    qputenv("XDG_DATA_DIRS", dom.filePath(QStringLiteral("dane")).toUtf8());
    qputenv("XDG_CONFIG_HOME", dom.filePath(QStringLiteral("konfiguracja")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", dom.filePath(QStringLiteral("konfiguracja")).toUtf8());
    // Unset so the session the test runs in cannot select desktop-specific behaviour.
    for (const char* zmienna :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(zmienna);
}

// Expected results by row: Kwizor's entries are passed over whether found by name or by an Exec
// that starts kwizor, and so are hidden and unparsable entries. "zestaw/edytor.desktop" is found
// by the id "zestaw-edytor.desktop", with the folder joined by '-'. A desktop that lists only
// Kwizor, or nothing, yields no editor.
void TestEdytoraTekstu::nigdyKwizor_data() {
    QTest::addColumn<QString>("domyslny");       // the desktop's default for text/plain
    QTest::addColumn<QStringList>("kolejnosc");  // the programs it lists for text/plain
    QTest::addColumn<QStringList>("polecenie");  // program and arguments; empty: no editor

    // From edytor.desktop's "edytor --nowe %F".
    const QStringList edytor{"edytor", "--nowe", Plik};
    QTest::newRow("domyslny_edytor") << "edytor.desktop" << QStringList{"org.example.Kwizor.desktop", "edytor.desktop"}
                                     << edytor;
    QTest::newRow("domyslny_kwizor") << "org.example.Kwizor.desktop"
                                     << QStringList{"org.example.Kwizor.desktop", "edytor.desktop"} << edytor;
    QTest::newRow("domyslne_sprawdzanie")
        << "org.example.KwizorSprawdzanie.desktop"
        << QStringList{"org.example.KwizorSprawdzanie.desktop", "edytor.desktop"} << edytor;
    // An entry of another name that starts Kwizor is Kwizor as well.
    QTest::newRow("kwizor_pod_inna_nazwa")
        << "przebrany.desktop" << QStringList{"przebrany.desktop", "edytor.desktop"} << edytor;
    QTest::newRow("ukryty_i_zepsuty") << "ukryty.desktop"
                                      << QStringList{"ukryty.desktop", "zepsuty.desktop", "edytor.desktop"} << edytor;
    QTest::newRow("podfolder") << "zestaw-edytor.desktop" << QStringList{"zestaw-edytor.desktop"}
                               << QStringList{"w-podfolderze", Plik};
    QTest::newRow("tylko_kwizor") << "org.example.Kwizor.desktop"
                                  << QStringList{"org.example.Kwizor.desktop", "przebrany.desktop"} << QStringList{};
    QTest::newRow("nic") << "" << QStringList{} << QStringList{};
}

// The default is handed to PolecenieZPulpitu directly, so xdg-mime is not run here.
void TestEdytoraTekstu::nigdyKwizor() {
#ifdef Q_OS_WIN
    QSKIP("Windows: Notatnik, sprawdzany niżej");
#endif
    QFETCH(QString, domyslny);
    QFETCH(QStringList, kolejnosc);
    QFETCH(QStringList, polecenie);
    QTemporaryDir dom;
    pulpit(dom, domyslny,
           {{"org.example.Kwizor.desktop", Wpis("kwizor %f", "MimeType=application/x-kwizor;\n")},
            {"org.example.KwizorSprawdzanie.desktop", Wpis("kwizor --sprawdz %f")},
            {"przebrany.desktop", Wpis("/usr/bin/kwizor %f")},
            {"ukryty.desktop", Wpis("ukryty %f", "Hidden=true\n")},
            {"zepsuty.desktop", Wpis("\"zepsuty %f")},
            {"edytor.desktop", Wpis("edytor --nowe %F")},
            {"zestaw/edytor.desktop", Wpis("w-podfolderze %U")}},
           kolejnosc);
    // The desktop's default as it would give it; the whole way through
    // xdg-mime once, below (it takes about a second).
    const std::optional<PolecenieProgramu> wynik = PolecenieZPulpitu(Plik, domyslny);
    if (polecenie.isEmpty()) {
        QVERIFY2(!wynik, wynik ? qPrintable(wynik->program) : "");
        return;
    }
    QVERIFY(wynik);
    QCOMPARE(QStringList{wynik->program} + wynik->argumenty, polecenie);
    // Whatever command is chosen must not be taken for Kwizor by ToKwizor.
    QVERIFY(!ToKwizor(QString(), *wynik));
}

// A script named xdg-mime is put first on PATH. It logs its arguments to pytania.txt and answers
// with Kwizor's entry, so PolecenieEdytora must pass over that answer and use the editor the cache
// lists.
void TestEdytoraTekstu::przezXdgMime() {
#ifdef Q_OS_WIN
    QSKIP("Windows: Notatnik, sprawdzany niżej");
#else
    // The desktop's answer comes from xdg-mime, asked for plain text; here
    // a stand-in that names Kwizor (the real one takes a second or more, and
    // the package's install test runs it). The editor the desktop lists is
    // taken instead.
    QTemporaryDir dom;
    pulpit(dom, QString(), {{"org.example.Kwizor.desktop", Wpis("kwizor %f")}, {"edytor.desktop", Wpis("edytor %F")}},
           {QStringLiteral("org.example.Kwizor.desktop"), QStringLiteral("edytor.desktop")});
    const QString bin = dom.filePath(QStringLiteral("bin"));
    const QString pytania = dom.filePath(QStringLiteral("pytania.txt"));
    ZapiszTekst(QDir(bin).filePath(QStringLiteral("xdg-mime")),
                QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1'\necho org.example.Kwizor.desktop\n").arg(pytania));
    // Without the owner's execute bit, the script found on PATH could not be run.
    QFile(QDir(bin).filePath(QStringLiteral("xdg-mime"))).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray sciezka = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8() + ':' + sciezka);
    const std::optional<PolecenieProgramu> wynik = PolecenieEdytora(Plik);
    // PATH is restored before any check, since a failing QVERIFY returns at once and would leave
    // the temporary folder on PATH.
    qputenv("PATH", sciezka);
    QVERIFY(wynik);
    // "edytor %F" gives the program and the path alone.
    QCOMPARE(QStringList{wynik->program} + wynik->argumenty, (QStringList{"edytor", Plik}));
    // Each run of the script appends one line, so this one line shows that xdg-mime was asked
    // exactly once, and with these arguments.
    QCOMPARE(QByteArray::fromStdString(CzytajPlik(pytania.toStdU16String())), QByteArray("query default text/plain\n"));
#endif
}

void TestEdytoraTekstu::notatnik() {
#ifndef Q_OS_WIN
    QSKIP("tylko Windows");
#else
    const QString sciezka = QStringLiteral("C:/Użytkownicy/Zażółć gęślą/zestaw z „cudzysłowem”.tst");
    const std::optional<PolecenieProgramu> wynik = PolecenieEdytora(sciezka);
    QVERIFY(wynik);
    // Compared case-insensitively, since the system folder may be written in either case.
    QVERIFY(wynik->program.endsWith(QStringLiteral("notepad.exe"), Qt::CaseInsensitive));
    // Notepad gets the path with native backslashes, as a single argument.
    QCOMPARE(wynik->argumenty, QStringList{QDir::toNativeSeparators(sciezka)});
    QVERIFY(!ToKwizor(QString(), *wynik));
#endif
}

// Starts the test without a GUI application object; no window is opened.
QTEST_GUILESS_MAIN(TestEdytoraTekstu)
#include "test_EdytorTekstu.moc"
