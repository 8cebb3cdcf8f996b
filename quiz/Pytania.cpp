/*
 * Copies each question's five texts end to end into one string, records where each starts, and
 * packs the five lengths and the right answer into one slot word; the table then points into this
 * storage, which a shared owner keeps alive for all copies.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Pytanie.h"

namespace kwizor {
namespace {

struct KopiaPytan {
    std::string teksty;
    std::vector<std::uint32_t> poczatki;
    std::vector<std::uint64_t> sloty;
    std::vector<DlugiTekst> dlugie;
};

}  // namespace

Pytania::Pytania(std::span<const Pytanie> pytania) {
    auto kopia = std::make_shared<KopiaPytan>();
    for (const Pytanie& p : pytania) {
        std::uint8_t dlugosci[5];
        int k = 0;
        for (const std::string_view t : {p.Tresc, p.Odp1, p.Odp2, p.Odp3, p.Odp4}) {
            // Texts are numbered 5 * slot + field in rising order, so this list stays sorted for
            // the search in dlugosc; a 300-byte Odp2 of the second question is text 6, kept as {6,
            // 300}.
            if (t.size() >= Dlugi)
                kopia->dlugie.push_back({static_cast<std::uint32_t>(kopia->poczatki.size()),
                                         static_cast<std::uint32_t>(t.size())});
            kopia->poczatki.push_back(static_cast<std::uint32_t>(kopia->teksty.size()));
            dlugosci[k++] = static_cast<std::uint8_t>(std::min<std::size_t>(t.size(), Dlugi));
            kopia->teksty += t;
        }
        kopia->sloty.push_back(Slot(dlugosci, p.Poprawna));
    }
    // Pointers are taken only after every append, so no later growth of the string or vectors
    // moves them.
    const Uklad u{kopia->teksty.data(), kopia->poczatki.data(), kopia->sloty.data(), kopia->dlugie, pytania.size()};
    *this = Pytania(std::move(kopia), u);
}

std::size_t Pytania::dlugosc(std::size_t k) const {
    const auto it = std::lower_bound(u_.dlugie.begin(), u_.dlugie.end(), k,
                                     [](const DlugiTekst& t, std::size_t numer) { return t.numer < numer; });
    return it != u_.dlugie.end() && it->numer == k ? it->dlugosc : Dlugi;
}

bool operator==(const Pytania& a, const Pytania& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace kwizor
