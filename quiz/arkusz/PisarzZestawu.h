#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Kodowanie.h"

namespace kwizor::arkusz {

// A character that Windows-1250 lacks, and where it stands.
struct ZnakPozaCp1250 {
    int wiersz = 0;
    int kolumna = 0;
    char32_t znak = 0;
};

// Writes a set one question at a time, as the program reads it back: the five
// texts in quotes (a text may then hold commas, and keeps its spaces at both
// ends), the number as it is, in quotes only where it holds a comma or has
// spaces around it; CR LF after each question. The texts must hold no quote
// and no line break: a quoted text ends at either.
class PisarzZestawu {
public:
    void dopisz(const std::array<std::string, 6>& pozycje, int wiersz);

    // The set's bytes: Windows-1250 when it has every character and the
    // program, reading the bytes, takes them for Windows-1250; otherwise
    // UTF-8 after a byte order mark.
    std::string zakoncz(Kodowanie& kodowanie);

    // The first character Windows-1250 lacks; empty if there is none.
    const std::optional<ZnakPozaCp1250>& pozaCp1250() const { return pozaCp1250_; }

private:
    std::string utf8_;
    std::string cp1250_;  // the same while every character fits
    std::optional<ZnakPozaCp1250> pozaCp1250_;

    void pisz(std::string_view tekst, int wiersz, int kolumna);
};

}  // namespace kwizor::arkusz
