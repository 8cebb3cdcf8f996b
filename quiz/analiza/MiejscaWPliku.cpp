#include "MiejscaWPliku.h"

#include <algorithm>
#include <cstdint>

#include "TekstUtf8.h"
#include "Utf8.h"

namespace kwizor {

MiejscaWPliku::MiejscaWPliku(std::string_view dane, std::size_t start, Kodowanie k) : d_(dane), k_(k) {
    start = std::min(start, d_.size());
    wiersze_.push_back(start);
    for (std::size_t i = start; i < d_.size(); ++i) {
        if (d_[i] == '\n' || (d_[i] == '\r' && !(i + 1 < d_.size() && d_[i + 1] == '\n'))) wiersze_.push_back(i + 1);
    }
    stan_ = {start, 1};
}

// Lays the points up to `offset`. A point must be where counting from the
// start of the line would also begin a character, or a count from it would
// split a broken sequence differently. In UTF-8 that is any byte that is not
// a continuation byte, since a valid sequence never runs across one and a
// broken one is taken a byte at a time; and so is a continuation byte with
// three more before it, as no sequence is longer than four.
void MiejscaWPliku::dolicz(std::size_t offset) const {
    while (stan_.offset < offset && offset - stan_.offset >= Krok) {
        const bool ostatni = wierszStanu_ + 1 >= wiersze_.size();
        const std::size_t koniecWiersza = ostatni ? d_.size() : wiersze_[wierszStanu_ + 1];
        std::size_t nastepny = stan_.offset + Krok;
        if (k_ == Kodowanie::Utf8) {
            for (int i = 0;
                 i < 3 && nastepny < koniecWiersza && JestDalszymBajtemUtf8(static_cast<unsigned char>(d_[nastepny]));
                 ++i)
                ++nastepny;
        }
        if (nastepny >= koniecWiersza) {
            if (ostatni) break;  // less than a step is left
            // The lines up to the one holding `nastepny` are all shorter
            // than a step: their own starts serve.
            const auto it = std::upper_bound(wiersze_.begin(), wiersze_.end(), std::min(nastepny, d_.size()));
            wierszStanu_ = static_cast<std::size_t>(it - wiersze_.begin()) - 1;
            stan_ = {wiersze_[wierszStanu_], 1};
            continue;
        }
        stan_.kolumna += LiczbaZnakow(d_.substr(stan_.offset, nastepny - stan_.offset), k_);
        stan_.offset = nastepny;
        punkty_.push_back(stan_);
    }
}

Miejsce MiejscaWPliku::miejsce(std::size_t offset) const {
    offset = std::min(offset, d_.size());
    if (offset < wiersze_.front()) offset = wiersze_.front();
    dolicz(offset);
    const auto it = std::upper_bound(wiersze_.begin(), wiersze_.end(), offset);
    const auto wiersz = static_cast<std::size_t>(it - wiersze_.begin());
    Punkt od{wiersze_[wiersz - 1], 1};
    const auto p = std::upper_bound(punkty_.begin(), punkty_.end(), offset,
                                    [](std::size_t o, const Punkt& q) { return o < q.offset; });
    if (p != punkty_.begin() && std::prev(p)->offset >= od.offset) od = *std::prev(p);
    if (stan_.offset <= offset && stan_.offset > od.offset) od = stan_;
    const std::size_t kolumna = od.kolumna + LiczbaZnakow(d_.substr(od.offset, offset - od.offset), k_);
    return {static_cast<int>(std::min<std::size_t>(wiersz, INT32_MAX)),
            static_cast<int>(std::min<std::size_t>(kolumna, INT32_MAX))};
}

}  // namespace kwizor
