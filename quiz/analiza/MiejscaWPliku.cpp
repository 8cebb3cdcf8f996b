#include "MiejscaWPliku.h"

#include <algorithm>
#include <cstdint>

#include "PolozenieW.h"

namespace kwizor {

MiejscaWPliku::MiejscaWPliku(std::string_view dane, std::size_t start, Kodowanie k) : d_(dane), k_(k) {
    wiersze_.push_back(start);
    for (std::size_t i = start; i < d_.size(); ++i) {
        if (d_[i] == '\n' || (d_[i] == '\r' && !(i + 1 < d_.size() && d_[i + 1] == '\n')))
            wiersze_.push_back(i + 1);
    }
}

// Places are asked for mostly in the order of the file, so the column is
// counted on from the last place asked for when it lies earlier in the same
// line: a line of megabytes with many warnings in it is not counted from its
// start again for each.
Polozenie MiejscaWPliku::miejsce(std::size_t offset) const {
    const auto it = std::upper_bound(wiersze_.begin(), wiersze_.end(), offset);
    const auto wiersz = static_cast<std::size_t>(it - wiersze_.begin());
    std::size_t od = wiersze_[wiersz - 1];
    std::size_t kolumna = 1;
    if (ostatni_.wiersz == wiersz && ostatni_.offset <= offset && ostatni_.offset >= od) {
        od = ostatni_.offset;
        kolumna = ostatni_.kolumna;
    }
    kolumna += static_cast<std::size_t>(PolozenieW(d_, od, offset, k_).kolumna) - 1;
    ostatni_ = {wiersz, offset, kolumna};
    return {static_cast<int>(std::min<std::size_t>(wiersz, INT32_MAX)),
            static_cast<int>(std::min<std::size_t>(kolumna, INT32_MAX))};
}

}  // namespace kwizor
