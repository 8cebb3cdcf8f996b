#include "Cytat.h"

namespace kwizor {

std::string Cytat(std::string_view tekst, std::size_t maksZnakow) {
    // A character starts at every byte that is not a UTF-8 continuation
    // byte, so the cut falls before the first byte of a character.
    std::size_t znaki = 0, i = 0;
    if (tekst.size() > maksZnakow) {
        for (; i < tekst.size(); ++i) {
            if ((static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80) continue;
            if (znaki++ == maksZnakow) break;
        }
    } else {
        i = tekst.size();
    }
    std::string w = "„";
    w += tekst.substr(0, i);
    if (i < tekst.size()) w += "…";
    w += "”";
    return w;
}

}  // namespace kwizor
