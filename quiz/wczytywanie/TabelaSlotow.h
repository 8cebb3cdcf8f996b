#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "BlokPamieci.h"
#include "Pytanie.h"

namespace kwizor {

// The question table as the load fills it: per slot five offsets of texts
// (their starts; each ends where the next starts) and the number of the
// right answer. The texts themselves lie in the block the load writes them
// into, which the finished table owns.
class TabelaSlotow {
public:
    static constexpr std::size_t PolaTekstowe = 5;

    // Room for `sloty` slots, growing to at most `maks` of them.
    void zacznij(std::size_t sloty, std::size_t maks) {
        maks_ = maks;
        zmien(sloty, 0);
    }

    std::size_t sloty() const { return sloty_; }

    // Where the offsets and the number of slot `slot` go.
    std::uint32_t* granice(std::size_t slot) { return granice_.get() + PolaTekstowe * slot; }
    std::uint8_t* poprawne(std::size_t slot) { return poprawne_.get() + slot; }

    // Twice the slots (at most `maks`), keeping the first `wypelnione`.
    void powieksz(std::size_t wypelnione) { zmien(std::min(maks_, 2 * sloty_), wypelnione); }

    // The finished table of slots 0..ilosc-1, whose texts start at offset
    // `teksty` of `blok`; it owns the block and the slots from then on.
    Pytania zbuduj(BlokPamieci blok, std::size_t teksty, std::size_t ilosc) &&;

private:
    void zmien(std::size_t sloty, std::size_t wypelnione);

    std::unique_ptr<std::uint32_t[]> granice_;  // five offsets a slot, and the end of the last text
    std::unique_ptr<std::uint8_t[]> poprawne_;
    std::size_t sloty_ = 0;
    std::size_t maks_ = 0;
};

}  // namespace kwizor
