#pragma once

#include <string_view>

namespace kwizor {

enum class Kodowanie { Windows1250, Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE };

// "windows-1250", "utf-8", "utf-16le", "utf-16be", "utf-32le" or "utf-32be",
// as set authors and kwizor-check name them.
std::string_view NazwaKodowania(Kodowanie k);

}  // namespace kwizor
