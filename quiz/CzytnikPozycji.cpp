#include "CzytnikPozycji.h"

#include <array>

namespace kwizor {
namespace {

enum Klasa : std::uint8_t { Zwykly, Przecinek, KoniecWiersza, Cudzyslow, Odstep };

constexpr std::array<std::uint8_t, 256> Klasy = [] {
    std::array<std::uint8_t, 256> t{};
    t[','] = Przecinek;
    t['\r'] = KoniecWiersza;
    t['\n'] = KoniecWiersza;
    t['"'] = Cudzyslow;
    t[' '] = Odstep;
    t['\t'] = Odstep;
    return t;
}();

// Bytes that end an unquoted item, and those that end a quoted one.
constexpr std::array<bool, 256> KoniecZwyklej = [] {
    std::array<bool, 256> t{};
    t[','] = t['\r'] = t['\n'] = true;
    return t;
}();
constexpr std::array<bool, 256> KoniecCytatu = [] {
    std::array<bool, 256> t{};
    t['"'] = t['\r'] = t['\n'] = true;
    return t;
}();

inline Klasa KlasaZnaku(char c) { return static_cast<Klasa>(Klasy[static_cast<unsigned char>(c)]); }

template <const std::array<bool, 256>& Konce>
std::size_t Szukaj(std::string_view d, std::size_t i) {
    const std::size_t n = d.size();
    while (i < n && !Konce[static_cast<unsigned char>(d[i])]) ++i;
    return i;
}

}  // namespace

std::size_t CzytnikPozycji::nastepnyZnak() const {
    std::size_t i = poz_;
    while (i < dane_.size()) {
        const auto k = KlasaZnaku(dane_[i]);
        if (k != Odstep && k != KoniecWiersza) break;
        ++i;
    }
    return i;
}

bool CzytnikPozycji::naKoncu() const { return nastepnyZnak() == dane_.size(); }

bool CzytnikPozycji::czytaj(std::string_view& tekst) {
    const std::size_t n = dane_.size();
    std::size_t i = poz_;
    while (i < n && KlasaZnaku(dane_[i]) == Odstep) ++i;
    if (i == n) return false;
    poczatekPozycji_ = i;

    if (dane_[i] == '"') {
        const std::size_t start = i + 1;
        i = Szukaj<KoniecCytatu>(dane_, start);
        tekst = dane_.substr(start, i - start);
        // After the closing quote, skip to the next delimiter.
        if (i < n && dane_[i] == '"') i = Szukaj<KoniecZwyklej>(dane_, i + 1);
    } else {
        const std::size_t start = i;
        i = Szukaj<KoniecZwyklej>(dane_, start);
        std::size_t koniecTekstu = i;
        while (koniecTekstu > start && KlasaZnaku(dane_[koniecTekstu - 1]) == Odstep) --koniecTekstu;
        tekst = dane_.substr(start, koniecTekstu - start);
    }

    // Take the delimiter: a comma, or one line break (CR LF counts as one).
    if (i < n) {
        if (dane_[i] == '\r' && i + 1 < n && dane_[i + 1] == '\n')
            i += 2;
        else
            ++i;
    }
    poz_ = i;
    return true;
}

OdczytanaLiczba CzytajLiczbe(std::string_view t) {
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
