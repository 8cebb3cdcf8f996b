/*
 * Builds a table that owns its own copy: all texts are joined into one string, with a shared
 * offsets array and an array of right-answer numbers, and all three are kept in one shared block.
 */
#include <cstring>
#include <string>
#include <utility>

#include "Pytanie.h"

namespace kwizor {
namespace {

struct KopiaPytan {
    std::string teksty;
    std::unique_ptr<std::uint32_t[]> granice;
    std::unique_ptr<std::uint8_t[]> poprawne;
};

}  // namespace

Pytania::Pytania(std::span<const Pytanie> pytania) {
    auto kopia = std::make_shared<KopiaPytan>();
    // Five start offsets per slot plus one closing offset, so each text ends where the next one
    // starts.
    kopia->granice = std::make_unique<std::uint32_t[]>(5 * pytania.size() + 1);
    kopia->poprawne = std::make_unique<std::uint8_t[]>(pytania.size());
    std::size_t g = 0;
    for (std::size_t i = 0; i < pytania.size(); ++i) {
        const Pytanie& p = pytania[i];
        for (const std::string_view t : {p.Tresc, p.Odp1, p.Odp2, p.Odp3, p.Odp4}) {
            kopia->granice[g++] = static_cast<std::uint32_t>(kopia->teksty.size());
            kopia->teksty += t;
        }
        kopia->poprawne[i] = p.Poprawna;
    }
    kopia->granice[g] = static_cast<std::uint32_t>(kopia->teksty.size());
    *this = Pytania(kopia, kopia->teksty.data(), kopia->granice.get(), kopia->poprawne.get(), pytania.size());
}

// Compares the questions slot by slot by their contents, so two tables with separate blocks but
// equal texts are equal.
bool operator==(const Pytania& a, const Pytania& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace kwizor
