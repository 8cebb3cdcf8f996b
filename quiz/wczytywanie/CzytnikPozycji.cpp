#include "CzytnikPozycji.h"

namespace kwizor {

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

bool JestLiczba(std::string_view t) {
    while (!t.empty() && detail::Odstep(t.front())) t.remove_prefix(1);
    while (!t.empty() && detail::Odstep(t.back())) t.remove_suffix(1);
    std::size_t i = 0, cyfry = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++cyfry;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) ++cyfry;
    return cyfry > 0 && i == t.size();
}

}  // namespace kwizor
