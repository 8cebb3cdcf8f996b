#include "TabelaSlotow.h"

#include <cstring>
#include <utility>

namespace kwizor {
namespace {

// What a loaded table owns: the block with its texts, and the slots.
struct TekstyZestawu {
    BlokPamieci blok;
    std::unique_ptr<std::uint32_t[]> granice;
    std::unique_ptr<std::uint8_t[]> poprawne;
};

}  // namespace

// The pages of the slots come as the questions are written: getting them at
// once ahead did not pay (bench/README.md).
void TabelaSlotow::zmien(std::size_t sloty, std::size_t wypelnione) {
    auto granice = std::make_unique_for_overwrite<std::uint32_t[]>(PolaTekstowe * sloty + 1);
    auto poprawne = std::make_unique_for_overwrite<std::uint8_t[]>(sloty);
    if (wypelnione > 0) {
        std::memcpy(granice.get(), granice_.get(), PolaTekstowe * wypelnione * sizeof(std::uint32_t));
        std::memcpy(poprawne.get(), poprawne_.get(), wypelnione);
    }
    granice_ = std::move(granice);
    poprawne_ = std::move(poprawne);
    sloty_ = sloty;
}

Pytania TabelaSlotow::zbuduj(BlokPamieci blok, std::size_t teksty, std::size_t ilosc) && {
    auto t = std::make_shared<TekstyZestawu>();
    t->blok = std::move(blok);
    t->granice = std::move(granice_);
    t->poprawne = std::move(poprawne_);
    const char* baza = t->blok.dane() + teksty;
    const std::uint32_t* g = t->granice.get();
    const std::uint8_t* p = t->poprawne.get();
    return Pytania(std::move(t), baza, g, p, ilosc);
}

}  // namespace kwizor
