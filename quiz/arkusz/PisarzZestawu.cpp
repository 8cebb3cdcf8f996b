#include "PisarzZestawu.h"

#include "Cp1250.h"
#include "RozpoznajKodowanie.h"
#include "Utf8.h"

namespace kwizor::arkusz {
namespace {

bool Odstep(char c) { return c == ' ' || c == '\t'; }

// Whether the number's cell must be quoted to be read back as it is: an
// unquoted item ends at a comma and loses its spaces at both ends.
bool NumerWCudzyslowie(std::string_view t) {
    return t.find(',') != std::string_view::npos || (!t.empty() && (Odstep(t.front()) || Odstep(t.back())));
}

}  // namespace

void PisarzZestawu::pisz(std::string_view tekst, int wiersz, int kolumna) {
    utf8_ += tekst;
    if (pozaCp1250_) return;
    const auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    for (auto q = p; q < koniec;) {
        if (*q < 0x80) {
            cp1250_ += static_cast<char>(*q++);
            continue;
        }
        const ZnakZUtf8 z = CzytajZnakUtf8(q, koniec);
        const std::optional<unsigned char> b = z.dlugosc == 0 ? std::nullopt : BajtCp1250(z.kod);
        if (!b) {
            pozaCp1250_ = ZnakPozaCp1250{wiersz, kolumna, z.dlugosc == 0 ? U'\uFFFD' : z.kod};
            cp1250_.clear();
            cp1250_.shrink_to_fit();
            return;
        }
        cp1250_ += static_cast<char>(*b);
        q += z.dlugosc;
    }
}

void PisarzZestawu::dopisz(const std::array<std::string, 6>& pozycje, int wiersz) {
    for (int k = 0; k < 5; ++k) {
        pisz("\"", wiersz, 0);
        pisz(pozycje[static_cast<std::size_t>(k)], wiersz, k + 1);
        pisz("\",", wiersz, 0);
    }
    const bool wCudzyslowie = NumerWCudzyslowie(pozycje[5]);
    if (wCudzyslowie) pisz("\"", wiersz, 0);
    pisz(pozycje[5], wiersz, 6);
    if (wCudzyslowie) pisz("\"", wiersz, 0);
    pisz("\r\n", wiersz, 0);
}

std::string PisarzZestawu::zakoncz(Kodowanie& kodowanie) {
    // Letters such as "ĘŚ" are, as Windows-1250 bytes, a valid UTF-8
    // sequence; a file of such bytes alone would be read as UTF-8.
    if (!pozaCp1250_ && RozpoznajKodowanie(cp1250_).kodowanie == Kodowanie::Windows1250) {
        kodowanie = Kodowanie::Windows1250;
        utf8_.clear();
        return std::move(cp1250_);
    }
    kodowanie = Kodowanie::Utf8;
    cp1250_.clear();
    utf8_.insert(0, "\xEF\xBB\xBF");
    return std::move(utf8_);
}

}  // namespace kwizor::arkusz
