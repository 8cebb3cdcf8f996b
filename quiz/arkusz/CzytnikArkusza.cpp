#include "CzytnikArkusza.h"

#include <algorithm>

namespace kwizor::arkusz {

std::string Komorka::tekst() const {
    std::string s;
    s.reserve(surowa.size() + poCudzyslowie.size());
    if (!wCudzyslowie) {
        s = surowa;
        return s;
    }
    for (std::size_t i = 0; i < surowa.size(); ++i) {
        s += surowa[i];
        if (surowa[i] == '"') ++i;  // the second of a doubled quote
    }
    s += poCudzyslowie;
    return s;
}

bool CzytnikArkusza::wiersz(std::vector<Komorka>& komorki) {
    komorki.clear();
    const std::size_t n = t_.size();
    if (poz_ >= n) return false;
    poczatek_ = poz_;
    ++numer_;
    std::size_t i = poz_;
    for (;;) {
        Komorka k;
        if (i < n && t_[i] == '"') {
            k.wCudzyslowie = true;
            const std::size_t od = ++i;
            for (;;) {
                i = t_.find('"', i);
                if (i == std::string_view::npos) {
                    i = n;
                    k.niezamknieta = true;
                    break;
                }
                if (i + 1 < n && t_[i + 1] == '"') {
                    i += 2;
                    continue;
                }
                break;
            }
            k.surowa = t_.substr(od, i - od);
            if (i < n) ++i;  // the closing quote
            const std::size_t reszta = i;
            while (i < n && t_[i] != sep_ && t_[i] != '\r' && t_[i] != '\n') ++i;
            k.poCudzyslowie = t_.substr(reszta, i - reszta);
        } else {
            const std::size_t od = i;
            while (i < n && t_[i] != sep_ && t_[i] != '\r' && t_[i] != '\n') ++i;
            k.surowa = t_.substr(od, i - od);
        }
        komorki.push_back(k);
        if (i < n && t_[i] == sep_) {
            ++i;
            continue;
        }
        koniec_ = i;
        if (i < n) i += (t_[i] == '\r' && i + 1 < n && t_[i + 1] == '\n') ? 2 : 1;
        poz_ = i;
        return true;
    }
}

bool PustyWiersz(const std::vector<Komorka>& komorki) {
    return std::all_of(komorki.begin(), komorki.end(), [](const Komorka& k) { return k.pusta(); });
}

int IleKomorek(const std::vector<Komorka>& komorki) {
    std::size_t n = komorki.size();
    while (n > 6 && komorki[n - 1].pusta()) --n;
    return static_cast<int>(n);
}

}  // namespace kwizor::arkusz
