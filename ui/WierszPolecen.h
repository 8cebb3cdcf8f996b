#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kwizor {

// What the command line asks for: `kwizor [opcje] [plik]`, or
// `kwizor --sprawdz [plik]` for the author's window.
struct Polecenie {
    enum class Rodzaj { Uruchom, Pomoc, Wersja, Blad };
    Rodzaj rodzaj = Rodzaj::Uruchom;
    bool sprawdzanie = false;  // --sprawdz: the author's window for the file, not the quiz
    QString plik;              // the set to load at start, empty for none
    QStringList pominiete;     // further files, not loaded
    QString blad;              // for Blad: what is wrong, in Polish
};

// The program's arguments as text, the program's name first, file names that
// are not UTF-8 held as NazwySystemu.h tells. Read before any window exists,
// since --help and --version need no display.
QStringList ArgumentyProgramu(int argc, char* argv[]);

// Reads the arguments (program name first). Qt's own options for the
// windows (-style fusion, -platform offscreen, ...) are let through to Qt.
Polecenie CzytajWierszPolecen(const QStringList& argumenty);

// The usage text, in Polish, ending with a new line.
QString TekstPomocy();

// Does what needs no window: prints the help (exit code 0), the version (0),
// or the usage after a wrong call on standard error (2), and returns the exit
// code. For a start it warns about files left out and returns nothing.
std::optional<int> WykonajBezOkien(const Polecenie& polecenie);

}  // namespace kwizor
