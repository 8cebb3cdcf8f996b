#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kwizor {

// Opening a set file in the system's text editor. A set file's type belongs
// to Kwizor, so "the program for this file" would be Kwizor itself; what an
// author needs is the program for plain text: Notepad on Windows, the
// default application for text/plain on Linux, and never Kwizor. The program
// is started directly with the path as one argument, never through a shell.

struct PolecenieProgramu {
    QString program;
    QStringList argumenty;
};

// The command that opens `plik` in the text editor, or nothing when there is
// none to be found.
std::optional<PolecenieProgramu> PolecenieEdytora(const QString& plik);

// Starts it, detached from this program. False when there is no editor or it
// would not start.
bool OtworzWEdytorze(const QString& plik);

// The pieces, for the tests. A desktop entry's Exec line (its value already
// unescaped as a desktop entry's string) turned into the program and its
// arguments for `plik`: %f, %F, %u and %U give the path as one argument
// (added at the end when the line has none), %% a percent sign, the other
// field codes nothing. Nothing for a line that cannot be read.
std::optional<QStringList> ArgumentyExec(const QString& exec, const QString& plik);

// The command of the desktop entry with the id `wpis` ("gedit.desktop"),
// looked up in the folders "applications" of XDG_DATA_HOME and
// XDG_DATA_DIRS, for `plik`; nothing when the entry is missing, hidden, not
// an application, cannot be read, or is Kwizor's own. An entry meant for a
// terminal gets one (x-terminal-emulator -e), if the system has one.
std::optional<PolecenieProgramu> PolecenieWpisu(const QString& wpis, const QString& plik);

// The command for `plik` on a desktop whose default program for plain text
// is the entry `domyslny` (what `xdg-mime query default text/plain` says; may
// be empty): that entry, else the others the desktop lists for plain text, in
// its order; the first that is not Kwizor.
std::optional<PolecenieProgramu> PolecenieZPulpitu(const QString& plik, const QString& domyslny);

// Whether a command would start Kwizor: a Kwizor entry, a program named
// kwizor, or this very program.
bool ToKwizor(const QString& wpis, const PolecenieProgramu& polecenie);

}  // namespace kwizor
