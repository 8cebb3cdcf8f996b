#include "CzytnikPozycji.h"

#include <bit>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KWIZOR_SSE2 1
#endif

namespace kwizor {
namespace {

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

}  // namespace

std::size_t CzytnikPozycji::nastepnyZnak() const {
    std::size_t i = poz_;
    while (i < dane_.size() && (Odstep(dane_[i]) || KoniecWiersza(dane_[i]))) ++i;
    return i;
}

bool CzytnikPozycji::naKoncu() const { return nastepnyZnak() == dane_.size(); }

bool CzytnikPozycji::czytaj(std::string_view& tekst) {
    const char* const d = dane_.data();
    const std::size_t n = dane_.size();
    std::size_t i = poz_;
    while (i < n && Odstep(d[i])) ++i;
    if (i == n) return false;
    poczatekPozycji_ = i;

    if (d[i] == '"') {
        const std::size_t start = i + 1;
        i = Szukaj<'"'>(dane_, start);
        tekst = std::string_view(d + start, i - start);
        // After the closing quote, skip to the next delimiter, which nearly
        // always follows at once.
        if (i < n && d[i] == '"') {
            ++i;
            if (i < n && d[i] != ',' && !KoniecWiersza(d[i])) i = Szukaj<','>(dane_, i);
        }
    } else {
        const std::size_t start = i;
        i = Szukaj<','>(dane_, start);
        std::size_t koniecTekstu = i;
        while (koniecTekstu > start && Odstep(d[koniecTekstu - 1])) --koniecTekstu;
        tekst = std::string_view(d + start, koniecTekstu - start);
    }

    // Take the delimiter: a comma, or one line break (CR LF counts as one).
    if (i < n) i += (d[i] == '\r' && i + 1 < n && d[i + 1] == '\n') ? 2 : 1;
    poz_ = i;
    return true;
}

OdczytanaLiczba CzytajLiczbe(std::string_view t) {
    // Nearly every set writes the number as one digit.
    if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return {static_cast<std::int16_t>(t[0] - '0'), false};
    std::size_t i = 0;
    const std::size_t n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    bool ujemna = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) ujemna = t[i++] == '-';

    // Whole part, saturated well past the 16-bit range so that long digit
    // strings stay out of range instead of wrapping round.
    constexpr long long Nasycenie = 1'000'000;
    long long calosc = 0;
    std::size_t cyfry = 0;
    for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i, ++cyfry)
        calosc = calosc >= Nasycenie ? Nasycenie : calosc * 10 + (t[i] - '0');

    // Fraction: only whether it is below, at or above one half matters.
    int wzgledemPolowy = -1;  // -1 below (or none), 0 exactly a half, 1 above
    if (i < n && t[i] == '.') {
        ++i;
        const std::size_t poczatekUlamka = i;
        bool resztaNiezerowa = false;
        for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i, ++cyfry)
            if (i > poczatekUlamka && t[i] != '0') resztaNiezerowa = true;
        if (i > poczatekUlamka) {
            const char pierwsza = t[poczatekUlamka];
            if (pierwsza > '5' || (pierwsza == '5' && resztaNiezerowa))
                wzgledemPolowy = 1;
            else if (pierwsza == '5')
                wzgledemPolowy = 0;
        }
    }
    while (i < n && (t[i] == ' ' || t[i] == '\t')) ++i;
    if (cyfry == 0 || i != n) return {};

    if (wzgledemPolowy > 0 || (wzgledemPolowy == 0 && calosc % 2 == 1)) ++calosc;
    const long long wartosc = ujemna ? -calosc : calosc;
    if (wartosc < INT16_MIN || wartosc > INT16_MAX) return {0, true};
    return {static_cast<std::int16_t>(wartosc), false};
}

}  // namespace kwizor
