#pragma once

#include <cstddef>
#include <utility>

namespace kwizor {

// A block of memory that can grow and shrink in place without its bytes
// being copied by hand. The loader reads a file's bytes into one and turns
// them, in the same block, into the table's texts.
//
// A large block is a mapping of its own on Linux, grown with mremap, which
// moves pages instead of copying them: growing it never holds the old bytes
// and the new ones at once. From malloc, a block of tens of megabytes may
// come from the heap (glibc raises its limit for mappings after a large one
// is freed, as after reading a file into a string), and realloc there
// copies: a Windows-1250 file that outgrew its first room then needed its
// text and the whole block again on top.
class BlokPamieci {
public:
    BlokPamieci() = default;
    BlokPamieci(const BlokPamieci&) = delete;
    BlokPamieci& operator=(const BlokPamieci&) = delete;
    BlokPamieci(BlokPamieci&& b) noexcept
        : dane_(std::exchange(b.dane_, nullptr)), pojemnosc_(std::exchange(b.pojemnosc_, 0)),
          mapa_(std::exchange(b.mapa_, 0)) {}
    BlokPamieci& operator=(BlokPamieci&& b) noexcept {
        std::swap(dane_, b.dane_);
        std::swap(pojemnosc_, b.pojemnosc_);
        std::swap(mapa_, b.mapa_);
        return *this;
    }
    ~BlokPamieci() { zwolnij(); }

    // Gives the block `pojemnosc` bytes (at least one), keeping those it has
    // up to that size; false if there is no memory for it, and then the
    // block stays as it was.
    bool zmien(std::size_t pojemnosc);

    // Gives the pages of bytes [od, od + n) memory at once, before they are
    // written. The first write to a page of a fresh process otherwise stops for
    // the system to give it one, page by page; where that costs much (in a
    // virtual machine it can take tens of microseconds a page) one call for them
    // all is cheaper. The loader does it for the pages a file is read into, most
    // of those a load touches (kwizor-bench-swiezy; the figures are in
    // bench/README.md). Only a hint: where the system cannot do it, the pages
    // come as they are written. Pages the block shares at its ends with other
    // data of the heap are left alone.
    void przygotujStrony(std::size_t od, std::size_t n);

    char* dane() const { return dane_; }
    std::size_t pojemnosc() const { return pojemnosc_; }

private:
    void zwolnij();

    char* dane_ = nullptr;
    std::size_t pojemnosc_ = 0;
    std::size_t mapa_ = 0;  // the mapping's length, 0 for a block from malloc
};

}  // namespace kwizor
