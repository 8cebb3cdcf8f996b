/*
 * Tells whether bytes that load as Windows-1250 are more likely ISO-8859-2 or CP852, and
 * re-decodes them as that code page. Three tables give each Polish letter's byte in each code
 * page. ZrobMape turns each table, at compile time, into a 128-entry map from a high byte to the
 * letter's index in Litery. RozpoznajInneKodowanie counts how many high bytes each map explains
 * and picks a code page. JakoInneKodowanie then uses that page's map to rebuild the text as UTF-8.
 */
#include "PodobneKodowania.h"

#include <algorithm>
#include <array>

#include "TekstUtf8.h"

namespace kwizor {
namespace {

// The eighteen Polish letters, in this order, and their bytes in each code page.
constexpr std::array<std::string_view, 18> Litery = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                                     "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
constexpr std::array<unsigned char, 18> Cp1250 = {0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                                                  0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF};
constexpr std::array<unsigned char, 18> Iso = {0xB1, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0xB6, 0xBC, 0xBF,
                                               0xA1, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0xA6, 0xAC, 0xAF};
constexpr std::array<unsigned char, 18> Dos = {0xA5, 0x86, 0xA9, 0x88, 0xE4, 0xA2, 0x98, 0xAB, 0xBE,
                                               0xA4, 0x8F, 0xA8, 0x9D, 0xE3, 0xE0, 0x97, 0x8D, 0xBD};

// For each byte 0x80..0xFF, the number of the letter it is in a code page,
// or -1.
using Mapa = std::array<signed char, 128>;

// The maps are indexed by the byte minus 0x80, so the tables hold only bytes from 0x80 up. Any
// byte that is not one of the 18 letters stays -1.
constexpr Mapa ZrobMape(const std::array<unsigned char, 18>& bajty) {
    Mapa m{};
    for (auto& x : m) x = -1;
    for (std::size_t i = 0; i < bajty.size(); ++i) m[bajty[i] - 0x80] = static_cast<signed char>(i);
    return m;
}

constexpr Mapa MapaCp1250 = ZrobMape(Cp1250);
constexpr Mapa MapaIso = ZrobMape(Iso);
constexpr Mapa MapaDos = ZrobMape(Dos);

// Any value other than Iso88592 gets the CP852 map.
const Mapa& MapaDla(PodobneKodowanie k) { return k == PodobneKodowanie::Iso88592 ? MapaIso : MapaDos; }

}  // namespace

std::optional<InneKodowanie> RozpoznajInneKodowanie(std::string_view tekst) {
    std::size_t wysokie = 0, wCp1250 = 0, wIso = 0, wDos = 0;
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) continue;
        ++wysokie;
        wCp1250 += MapaCp1250[b - 0x80] >= 0;
        wIso += MapaIso[b - 0x80] >= 0;
        wDos += MapaDos[b - 0x80] >= 0;
    }
    // When both pages explain the same count of bytes, ISO-8859-2 is chosen.
    const PodobneKodowanie k = wDos > wIso ? PodobneKodowanie::Cp852 : PodobneKodowanie::Iso88592;
    const std::size_t wInnym = std::max(wIso, wDos);
    // Nearly every non-ASCII byte must be a letter of the other code page.
    if (wInnym <= wCp1250 || wInnym * 10 < wysokie * 9) return std::nullopt;
    const Mapa& m = MapaDla(k);
    // Finds the first byte that is a letter in the other page but is a different letter, or no
    // letter, in Windows-1250. If every letter is one the two pages share, this returns nullopt
    // even after the counts pass.
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto b = static_cast<unsigned char>(tekst[i]);
        if (b >= 0x80 && m[b - 0x80] >= 0 && MapaCp1250[b - 0x80] != m[b - 0x80]) return InneKodowanie{k, i};
    }
    return std::nullopt;
}

std::string JakoInneKodowanie(std::string_view tekst, PodobneKodowanie k) {
    const Mapa& m = MapaDla(k);
    std::string w;
    for (const char c : tekst) {
        const auto b = static_cast<unsigned char>(c);
        // Letters are appended as their UTF-8 text from Litery. Every other byte is decoded on its
        // own as Windows-1250.
        if (b >= 0x80 && m[b - 0x80] >= 0)
            w += Litery[static_cast<std::size_t>(m[b - 0x80])];
        else
            DopiszJakoUtf8(w, std::string_view(&c, 1), Kodowanie::Windows1250, true);
    }
    return w;
}

}  // namespace kwizor
