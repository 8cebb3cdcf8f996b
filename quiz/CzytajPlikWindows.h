#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "BladWczytania.h"

namespace kwizor {

// Reads a whole regular file on Windows, opened by its wide name. Checked on
// the open handle, so a folder, a named pipe or a device (CON, NUL, COM1 in
// any folder) is refused without being read or waited on. Files larger than
// `maksRozmiar` are refused. Returns why nothing was read, if so.
std::optional<RodzajBledu> CzytajPlikWindows(const std::filesystem::path& sciezka, std::uintmax_t maksRozmiar,
                                             std::string& dane);

}  // namespace kwizor
