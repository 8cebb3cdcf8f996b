#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Sse2.h"

namespace kwizor {

// Reads the items of a set file one by one, by the rules of the sequential
// read that the files were first written for:
// - items are separated by commas and line breaks (CR LF, a lone LF or a
//   lone CR); spaces and tabs before an item are skipped;
// - an item in double quotes runs to the closing quote and may hold commas;
//   what stands between the closing quote and the next comma or line break is
//   ignored; a line break before the closing quote ends the item there;
// - an unquoted item runs to the next comma or line break, loses its trailing
//   spaces and tabs, and keeps any quotes inside it;
// - a blank line is an empty item;
// - asking for an item when nothing but spaces and tabs is left is a read
//   failure (the file ended in the middle of a record);
// - in a Unicode file, a byte order mark (U+FEFF) before an item is skipped
//   like a space: two files joined into one (with cat or copy /b), or a
//   doubled mark, put one there, and the set's author cannot see it.
// The reader works on raw bytes: every byte that matters to the syntax is
// ASCII, which Windows-1250 and UTF-8 share.
class CzytnikPozycji {
public:
    // `unicode`: the text is UTF-8 (as read or turned into it), so that the
    // bytes EF BB BF are the mark and not three Windows-1250 letters.
    CzytnikPozycji(std::string_view dane, std::size_t poczatek, bool unicode = false)
        : dane_(dane), poz_(poczatek), unicode_(unicode) {}

    // True when only spaces, tabs and line breaks are left: trailing blank
    // lines are no record.
    bool naKoncu() const;

    // Offset of the next character that is not a space, tab or line break.
    // A run of blank lines is looked through once, however many times the
    // question is asked while reading the empty items it holds: six blank
    // lines make one empty question, and before each the loader asks where
    // the next character is, so asking afresh would make a long run cost
    // the square of its length.
    std::size_t nastepnyZnak() const;

    // Reads one item into `tekst` (the bytes as in the file, quotes removed).
    // Returns false on a read failure; the reader then stays where it was.
    bool czytaj(std::string_view& tekst);

    // Offset where the last item read started (its first character, or its
    // opening quote).
    std::size_t poczatekPozycji() const { return poczatekPozycji_; }

    std::size_t pozycja() const { return poz_; }

    // Goes on from offset `poz`, where the items before were read by other means.
    void przejdzDo(std::size_t poz) { poz_ = poz; }

    // True when the last item read ended with a line break (and not with a
    // comma or the end of the file).
    bool poKoncuWiersza() const { return poKoncuWiersza_; }

private:
    std::string_view dane_;
    std::size_t poz_;
    bool unicode_;
    std::size_t poczatekPozycji_ = 0;
    bool poKoncuWiersza_ = false;

    // Length of a space, tab or byte order mark at `i`; 0 if none is there.
    std::size_t odstep(std::size_t i) const {
        if (dane_[i] == ' ' || dane_[i] == '\t') return 1;
        if (unicode_ && dane_[i] == '\xEF' && dane_.substr(i, 3) == "\xEF\xBB\xBF") return 3;
        return 0;
    }

    // Everything in [pusteOd_, znak_) is blank, and znak_ is the character
    // after that run (or the end).
    mutable std::size_t pusteOd_ = 1;
    mutable std::size_t znak_ = 0;
};

// The reader runs once per item of a file and is kept inline, since a call
// would cost as much as reading a short item.
namespace detail {

inline bool Odstep(char c) { return c == ' ' || c == '\t'; }
inline bool KoniecWiersza(char c) { return c == '\r' || c == '\n'; }

// Offset of the first of `d[i..]` that is `Znak`, CR or LF; d.size() if none.
// An unquoted item ends at a comma and a quoted one at a quote, both at a line
// break. Items are short, but a file may hold one that runs for megabytes, so
// the search takes sixteen bytes at a step where the processor allows.
template <char Znak>
inline std::size_t Szukaj(std::string_view d, std::size_t i) {
    const std::size_t n = d.size();
#if defined(KWIZOR_SSE2)
    const __m128i z = _mm_set1_epi8(Znak);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d.data() + i));
        const __m128i trafione =
            _mm_or_si128(_mm_cmpeq_epi8(x, z), _mm_or_si128(_mm_cmpeq_epi8(x, cr), _mm_cmpeq_epi8(x, lf)));
        const auto maska = static_cast<unsigned>(_mm_movemask_epi8(trafione));
        if (maska != 0) return i + static_cast<std::size_t>(std::countr_zero(maska));
    }
#endif
    while (i < n && d[i] != Znak && d[i] != '\r' && d[i] != '\n') ++i;
    return i;
}

}  // namespace detail

inline std::size_t CzytnikPozycji::nastepnyZnak() const {
    if (poz_ >= pusteOd_ && poz_ <= znak_) return znak_;
    std::size_t i = poz_;
    while (i < dane_.size()) {
        if (detail::KoniecWiersza(dane_[i])) {
            ++i;
        } else if (const std::size_t n = odstep(i); n > 0) {
            i += n;
        } else {
            break;
        }
    }
    pusteOd_ = poz_;
    znak_ = i;
    return i;
}

inline bool CzytnikPozycji::naKoncu() const { return nastepnyZnak() == dane_.size(); }

inline bool CzytnikPozycji::czytaj(std::string_view& tekst) {
    const char* const d = dane_.data();
    const std::size_t n = dane_.size();
    std::size_t i = poz_;
    // Nearly every item starts at once with a visible ASCII character.
    if (i >= n || static_cast<signed char>(d[i]) <= ' ') {
        while (i < n) {
            const std::size_t m = odstep(i);
            if (m == 0) break;
            i += m;
        }
        if (i == n) return false;
    }
    poczatekPozycji_ = i;

    if (d[i] == '"') {
        const std::size_t start = i + 1;
        i = detail::Szukaj<'"'>(dane_, start);
        tekst = std::string_view(d + start, i - start);
        // Nearly always: the closing quote, and a comma right after it.
        if (i + 1 < n && d[i] == '"' && d[i + 1] == ',') {
            poKoncuWiersza_ = false;
            poz_ = i + 2;
            return true;
        }
        // After the closing quote, skip to the next delimiter, which nearly
        // always follows at once.
        if (i < n && d[i] == '"') {
            ++i;
            if (i < n && d[i] != ',' && !detail::KoniecWiersza(d[i])) i = detail::Szukaj<','>(dane_, i);
        }
    } else {
        const std::size_t start = i;
        i = detail::Szukaj<','>(dane_, start);
        std::size_t koniecTekstu = i;
        while (koniecTekstu > start && detail::Odstep(d[koniecTekstu - 1])) --koniecTekstu;
        tekst = std::string_view(d + start, koniecTekstu - start);
    }

    // Take the delimiter: a comma, or one line break (CR LF counts as one).
    poKoncuWiersza_ = i < n && d[i] != ',';
    if (i < n) i += (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n') ? 2 : 1;
    poz_ = i;
    return true;
}

// The number of the right answer, read from the sixth item's text.
struct OdczytanaLiczba {
    std::int16_t wartosc = 0;
    bool pozaZakresem = false;  // does not fit a signed 16-bit number: a read failure
};

// A number is an optional sign, digits, and an optional fraction after a
// point ("2", "+2", "-1", "2.0", ".5"), with nothing else in the item around
// it but spaces and tabs. A fraction is rounded to the nearest whole number,
// halves to the even one (2.5 gives 2, 3.5 gives 4), as the original runtime
// stored a fraction into a whole number. Anything that is not such a number
// yields 0.
OdczytanaLiczba CzytajLiczbe(std::string_view tekst);

// Whether the sixth item is written as such a number at all (CzytajLiczbe
// gives 0 for anything else, the same as for "0").
bool JestLiczba(std::string_view tekst);

}  // namespace kwizor
