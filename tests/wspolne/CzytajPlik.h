#pragma once

#include <filesystem>
#include <string>

// The whole file, byte for byte. A file that cannot be opened or read throws
// std::runtime_error naming it, so a test fails saying why instead of
// comparing against an empty text.
std::string CzytajPlik(const std::filesystem::path& plik);
