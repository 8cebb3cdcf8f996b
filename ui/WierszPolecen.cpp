#include "WierszPolecen.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#include <shellapi.h>
#endif

#include "KonsolaRodzica.h"
#include "NazwySystemu.h"
#include "Widoczne.h"

namespace kwizor {

namespace {

const QCommandLineOption OpcjaPomocy({QStringLiteral("h"), QStringLiteral("help")},
                                     QStringLiteral("Wyświetla tę pomoc i kończy działanie."));
const QCommandLineOption OpcjaSprawdzania(
    {QStringLiteral("s"), QStringLiteral("sprawdz")},
    QStringLiteral("Otwiera okno sprawdzania zestawu dla autora: co program\n"
                   "                 wczyta z pliku, ostrzeżenia i pytania tak, jak zobaczy je\n"
                   "                 uczeń; okno sprawdza plik znowu po każdym zapisie."));
const QCommandLineOption OpcjaWersji({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Wyświetla wersję programu i kończy działanie."));

// The window options that QApplication takes from the command line itself.
QList<QCommandLineOption> OpcjeQt() {
    QList<QCommandLineOption> opcje;
    for (const char* nazwa :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "display", "geometry", "style", "stylesheet", "session", "qmljsdebugger"}) {
        QCommandLineOption opcja(QString::fromLatin1(nazwa), QString(), QStringLiteral("wartość"));
        opcja.setFlags(QCommandLineOption::HiddenFromHelp);
        opcje << opcja;
    }
    for (const char* nazwa : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption opcja(QString::fromLatin1(nazwa));
        opcja.setFlags(QCommandLineOption::HiddenFromHelp);
        opcje << opcja;
    }
    return opcje;
}

// Help and messages go out as UTF-8, as kwizor-check's do, to a pipe or a
// file on every system. A Windows console is given the text as UTF-16, the
// only form it shows whole; its ANSI code page has no room for every letter.
void Wypisz(std::FILE* dokad, const QString& tekst) {
#ifdef Q_OS_WIN
    std::fflush(dokad);
    const HANDLE uchwyt = UchwytStrumienia(dokad);
    DWORD tryb = 0;
    if (uchwyt != nullptr && ::GetConsoleMode(uchwyt, &tryb)) {
        DWORD zapisane = 0;
        ::WriteConsoleW(uchwyt, tekst.utf16(), static_cast<DWORD>(tekst.size()), &zapisane, nullptr);
        return;
    }
#endif
    std::fputs(tekst.toUtf8().constData(), dokad);
    std::fflush(dokad);
}

QString WCudzyslowie(const QString& tekst) { return QStringLiteral("„%1”").arg(tekst); }

// What the user typed, made safe for a terminal as kwizor-check makes the
// names it prints: an option or a file name may hold an escape sequence
// that would set the terminal's title or move its cursor, or bytes that are
// not UTF-8 (written out as "\xb1").
QString DoTerminala(const QString& tekst) {
#ifdef Q_OS_WIN
    const std::string bajty = tekst.toStdString();
#else
    const std::string bajty = SciezkaSystemu(tekst).native();
#endif
    return QString::fromStdString(Widoczny(bajty));
}

// An option as the user wrote it ("-x", "--xyz", "-xyz"), from its name.
QString JakNapisano(const QString& nazwa, const QStringList& argumenty) {
    for (const QString& argument : argumenty) {
        const QString bezKresek = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        if (argument.startsWith('-') && bezKresek.section('=', 0, 0) == nazwa) return argument.section('=', 0, 0);
    }
    return QStringLiteral("--") + nazwa;
}

}  // namespace

QStringList ArgumentyProgramu(int argc, char* argv[]) {
    QStringList argumenty;
#ifdef Q_OS_WIN
    // The 8-bit argv cannot hold every file name; the wide command line can.
    (void)argc;
    (void)argv;
    int ile = 0;
    if (LPWSTR* szerokie = CommandLineToArgvW(GetCommandLineW(), &ile)) {
        for (int i = 0; i < ile; ++i) argumenty << QString::fromWCharArray(szerokie[i]);
        LocalFree(szerokie);
    }
#else
    // Names are bytes here; those that are not UTF-8 are kept as the
    // chooser keeps them, so that the file named opens.
    for (int i = 0; i < argc; ++i) argumenty << NazwaZSystemu(std::filesystem::path(argv[i]));
#endif
    return argumenty;
}

Polecenie CzytajWierszPolecen(const QStringList& argumenty) {
    QCommandLineParser parser;
    // "-style" is one option, not -s -t -y -l -e; -h and -v still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(OpcjaPomocy);
    parser.addOption(OpcjaWersji);
    parser.addOption(OpcjaSprawdzania);
    parser.addOptions(OpcjeQt());

    Polecenie polecenie;
    if (!parser.parse(argumenty.isEmpty() ? QStringList{QStringLiteral("kwizor")} : argumenty)) {
        polecenie.rodzaj = Polecenie::Rodzaj::Blad;
        const QStringList nieznane = parser.unknownOptionNames();
        polecenie.blad =
            nieznane.isEmpty()
                ? QStringLiteral("brak wartości opcji.")
                : QStringLiteral("nieznana opcja %1.").arg(WCudzyslowie(JakNapisano(nieznane.first(), argumenty)));
        return polecenie;
    }
    if (parser.isSet(OpcjaPomocy)) {
        polecenie.rodzaj = Polecenie::Rodzaj::Pomoc;
    } else if (parser.isSet(OpcjaWersji)) {
        polecenie.rodzaj = Polecenie::Rodzaj::Wersja;
    }
    polecenie.sprawdzanie = parser.isSet(OpcjaSprawdzania);
    const QStringList pliki = parser.positionalArguments();
    if (!pliki.isEmpty()) {
        polecenie.plik = pliki.first();
        polecenie.pominiete = pliki.mid(1);
    }
    return polecenie;
}

QString TekstPomocy() {
    return QStringLiteral(
               "Użycie: kwizor [opcje] [plik]\n"
               "       kwizor --sprawdz [plik]\n"
               "Kwizor: test wiedzy z zestawów pytań (pliki .tst).\n"
               "\n"
               "Opcje:\n"
               "  -s, --sprawdz  %3\n"
               "  -h, --help     %1\n"
               "  -v, --version  %2\n"
               "\n"
               "Argumenty:\n"
               "  plik           Zestaw pytań, który program wczyta zaraz po starcie,\n"
               "                 tak jak po wybraniu go w oknie „Wybierz zestaw pytań”;\n"
               "                 z --sprawdz: plik, który okno sprawdzi.\n")
        .arg(OpcjaPomocy.description(), OpcjaWersji.description(), OpcjaSprawdzania.description());
}

std::optional<int> WykonajBezOkien(const Polecenie& polecenie) {
    switch (polecenie.rodzaj) {
    case Polecenie::Rodzaj::Pomoc: Wypisz(stdout, TekstPomocy()); return 0;
    case Polecenie::Rodzaj::Wersja:
        Wypisz(stdout, QStringLiteral("Kwizor, wersja %1\n").arg(QStringLiteral(KWIZOR_WERSJA)));
        return 0;
    case Polecenie::Rodzaj::Blad:
        Wypisz(stderr, QStringLiteral("kwizor: %1\n\n").arg(DoTerminala(polecenie.blad)) + TekstPomocy());
        return 2;
    case Polecenie::Rodzaj::Uruchom: break;
    }
    if (!polecenie.pominiete.isEmpty()) {
        QStringList nazwy;
        for (const QString& plik : polecenie.pominiete) nazwy << WCudzyslowie(DoTerminala(plik));
        Wypisz(stderr, QStringLiteral("kwizor: wczytuję tylko pierwszy plik, %1; pomijam: %2.\n")
                           .arg(WCudzyslowie(DoTerminala(polecenie.plik)), nazwy.join(QStringLiteral(", "))));
    }
    return std::nullopt;
}

}  // namespace kwizor
