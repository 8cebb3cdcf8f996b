#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace kwizor {

// Why a file could not be written; quiz/raport words it.
struct BladZapisu {
    enum class Rodzaj {
        Istnieje,       // the file is there and was not to be overwritten
        NieZwyklyPlik,  // the name is a folder, a device, a pipe...: `czym` says which
        Inny,           // the folder is missing or closed, the disk is full, ...: `kod` says what
    } rodzaj = Rodzaj::Inny;
    std::error_code kod;  // the system's error, for Inny
    // What stands at the name instead of a file, for NieZwyklyPlik.
    enum class Czym {
        Nieznane,
        Folder,
        Urzadzenie,
        Potok,
        Gniazdo,
    } czym = Czym::Nieznane;
};

// Writes `bajty` to `sciezka` whole or not at all: into a new file beside it,
// which is then renamed over it, so that a reader (the program, an editor, the
// author's window watching the file) never sees half a set, and a failure
// leaves what was there untouched. An existing file is replaced only with
// `nadpisz`; without it, the check that the file is not there is made just
// before the rename. Only a regular file is ever replaced: a folder, a
// device, a pipe or a socket at the name is refused, `nadpisz` or not.
//
// A symbolic link is followed (a chain of them and relative ones too): the
// file it leads to is replaced, beside itself, and the link stays as it was.
// A link that leads nowhere gets the file it names, as the shell's `>` does;
// without `nadpisz` the link itself counts as a file that is there.
//
// Temporary files that an earlier write to the same name left behind when it
// was killed are removed on the way (see ZapiszPlik.cpp for which count).
std::optional<BladZapisu> ZapiszPlik(const std::filesystem::path& sciezka, std::string_view bajty, bool nadpisz);

}  // namespace kwizor
