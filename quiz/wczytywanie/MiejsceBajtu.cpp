/*
 * Turns a byte offset into a one-based line and column, counting lines from `poczatek` and the
 * column in characters of the given encoding.
 */
#include "MiejsceBajtu.h"
#include "TekstUtf8.h"

#include <algorithm>

namespace kwizor {

Miejsce MiejsceBajtu(std::string_view dane, std::size_t poczatek, std::size_t offset, Kodowanie k) {
    offset = std::min(offset, dane.size());
    poczatek = std::min(poczatek, offset);
    int wiersz = 1;
    std::size_t poczatekWiersza = poczatek;
    for (std::size_t i = poczatek; i < offset; ++i) {
        const char c = dane[i];
        if (c == '\n' || c == '\r') {
            // A CR LF pair counts as one line break, while a lone CR or LF also ends a line.
            if (c == '\r' && i + 1 < offset && dane[i + 1] == '\n') ++i;
            ++wiersz;
            poczatekWiersza = i + 1;
        }
    }
    const auto kolumna = LiczbaZnakow(dane.substr(poczatekWiersza, offset - poczatekWiersza), k) + 1;
    return {wiersz, static_cast<int>(std::min<std::size_t>(kolumna, INT32_MAX))};
}

}  // namespace kwizor
