#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace kwizor {

// Why a file could not be written; quiz/raport words it.
struct BladZapisu {
    enum class Rodzaj {
        Istnieje,  // the file is there and was not to be overwritten
        Inny,      // the folder is missing or closed, the disk is full, ...: `kod` says what
    } rodzaj = Rodzaj::Inny;
    std::error_code kod;  // the system's error, for Inny
};

// Writes `bajty` to `sciezka` whole or not at all: into a new file beside it,
// which is then renamed over it, so that a reader (the program, an editor, the
// author's window watching the file) never sees half a set, and a failure
// leaves what was there untouched. An existing file is replaced only with
// `nadpisz`; without it, the check that the file is not there is made just
// before the rename.
std::optional<BladZapisu> ZapiszPlik(const std::filesystem::path& sciezka, std::string_view bajty, bool nadpisz);

}  // namespace kwizor
