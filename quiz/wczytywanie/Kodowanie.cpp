/*
 * Gives each Kodowanie value its lowercase encoding label; a value outside the listed cases falls
 * through the switch to an empty view.
 */
#include "Kodowanie.h"

namespace kwizor {

std::string_view NazwaKodowania(Kodowanie k) {
    switch (k) {
    case Kodowanie::Windows1250: return "windows-1250";
    case Kodowanie::Utf8: return "utf-8";
    case Kodowanie::Utf16LE: return "utf-16le";
    case Kodowanie::Utf16BE: return "utf-16be";
    case Kodowanie::Utf32LE: return "utf-32le";
    case Kodowanie::Utf32BE: return "utf-32be";
    }
    return {};
}

}  // namespace kwizor
