#pragma once

#include <cstddef>
#include <string_view>

#include "Miejsce.h"
#include "TekstUtf8.h"

namespace kwizor {

// Where in the file the question being read starts: its byte offset, its
// line, and the characters before it in that line. The load moves it past
// each question before the question's bytes are overwritten by the texts,
// and names places from it, so that a place is never counted from the start
// of the file again.
class MiejscePytania {
public:
    // `dane`: the file's text as UTF-8; the first question starts at
    // `poczatek`, in line 1, column 1.
    MiejscePytania(std::string_view dane, std::size_t poczatek) : dane_(dane), poz_(poczatek) {}

    // The place of byte `offset`, which lies in the question being read or
    // after it.
    Miejsce miejsce(std::size_t offset) const;

    // Past a question that ends at `pozycja`. Line breaks only ever end
    // items, so `konce` of them were read, the last ending at `poOstatnim`.
    void zaPytaniem(std::size_t pozycja, int konce, std::size_t poOstatnim) {
        if (konce > 0 && poOstatnim == pozycja) {  // the usual question, ending its line
            wiersz_ += konce;
            kolumna_ = 0;
        } else if (konce > 0) {
            wiersz_ += konce;
            kolumna_ = LiczbaZnakow(dane_.substr(poOstatnim, pozycja - poOstatnim), Kodowanie::Utf8);
        } else {
            kolumna_ += LiczbaZnakow(dane_.substr(poz_, pozycja - poz_), Kodowanie::Utf8);
        }
        poz_ = pozycja;
    }

    // Past `wiersze` questions that took a line each, the last ending at
    // `pozycja`.
    void zaWierszami(std::size_t pozycja, int wiersze) {
        wiersz_ += wiersze;
        kolumna_ = 0;
        poz_ = pozycja;
    }

private:
    std::string_view dane_;
    std::size_t poz_;
    int wiersz_ = 1;
    std::size_t kolumna_ = 0;
};

}  // namespace kwizor
