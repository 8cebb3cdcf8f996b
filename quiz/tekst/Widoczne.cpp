/*
 * Makes text safe for a terminal by reading it character by character with CzytajZnakUtf8. Visible
 * characters are copied, and the rest are written as escape codes.
 */
#include "Widoczne.h"

#include <cstdint>
#include <cstdio>

#include "Kawalki.h"
#include "Utf8.h"

namespace kwizor {

bool ZnakNiewidoczny(char32_t z) {
    return z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == 0x061C || z == 0x200E || z == 0x200F ||
           (z >= 0x2028 && z <= 0x202E) || (z >= 0x2066 && z <= 0x2069);
}

namespace {

void DopiszKod(std::string& w, const char* wzor, unsigned wartosc) {
    char bufor[16];
    std::snprintf(bufor, sizeof bufor, wzor, wartosc);
    w += bufor;
}

}  // namespace

std::string Widoczny(std::string_view tekst) {
    std::string w;
    w.reserve(tekst.size());
    while (!tekst.empty()) {
        const ZnakZUtf8 z = CzytajZnakUtf8(tekst);
        // A broken sequence costs one byte, written as \x and two hex digits; reading resumes at
        // the next byte.
        if (z.dlugosc == 0) {
            DopiszKod(w, "\\x%02x", static_cast<unsigned char>(tekst[0]));
            tekst.remove_prefix(1);
            continue;
        }
        if (!ZnakNiewidoczny(z.kod)) {
            w.append(tekst.substr(0, z.dlugosc));
        } else if (z.kod == '\t') {
            w += "\\t";
        } else if (z.kod == '\n') {
            w += "\\n";
        } else if (z.kod == '\r') {
            w += "\\r";
        } else if (z.kod < 0x80) {
            DopiszKod(w, "\\x%02x", static_cast<unsigned>(z.kod));
        } else {
            DopiszKod(w, "\\u%04x", static_cast<unsigned>(z.kod));
        }
        tekst.remove_prefix(z.dlugosc);
    }
    return w;
}

void PiszWidoczny(std::ostream& wyjscie, std::string_view tekst) {
    // Pieces never split a character, so escaping each gives the same text as escaping the whole.
    PoKawalkach(tekst, [&](std::string_view czesc) { wyjscie << Widoczny(czesc); });
}

}  // namespace kwizor
