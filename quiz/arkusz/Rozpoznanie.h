#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "RozpoznajKodowanie.h"
#include "ZamienArkusz.h"

namespace kwizor::arkusz {

// A file's text where the separators, quotes and line breaks can be found
// byte by byte: UTF-8 and Windows-1250 as they are (every byte that matters
// is ASCII in both), UTF-16 and UTF-32 turned into UTF-8.
struct TekstPliku {
    RozpoznaneKodowanie kodowanie;
    std::string_view plik;     // the file's text after its byte order mark, as written
    std::string przekodowany;  // that of a UTF-16 or UTF-32 file, as UTF-8

    bool szesnastobitowy() const {
        return kodowanie.kodowanie != Kodowanie::Windows1250 && kodowanie.kodowanie != Kodowanie::Utf8;
    }
    std::string_view tekst() const { return szesnastobitowy() ? std::string_view(przekodowany) : plik; }
};
TekstPliku TekstDoCzytania(std::string_view dane);

// What RozpoznajArkusz (`tylkoPewny`) or OpiszArkusz finds in such a text.
std::optional<OpisArkusza> OpiszTekst(std::string_view tekst, Kodowanie k, bool tylkoPewny);

// Rows looked at to tell what a file is; a spreadsheet shows what it is long
// before that, and a set of megabytes is not read through to tell.
inline constexpr int WierszeDoRozpoznania = 1000;

}  // namespace kwizor::arkusz
