#include "Widoczne.h"

#include <cstdint>
#include <cstdio>

#include "Kawalki.h"

namespace {

// The code point of the valid UTF-8 sequence at the start of `s`, and its
// length; length 0 if the bytes there are not one.
struct Znak {
    char32_t kod = 0;
    std::size_t dlugosc = 0;
};

Znak CzytajZnak(std::string_view s) {
    const auto b = static_cast<unsigned char>(s[0]);
    if (b < 0x80) return {b, 1};
    std::size_t n;
    char32_t kod;
    char32_t min;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2, kod = b & 0x1F, min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3, kod = b & 0x0F, min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4, kod = b & 0x07, min = 0x10000;
    } else {
        return {};
    }
    if (s.size() < n) return {};
    for (std::size_t i = 1; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return {};
        kod = (kod << 6) | (c & 0x3F);
    }
    if (kod < min || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return {};
    return {kod, n};
}

bool Niewidoczny(char32_t z) {
    return z < 0x20 || (z >= 0x7F && z <= 0x9F) || z == 0x200E || z == 0x200F || (z >= 0x2028 && z <= 0x202E) ||
           (z >= 0x2066 && z <= 0x2069);
}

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
        const Znak z = CzytajZnak(tekst);
        if (z.dlugosc == 0) {
            DopiszKod(w, "\\x%02x", static_cast<unsigned char>(tekst[0]));
            tekst.remove_prefix(1);
            continue;
        }
        if (!Niewidoczny(z.kod)) {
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
    PoKawalkach(tekst, [&](std::string_view czesc) { wyjscie << Widoczny(czesc); });
}
