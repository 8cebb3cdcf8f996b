#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "SprawdzanieUtf8.h"

namespace kwizor {

// The text of an item: `dlugosc` bytes from offset `poczatek`.
struct TekstPozycji {
    std::size_t poczatek = 0;
    std::size_t dlugosc = 0;
};

// The mask of the 64 bytes at `blok`: bit i set when byte i is a quote, a
// comma, CR or LF. With `utf8`, the block is checked as UTF-8 too, while its
// bytes are at hand; the bytes end at `koniec`.
std::uint64_t MaskaBloku(const char* blok, const char* koniec, SprawdzanieUtf8* utf8);

// Checks the blocks of 64 bytes from `od` to `koniec` as UTF-8.
void SprawdzDoKonca(SprawdzanieUtf8& utf8, const char* od, const char* koniec);

// Reads the items of a set file by the same rules as CzytnikPozycji, item
// for item the same texts, but finds where the items end from bitmasks of
// whole blocks of 64 bytes (MaskaBloku). A block is gone through once,
// however many items it holds, and an item costs a few steps over the bits
// instead of a look at each of its bytes. The loader reads every file with
// it; CzytnikPozycji, simpler, stays for kwizor-check's warnings, for the
// places named in messages, and as the model this reader is checked against.
//
// While it takes a block, the reader can check it as UTF-8 too, so that a
// file that must be found valid or not is gone through once for both.
//
// The bytes [0, n) are read from `start`; at least 64 zero bytes must follow
// them, since a block is always read whole.
class CzytnikBlokowy {
public:
    // Whether a byte order mark (EF BB BF) before an item is skipped like a
    // space: in UTF-8 yes, in Windows-1250 no (there it is three letters).
    // In a file whose encoding depends on whether all of it is valid UTF-8,
    // the rest of the file is checked when such a mark turns up.
    enum class Znacznik { Pomijany, Tekst, ZaleznyOdReszty };

    static constexpr int PozycjiPytania = 6;

    // `utf8`, if given, checks every block from `start` to the end.
    CzytnikBlokowy(const char* d, std::size_t start, std::size_t n, Znacznik znacznik, SprawdzanieUtf8* utf8)
        : d_(d), n_(n), poz_(start), baza_(start), sprawdzoneDo_(start), znacznik_(znacznik), utf8_(utf8) {
        wczytajBlok(start);
    }

    // Reads the six items of each of up to `pytania` questions into
    // `pozycje`, and where the reading of each question started into
    // `poczatki`. Stops before a question when only spaces, tabs and line
    // breaks are left (trailing blank lines are no question), and at an
    // item it cannot read (the file ends inside a question). Returns how
    // many items it read.
    std::size_t czytajPytania(TekstPozycji* pozycje, std::size_t* poczatki, std::size_t pytania);

    // Where the reading stands: after the last item read.
    std::size_t pozycja() const { return poz_; }

    // True when only spaces, tabs and line breaks are left.
    bool naKoncu() { return nastepnyZnak() == n_; }

    // Checks the blocks not yet checked, to the end of the file.
    void sprawdzReszte() {
        if (utf8_ == nullptr) return;
        if (sprawdzoneDo_ < n_) SprawdzDoKonca(*utf8_, d_ + sprawdzoneDo_, d_ + n_);
        sprawdzoneDo_ = n_;
        utf8_ = nullptr;
    }

    // Whether a mark before an item turned out to be skipped.
    bool znacznikPomijany() const { return znacznik_ == Znacznik::Pomijany; }

private:
    // Offset of the next character that is not a space, tab, line break or
    // skipped mark; n at the end. A run of blank lines is looked through
    // once, however many empty items it holds.
    KWIZOR_WSTAW std::size_t nastepnyZnak() {
        const auto c = static_cast<unsigned char>(d_[poz_]);
        if (c > ' ' && c < 0x80) return poz_;
        return nastepnyZnakPowoli();
    }

    // Reads the next item's text; false on a read failure (only spaces and
    // tabs are left), and the reader then stays where it was.
    KWIZOR_WSTAW bool czytaj(TekstPozycji& tekst);

    // Offset of the first quote, comma or line break at `od` or after it;
    // n if there is none.
    KWIZOR_WSTAW std::size_t szukaj(std::size_t od) {
        const std::size_t przesuniecie = od - baza_;
        if (przesuniecie < 64) {
            if (const std::uint64_t m = maska_ >> przesuniecie; m != 0)
                return od + static_cast<std::size_t>(std::countr_zero(m));
        }
        return szukajDalej(od);
    }

    KWIZOR_WSTAW std::size_t szukajDalej(std::size_t od) {
        for (;;) {
            wczytajBlok(baza_ + 64);
            const std::size_t przesuniecie = od > baza_ ? od - baza_ : 0;
            if (przesuniecie >= 64) continue;
            if (const std::uint64_t m = maska_ >> przesuniecie; m != 0)
                return baza_ + przesuniecie + static_cast<std::size_t>(std::countr_zero(m));
        }
    }

    KWIZOR_WSTAW void wczytajBlok(std::size_t baza) {
        baza_ = baza;
        SprawdzanieUtf8* utf8 = nullptr;
        if (utf8_ != nullptr && baza == sprawdzoneDo_ && baza < n_) {
            utf8 = utf8_;
            sprawdzoneDo_ += 64;
        }
        maska_ = MaskaBloku(d_ + baza, d_ + n_, utf8);
        // The end of the bytes ends every search.
        if (n_ - baza < 64) maska_ |= std::uint64_t{1} << (n_ - baza);
    }

    // The length of a space, tab or skipped mark at `i`; 0 if none is there.
    std::size_t odstep(std::size_t i) {
        const char c = d_[i];
        if (c == ' ' || c == '\t') return 1;
        if (c != '\xEF' || d_[i + 1] != '\xBB' || d_[i + 2] != '\xBF') return 0;
        if (znacznik_ == Znacznik::ZaleznyOdReszty) {
            // Whether this is a mark or three letters depends on the whole
            // file: the rest of it is checked now.
            SprawdzanieUtf8* utf8 = utf8_;
            sprawdzReszte();
            znacznik_ = utf8 != nullptr && utf8->poprawne() ? Znacznik::Pomijany : Znacznik::Tekst;
        }
        return znacznik_ == Znacznik::Pomijany ? 3 : 0;
    }

    std::size_t nastepnyZnakPowoli() {
        if (poz_ >= pusteOd_ && poz_ <= znak_) return znak_;
        std::size_t i = poz_;
        while (i < n_) {
            if (d_[i] == '\r' || d_[i] == '\n') {
                ++i;
            } else if (const std::size_t m = odstep(i); m > 0) {
                i += m;
            } else {
                break;
            }
        }
        pusteOd_ = poz_;
        znak_ = i;
        return i;
    }

    // Whether `c` ends an item: a comma or a line break.
    KWIZOR_WSTAW static bool Separator(char c) {
        const auto b = static_cast<unsigned char>(c);
        constexpr std::uint64_t Separatory = (std::uint64_t{1} << ',') | (1u << '\r') | (1u << '\n');
        return b <= ',' && ((Separatory >> b) & 1) != 0;
    }

    const char* d_;
    std::size_t n_;
    std::size_t poz_;
    std::size_t baza_;
    std::size_t sprawdzoneDo_;  // the next block to check as UTF-8
    std::uint64_t maska_ = 0;
    Znacznik znacznik_;
    SprawdzanieUtf8* utf8_;
    // Everything in [pusteOd_, znak_) is blank, and znak_ is the character
    // after that run (or the end).
    std::size_t pusteOd_ = 1;
    std::size_t znak_ = 0;
};

KWIZOR_WSTAW bool CzytnikBlokowy::czytaj(TekstPozycji& tekst) {
    const char* const d = d_;
    std::size_t i = poz_;
    // Nearly every item starts at once with a visible ASCII character.
    if (static_cast<signed char>(d[i]) <= ' ') {
        while (i < n_) {
            const std::size_t m = odstep(i);
            if (m == 0) break;
            i += m;
        }
        if (i >= n_) return false;
    }

    std::size_t j;
    if (d[i] == '"') {
        // To the closing quote or a line break; commas inside belong to it.
        ++i;
        j = szukaj(i);
        // Nearly always: the closing quote, and a comma right after it.
        if (d[j] == '"' && d[j + 1] == ',') {
            tekst = {i, j - i};
            poz_ = j + 2;
            return true;
        }
        while (d[j] == ',') j = szukaj(j + 1);
        tekst = {i, j - i};
        // After the closing quote, skip to the next comma or line break,
        // which nearly always follows at once.
        if (d[j] == '"') {
            ++j;
            if (!Separator(d[j]) && j < n_) {
                j = szukaj(j);
                while (d[j] == '"') j = szukaj(j + 1);
            }
        }
    } else {
        j = szukaj(i);
        // Nearly always: a comma right after the text.
        if (d[j] == ',' && d[j - 1] != ' ' && d[j - 1] != '\t') {
            tekst = {i, j - i};
            poz_ = j + 1;
            return true;
        }
        while (d[j] == '"') j = szukaj(j + 1);
        std::size_t koniec = j;
        while (koniec > i && (d[koniec - 1] == ' ' || d[koniec - 1] == '\t')) --koniec;
        tekst = {i, koniec - i};
    }

    // The separator: a comma, one line break (CR LF counts as one), or the
    // end (where the bytes are zero).
    if (d[j] == ',')
        ++j;
    else if (j < n_)
        j += (d[j] == '\r' && d[j + 1] == '\n') ? 2 : 1;
    poz_ = j;
    return true;
}

}  // namespace kwizor
