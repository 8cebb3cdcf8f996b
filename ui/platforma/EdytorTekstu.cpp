/*
 * Finds and starts a plain-text editor for a file. On Windows the command is Notepad. Elsewhere
 * `xdg-mime` names the default program for text/plain, the `mimeinfo.cache` of each applications
 * folder adds the other listed programs, and each desktop entry is tried in turn: its file is
 * located, its [Desktop Entry] keys are read, its Exec line is split into arguments, and Kwizor
 * itself is rejected. Nothing is cached, so every call reads the files again.
 */
#include "EdytorTekstu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>

namespace kwizor {

namespace {

// A desktop entry's string value with its escapes undone.
QString BezEscapeWpisu(const QString& wartosc) {
    QString s;
    for (qsizetype i = 0; i < wartosc.size(); ++i) {
        // A backslash that ends the text is kept as it is; otherwise the next character is
        // consumed, so "a\sb" gives "a b" and an unknown escape such as "\;" gives ";".
        if (wartosc[i] != '\\' || i + 1 == wartosc.size()) {
            s += wartosc[i];
            continue;
        }
        const QChar c = wartosc[++i];
        if (c == 's')
            s += ' ';
        else if (c == 'n')
            s += '\n';
        else if (c == 't')
            s += '\t';
        else if (c == 'r')
            s += '\r';
        else
            s += c;
    }
    return s;
}

// The keys of the [Desktop Entry] group of the entry at `sciezka`.
QMap<QString, QString> KluczeWpisu(const QString& sciezka) {
    QMap<QString, QString> klucze;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly | QIODevice::Text)) return klucze;
    bool wGrupie = false;
    for (const QByteArray& surowa : plik.readAll().split('\n')) {
        const QString linia = QString::fromUtf8(surowa).trimmed();
        // Each group header switches reading on or off, so keys in other groups are skipped even
        // when they come after [Desktop Entry].
        if (linia.startsWith('[')) {
            wGrupie = linia == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype rowne = linia.indexOf('=');
        // rowne <= 0 skips lines with no '=' and lines that begin with '=', which have an empty
        // key.
        if (!wGrupie || linia.startsWith('#') || rowne <= 0) continue;
        const QString klucz = linia.left(rowne).trimmed();
        // The first value of a key wins; "Name[pl]" is a key separate from "Name".
        if (!klucze.contains(klucz)) klucze.insert(klucz, BezEscapeWpisu(linia.mid(rowne + 1).trimmed()));
    }
    return klucze;
}

QStringList FolderyProgramow() {
    QStringList foldery;
    // Qt lists the user's writable data folder first, so a user's entry is found before a system
    // one with the same id.
    for (const QString& dane : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        foldery << QDir(dane).filePath(QStringLiteral("applications"));
    return foldery;
}

// Where the entry with the id `wpis` lies: "a-b.desktop" may also be
// "a/b.desktop" in a folder of programs.
QString PlikWpisu(const QString& wpis) {
    // Every '-' is replaced, so "a-b-c.desktop" is also tried as "a/b/c.desktop"; an id already
    // holding '/' is never looked up.
    if (wpis.isEmpty() || wpis.contains('/')) return {};
    QString podfolder = wpis;
    podfolder.replace('-', '/');
    for (const QString& folder : FolderyProgramow()) {
        for (const QString& nazwa : {wpis, podfolder}) {
            const QString sciezka = QDir(folder).filePath(nazwa);
            if (QFileInfo(sciezka).isFile()) return sciezka;
        }
    }
    return {};
}

// The id of the default program for `typ`, as the desktop says it.
QString DomyslnyProgram(const QString& typ) {
    QProcess xdg;
    xdg.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), typ});
    // A hung or unstartable `xdg-mime` gives no default after at most five seconds; the kill and
    // second wait leave no running child behind.
    if (!xdg.waitForFinished(5000)) {
        xdg.kill();
        xdg.waitForFinished();
        return {};
    }
    if (xdg.exitStatus() != QProcess::NormalExit || xdg.exitCode() != 0) return {};
    return QString::fromUtf8(xdg.readAllStandardOutput()).trimmed();
}

// The other programs the desktop lists for `typ`, in its own order.
QStringList ProgramyTypu(const QString& typ) {
    QStringList wpisy;
    const QString poczatek = typ + '=';
    for (const QString& folder : FolderyProgramow()) {
        QFile cache(QDir(folder).filePath(QStringLiteral("mimeinfo.cache")));
        if (!cache.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        for (const QByteArray& surowa : cache.readAll().split('\n')) {
            const QString linia = QString::fromUtf8(surowa).trimmed();
            // "text/plain=a.desktop;b.desktop;" adds a and b; an id seen in an earlier folder
            // keeps its first place.
            if (!linia.startsWith(poczatek)) continue;
            for (const QString& wpis : linia.mid(poczatek.size()).split(';', Qt::SkipEmptyParts))
                if (!wpisy.contains(wpis)) wpisy << wpis;
        }
    }
    return wpisy;
}

}  // namespace

std::optional<QStringList> ArgumentyExec(const QString& exec, const QString& plik) {
    // Split as the desktop entry rules say: spaces between arguments, an
    // argument in double quotes may hold spaces and \" \` \$ \\.
    QStringList slowa;
    QString slowo;
    bool jest = false, wCudzyslowie = false;
    // `prog "a b" %f` splits into prog, "a b" and %f; `""` still makes an empty word because
    // `jest` is set by the quote.
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (wCudzyslowie) {
            if (c == '"') {
                wCudzyslowie = false;
            } else if (c == '\\' && i + 1 < exec.size()) {
                slowo += exec[++i];
            } else {
                slowo += c;
            }
        } else if (c == '"') {
            wCudzyslowie = jest = true;
        } else if (c == ' ' || c == '\t') {
            if (jest) slowa << slowo;
            slowo.clear();
            jest = false;
        } else {
            slowo += c;
            jest = true;
        }
    }
    // An unclosed quote makes the whole line unreadable.
    if (wCudzyslowie) return std::nullopt;
    if (jest) slowa << slowo;
    // The program itself is never a field code.
    if (slowa.isEmpty() || slowa.first().startsWith('%')) return std::nullopt;

    QStringList argumenty;
    bool plikPodany = false;
    for (const QString& s : std::as_const(slowa)) {
        static const QStringList naPlik{QStringLiteral("%f"), QStringLiteral("%F"), QStringLiteral("%u"),
                                        QStringLiteral("%U")};
        if (naPlik.contains(s)) {
            // Only the first file code places the path, so "ed %F %u" gives ed and the path once.
            if (!plikPodany) argumenty << plik;
            plikPodany = true;
            continue;
        }
        // The rest of the codes (%i, %c, %k and the old ones) stand for
        // nothing an editor needs; %% is a percent sign.
        QString a;
        // A lone '%' at the end of a word stays; for "--x=%k" the code is dropped, leaving "--x=".
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (s[i] != '%' || i + 1 == s.size()) {
                a += s[i];
            } else if (s[++i] == '%') {
                a += '%';
            }
        }
        // A word made only of codes vanishes, while a quoted empty word, not starting with '%', is
        // kept.
        if (!a.isEmpty() || !s.startsWith('%')) argumenty << a;
    }
    if (argumenty.isEmpty()) return std::nullopt;
    // A line with no file code gets the path last: "gedit" gives gedit and the path.
    if (!plikPodany) argumenty << plik;
    return argumenty;
}

bool ToKwizor(const QString& wpis, const PolecenieProgramu& polecenie) {
    // Any entry id beginning with that prefix counts, in any case.
    if (wpis.startsWith(QStringLiteral("org.example.Kwizor"), Qt::CaseInsensitive)) return true;
    const QFileInfo program(polecenie.program);
    if (program.fileName().compare(QStringLiteral("kwizor"), Qt::CaseInsensitive) == 0 ||
        program.fileName().compare(QStringLiteral("kwizor.exe"), Qt::CaseInsensitive) == 0)
        return true;
    // A bare name is looked up on PATH, and both paths are compared canonically, so a link to this
    // program counts too.
    const QString znaleziony =
        program.isAbsolute() ? polecenie.program : QStandardPaths::findExecutable(polecenie.program);
    // With no application object there is nothing to compare with, and this check is false.
    const QString ten = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    return !znaleziony.isEmpty() && !ten.isEmpty() &&
           QFileInfo(znaleziony).canonicalFilePath() == QFileInfo(ten).canonicalFilePath();
}

std::optional<PolecenieProgramu> PolecenieWpisu(const QString& wpis, const QString& plik) {
    const QString sciezka = PlikWpisu(wpis);
    if (sciezka.isEmpty()) return std::nullopt;
    const QMap<QString, QString> klucze = KluczeWpisu(sciezka);
    // Values are compared exactly: a missing Type excludes the entry, and only the exact text
    // "true" hides it.
    if (klucze.value(QStringLiteral("Type")) != QStringLiteral("Application") ||
        klucze.value(QStringLiteral("Hidden")) == QStringLiteral("true"))
        return std::nullopt;
    const std::optional<QStringList> argumenty = ArgumentyExec(klucze.value(QStringLiteral("Exec")), plik);
    if (!argumenty) return std::nullopt;
    // The first word is the program; the rest are its arguments.
    PolecenieProgramu polecenie{argumenty->first(), argumenty->mid(1)};
    // Checked before the terminal wrapping, so the entry's own program is compared rather than the
    // terminal.
    if (ToKwizor(wpis, polecenie)) return std::nullopt;
    if (klucze.value(QStringLiteral("Terminal")) == QStringLiteral("true")) {
        const QString terminal = QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
        if (terminal.isEmpty()) return std::nullopt;
        // The list becomes "-e", program, arguments…, and the terminal is the new program.
        polecenie.argumenty.prepend(polecenie.program);
        polecenie.argumenty.prepend(QStringLiteral("-e"));
        polecenie.program = terminal;
    }
    return polecenie;
}

std::optional<PolecenieProgramu> PolecenieEdytora(const QString& plik) {
#ifdef Q_OS_WIN
    // Notepad is on every Windows, and opens a path given as one argument.
    QString windows = qEnvironmentVariable("SystemRoot");
    // A missing SystemRoot falls back to the usual folder.
    if (windows.isEmpty()) windows = QStringLiteral("C:\\Windows");
    QString notatnik = QDir(windows).filePath(QStringLiteral("System32/notepad.exe"));
    // If the file is not there, the bare name is left for the system to find when started.
    if (!QFileInfo::exists(notatnik)) notatnik = QStringLiteral("notepad.exe");
    return PolecenieProgramu{QDir::toNativeSeparators(notatnik), {QDir::toNativeSeparators(plik)}};
#else
    return PolecenieZPulpitu(plik, DomyslnyProgram(QStringLiteral("text/plain")));
#endif
}

std::optional<PolecenieProgramu> PolecenieZPulpitu(const QString& plik, const QString& domyslny) {
    QStringList wpisy;
    // The default comes first and the cache's list follows without repeats: default "b.desktop"
    // and cache "a;b" give b, then a.
    if (!domyslny.isEmpty()) wpisy << domyslny;
    for (const QString& wpis : ProgramyTypu(QStringLiteral("text/plain")))
        if (!wpisy.contains(wpis)) wpisy << wpis;
    for (const QString& wpis : std::as_const(wpisy))
        if (auto polecenie = PolecenieWpisu(wpis, plik)) return polecenie;
    return std::nullopt;
}

bool OtworzWEdytorze(const QString& plik) {
    const std::optional<PolecenieProgramu> polecenie = PolecenieEdytora(plik);
    // False when no command was found or the program would not start; the editor is never waited
    // for.
    return polecenie && QProcess::startDetached(polecenie->program, polecenie->argumenty);
}

}  // namespace kwizor
