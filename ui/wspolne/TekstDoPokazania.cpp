#include "TekstDoPokazania.h"

#include <algorithm>

namespace kwizor {

QString DoPokazania(std::string_view utf8) {
    // A character takes at most 4 bytes: these bytes hold more characters
    // than are shown, all of them whole before any sequence the cut splits.
    constexpr std::size_t Bajty = 4 * static_cast<std::size_t>(NajwiecejZnakowNaEkranie) + 4;
    const bool przyciety = utf8.size() > Bajty;
    QString tekst = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(std::min(utf8.size(), Bajty)));
    if (!przyciety && tekst.size() <= NajwiecejZnakowNaEkranie + 1) {
        // Up to the limit, or exactly one more character when that is the
        // ellipsis this function puts there: shown again, it stays as it is.
        if (tekst.size() <= NajwiecejZnakowNaEkranie || tekst.back() == QChar(0x2026)) return tekst;
    }
    qsizetype koniec = NajwiecejZnakowNaEkranie;
    if (tekst.at(koniec - 1).isHighSurrogate()) --koniec;  // never half a character
    tekst.truncate(koniec);
    tekst.append(QChar(0x2026));
    return tekst;
}

}  // namespace kwizor
