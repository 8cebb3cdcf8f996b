#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "BladWczytania.h"

namespace kwizor {

// A regular file on Windows, opened by its wide name for reading. Checked on
// the open handle, so a folder, a named pipe or a device (CON, NUL, COM1 in
// any folder) is refused without being read or waited on, and so is a file
// larger than `maksRozmiar`. The caller reads the bytes straight into its
// own memory.
class PlikWindows {
public:
    PlikWindows() = default;
    PlikWindows(const PlikWindows&) = delete;
    PlikWindows& operator=(const PlikWindows&) = delete;
    ~PlikWindows();

    // Why the file cannot be read, if so.
    std::optional<RodzajBledu> otworz(const std::filesystem::path& sciezka, std::uintmax_t maksRozmiar);

    // The size when opened; the file may grow or shrink while it is read.
    std::size_t rozmiar() const { return rozmiar_; }

    // Reads up to `n` bytes to `cel`: how many it read, 0 at the end of the
    // file, -1 if reading failed.
    std::ptrdiff_t czytaj(char* cel, std::size_t n);

private:
    void* uchwyt_ = nullptr;  // a HANDLE, once opened
    std::size_t rozmiar_ = 0;
};

}  // namespace kwizor
