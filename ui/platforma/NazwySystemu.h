#pragma once

#include <QString>

#include <filesystem>
#include <vector>

namespace kwizor {

// Names as the file system holds them. On Windows they are UTF-16 and a
// QString holds them as they are. Elsewhere a name is bytes: those that are
// not UTF-8 (a set unpacked from an old Windows or DOS machine's ZIP, named in
// ISO-8859-2 or a code page) are held in the QString one per code unit
// U+DC80..U+DCFF, which no valid UTF-8 ever decodes to, so that every name
// goes back to the very bytes it came from. Such a path is for these
// functions and for the chooser's lists, never for QDir or QFile.

// The path the system opens for a name in that form.
std::filesystem::path SciezkaSystemu(const QString& nazwa);

// The name in that form for a path from the system.
QString NazwaZSystemu(const std::filesystem::path& sciezka);

// The name as a person sees it: each byte that is not UTF-8 as "�", a line
// break as "↵" and another control character as "�", so that one entry
// stays one line.
QString NazwaDoPokazania(const QString& nazwa);

// The folder of the running program in that form, which Qt gives as an
// empty text when its name is not UTF-8; empty where the system does not
// say.
QString FolderUruchomionegoProgramu();

// Whether a folder can be listed and entered, and if not, why.
enum class DostepDoFolderu {
    Jest,
    BrakFolderu,     // gone, or not a folder
    BrakUprawnien,   // no right to read or to enter it
    ZaDlugaSciezka,  // longer than the system takes
    PetlaDowiazan,   // symbolic links that lead round in a circle
    Inny,
};
DostepDoFolderu SprawdzFolder(const QString& folder);

struct WpisFolderu {
    QString nazwa;  // in the form above
    bool folder = false;
};

// The visible entries of `folder` that are folders or regular files (links
// followed), in the order the system gives them; none when it cannot be read.
// With `tylkoFoldery` only the folders: the folder list then spends nothing
// on the names of the thousands of files a folder may hold.
std::vector<WpisFolderu> WpisyFolderu(const QString& folder, bool tylkoFoldery = false);

}  // namespace kwizor
