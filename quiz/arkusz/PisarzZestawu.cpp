#include "PisarzZestawu.h"

#include "Cp1250.h"
#include "RozpoznajKodowanie.h"
#include "TekstUtf8.h"
#include "Utf8.h"

namespace kwizor::arkusz {
namespace {

constexpr std::string_view ZnacznikUtf8 = "\xEF\xBB\xBF";

bool Odstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Whether the number's cell must be quoted to be read back as it is: an
// unquoted item ends at a comma and loses its spaces at both ends (a line
// break in it becomes a space).
bool NumerWCudzyslowie(const Komorka& k) {
    const std::string_view s = k.surowa, po = k.poCudzyslowie;
    if (s.find(',') != std::string_view::npos || po.find(',') != std::string_view::npos) return true;
    const std::string_view pierwszy = s.empty() ? po : s, ostatni = po.empty() ? s : po;
    return (!pierwszy.empty() && Odstep(pierwszy.front())) || (!ostatni.empty() && Odstep(ostatni.back()));
}

// A character of a cell that the set cannot hold as it is.
bool Szczegolny(char c) { return c == '"' || c == '\r' || c == '\n'; }

}  // namespace

std::size_t RozmiarZestawu(std::string_view tekst, int najwiecejPytan) {
    // Each row ends at a line break, or at the end of the file.
    const auto podzial = [](char c) { return c == '\r' || c == '\n'; };
    const std::size_t wiersze = static_cast<std::size_t>(std::count_if(tekst.begin(), tekst.end(), podzial)) + 1;
    return tekst.size() + 14 * std::min(wiersze, static_cast<std::size_t>(najwiecejPytan));
}

PisarzZestawu::PisarzZestawu(ZrodloTekstu zrodlo, std::size_t rozmiar) : zrodlo_(zrodlo), rozmiar_(rozmiar) {
    // Room for the whole set at once: a string that doubles as it grows
    // holds, while it moves, three times what it has.
    zestaw_.reserve(rozmiar);
}

// What is written so far, Windows-1250 until now, as UTF-8 from here on.
void PisarzZestawu::naUtf8() {
    std::string utf8;
    // What is written so far grows by its letters; what is to come, about
    // as it would have in Windows-1250.
    const std::size_t dalej = rozmiar_ > zestaw_.size() ? rozmiar_ - zestaw_.size() : 0;
    utf8.reserve(ZnacznikUtf8.size() +
                 DlugoscCp1250JakoUtf8(reinterpret_cast<const unsigned char*>(zestaw_.data()),
                                       reinterpret_cast<const unsigned char*>(zestaw_.data()) + zestaw_.size()) +
                 dalej);
    utf8 += ZnacznikUtf8;
    DopiszJakoUtf8(utf8, zestaw_, Kodowanie::Windows1250, true);
    zestaw_ = std::move(utf8);
}

void PisarzZestawu::pisz(std::string_view tekst, int wiersz, int kolumna) {
    if (pozaCp1250_) {
        zestaw_ += tekst;
        return;
    }
    const auto p = reinterpret_cast<const unsigned char*>(tekst.data());
    const auto koniec = p + tekst.size();
    for (auto q = p; q < koniec;) {
        auto ascii = q;
        while (ascii < koniec && *ascii < 0x80) ++ascii;
        zestaw_.append(reinterpret_cast<const char*>(q), static_cast<std::size_t>(ascii - q));
        q = ascii;
        if (q == koniec) break;
        const ZnakZUtf8 z = CzytajZnakUtf8(q, koniec);
        const std::optional<unsigned char> b = z.dlugosc == 0 ? std::nullopt : BajtCp1250(z.kod);
        if (!b) {
            pozaCp1250_ = ZnakPozaCp1250{wiersz, kolumna, z.dlugosc == 0 ? U'\uFFFD' : z.kod};
            naUtf8();
            zestaw_.append(reinterpret_cast<const char*>(q), static_cast<std::size_t>(koniec - q));
            return;
        }
        zestaw_ += static_cast<char>(*b);
        q += z.dlugosc;
    }
}

// A piece of a cell as the file holds it, as UTF-8, in pieces small enough
// for a buffer that does not grow with the cell.
void PisarzZestawu::piszZrodlo(std::string_view tekst, int wiersz, int kolumna) {
    if (zrodlo_.kodowanie != Kodowanie::Windows1250 && zrodlo_.poprawneUtf8) {
        pisz(tekst, wiersz, kolumna);
        return;
    }
    constexpr std::size_t Kawalek = 64 * 1024;
    while (!tekst.empty()) {
        std::size_t n = std::min(tekst.size(), Kawalek);
        // A UTF-8 sequence is not cut in two, which would make it broken.
        if (zrodlo_.kodowanie != Kodowanie::Windows1250)
            for (int i = 0; i < 3 && n < tekst.size() && n > 1 && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80;
                 ++i)
                --n;
        bufor_.clear();
        DopiszJakoUtf8(bufor_, tekst.substr(0, n), zrodlo_.kodowanie, zrodlo_.poprawneUtf8);
        pisz(bufor_, wiersz, kolumna);
        tekst.remove_prefix(n);
    }
}

// Whether a straight quote after `tekst` (a piece of a cell, as the file
// holds it) opens a quotation.
bool PisarzZestawu::otwieraPo(std::string_view tekst) const {
    if (tekst.ends_with(zrodlo_.kodowanie == Kodowanie::Windows1250 ? std::string_view("\x84") : "„")) return true;
    const char c = tekst.back();
    return c == ' ' || c == '\t' || c == '(' || c == '[' || c == '{';
}

void PisarzZestawu::piszKomorke(const Komorka& k, int wiersz, int kolumna, ZmianyKomorki& z) {
    bool otwiera = true;  // at the start of the text
    const auto piszCzesc = [&](std::string_view t, bool podwojone) {
        for (std::size_t i = 0; i < t.size();) {
            const std::size_t j = static_cast<std::size_t>(
                std::find_if(t.begin() + static_cast<std::ptrdiff_t>(i), t.end(), Szczegolny) - t.begin());
            if (j > i) {
                const std::string_view zwykly = t.substr(i, j - i);
                piszZrodlo(zwykly, wiersz, kolumna);
                otwiera = otwieraPo(zwykly);
            }
            if (j == t.size()) break;
            if (t[j] == '"') {
                pisz(otwiera ? "„" : "”", wiersz, kolumna);
                ++(otwiera ? z.otwierajace : z.zamykajace);
                i = j + (podwojone ? 2 : 1);  // the second of a doubled quote
            } else {
                pisz(" ", wiersz, kolumna);
                ++z.podzialy;
                otwiera = true;
                i = j + (t[j] == '\r' && j + 1 < t.size() && t[j + 1] == '\n' ? 2 : 1);
            }
        }
    };
    piszCzesc(k.surowa, k.wCudzyslowie);
    piszCzesc(k.poCudzyslowie, false);
}

void PisarzZestawu::dopisz(const Wiersz& komorki, int wiersz, ZmianyKomorki (&zmiany)[6]) {
    for (int k = 0; k < 5; ++k) {
        pisz("\"", wiersz, 0);
        piszKomorke(komorki[k], wiersz, k + 1, zmiany[k]);
        pisz("\",", wiersz, 0);
    }
    const bool wCudzyslowie = NumerWCudzyslowie(komorki[5]);
    if (wCudzyslowie) pisz("\"", wiersz, 0);
    piszKomorke(komorki[5], wiersz, 6, zmiany[5]);
    if (wCudzyslowie) pisz("\"", wiersz, 0);
    pisz("\r\n", wiersz, 0);
}

std::string PisarzZestawu::zakoncz(Kodowanie& kodowanie) {
    kodowanie = Kodowanie::Utf8;
    if (pozaCp1250_) return std::move(zestaw_);
    // Letters such as "ĘŚ" are, as Windows-1250 bytes, a valid UTF-8
    // sequence; a file of such bytes alone would be read as UTF-8.
    if (RozpoznajKodowanie(zestaw_).kodowanie != Kodowanie::Windows1250) {
        naUtf8();
        return std::move(zestaw_);
    }
    kodowanie = Kodowanie::Windows1250;
    return std::move(zestaw_);
}

}  // namespace kwizor::arkusz
