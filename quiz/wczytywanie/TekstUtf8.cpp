// Texts of a set file as UTF-8, one at a time: how much they grow, writing
// them over the file's own bytes, appending them to a string, and how many
// characters they show as (for columns).

#include "TekstUtf8.h"

#include <cstring>

#include "Ascii.h"
#include "Cp1250.h"
#include "Utf8.h"

namespace kwizor {
namespace {

// Appends the bytes [p, p + n) to `cel`. An empty text is given exactly that
// much memory: a set's texts are stored once and kept for the whole run.
void Dopisz(std::string& cel, const char* p, std::size_t n) {
    if (cel.empty())
        cel.assign(std::string(p, n));
    else
        cel.append(p, n);
}

// The length of the sequence at `p`, or 0 for a broken one.
std::size_t DlugoscZnaku(const unsigned char* p, const unsigned char* koniec) {
    return CzytajZnakUtf8(p, koniec).dlugosc;
}

}  // namespace

std::size_t PrzyrostWUtf8(std::string_view tekst, Kodowanie k, bool poprawneUtf8) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    if (k == Kodowanie::Windows1250) return PrzyrostCp1250WUtf8(p, koniec);
    if (poprawneUtf8) return 0;
    // Each byte that is no part of a valid sequence becomes the three bytes
    // of U+FFFD.
    std::size_t przyrost = 0;
    while (p < koniec) {
        p += DlugoscAscii(p, koniec);
        if (p == koniec) break;
        const std::size_t n = DlugoscZnaku(p, koniec);
        przyrost += n == 0 ? 2 : 0;
        p += n == 0 ? 1 : n;
    }
    return przyrost;
}

char* ZapiszJakoUtf8(std::string_view tekst, bool poprawneUtf8, char* cel, bool zZapasem) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    if (poprawneUtf8) {
        if (!zZapasem) {
            std::memmove(cel, p, tekst.size());
            return cel + tekst.size();
        }
        // Each step reads its sixteen bytes before it writes them, and the
        // bytes it overwrites have all been read.
        for (std::size_t i = 0; i < tekst.size(); i += 16) {
            char porcja[16];
            std::memcpy(porcja, p + i, sizeof porcja);
            std::memcpy(cel + i, porcja, sizeof porcja);
        }
        return cel + tekst.size();
    }
    // A marked file with broken sequences: rare, so byte by byte.
    while (p < koniec) {
        const std::size_t n = DlugoscZnaku(p, koniec);
        if (n == 0) {
            *cel++ = '\xEF';
            *cel++ = '\xBF';
            *cel++ = '\xBD';
            ++p;
        } else {
            for (std::size_t i = 0; i < n; ++i) *cel++ = static_cast<char>(*p++);
        }
    }
    return cel;
}

void DopiszJakoUtf8(std::string& cel, std::string_view tekst, Kodowanie k, bool poprawneUtf8) {
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    if (k == Kodowanie::Utf8 && poprawneUtf8) {
        Dopisz(cel, tekst.data(), tekst.size());
        return;
    }
    if (k == Kodowanie::Windows1250) {
        // Short texts, the usual ones, are decoded on the stack and copied
        // once; longer ones are measured first and decoded in place.
        constexpr std::size_t MaksNaStosie = 256;
        if (tekst.size() <= MaksNaStosie) {
            char bufor[3 * MaksNaStosie];
            const std::size_t n = ZapiszCp1250JakoUtf8(p, koniec, bufor);
            Dopisz(cel, bufor, n);
        } else {
            const std::size_t stara = cel.size();
            cel.resize(stara + DlugoscCp1250JakoUtf8(p, koniec));
            ZapiszCp1250JakoUtf8(p, koniec, cel.data() + stara);
        }
        return;
    }
    // A marked file with broken sequences: rare, so simply appended.
    cel.reserve(cel.size() + tekst.size() + tekst.size() / 4);
    while (p < koniec) {
        const std::size_t ascii = DlugoscAscii(p, koniec);
        cel.append(reinterpret_cast<const char*>(p), ascii);
        p += ascii;
        if (p == koniec) break;
        if (const std::size_t n = DlugoscZnaku(p, koniec); n > 0) {
            cel.append(reinterpret_cast<const char*>(p), n);
            p += n;
        } else {
            cel.append("\xEF\xBF\xBD");
            ++p;
        }
    }
}

std::size_t LiczbaZnakow(std::string_view tekst, Kodowanie k) {
    if (k == Kodowanie::Windows1250) return tekst.size();
    // As the text is shown: a valid sequence is one character, and so is
    // each byte of a broken one, which shows as U+FFFD.
    auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    std::size_t n = 0;
    while (p < koniec) {
        const std::size_t ascii = DlugoscAscii(p, koniec);
        n += ascii;
        p += ascii;
        if (p == koniec) break;
        const std::size_t dlugosc = DlugoscZnaku(p, koniec);
        p += dlugosc == 0 ? 1 : dlugosc;
        ++n;
    }
    return n;
}

}  // namespace kwizor
