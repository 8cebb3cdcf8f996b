#include "BlokPamieci.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kwizor {

// Under AddressSanitizer every block stays with malloc, whose blocks it
// guards at both ends.
#if defined(__linux__) && !defined(KWIZOR_ASAN)

namespace {

// From this size on a block is a mapping of its own: below it, the copy when
// it passes from malloc to a mapping costs next to nothing.
constexpr std::size_t DuzyBlok = std::size_t{1} << 20;

std::size_t Strony(std::size_t n) {
    static const auto strona = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (n + strona - 1) / strona * strona;
}

}  // namespace

bool BlokPamieci::zmien(std::size_t pojemnosc) {
    if (pojemnosc == 0) pojemnosc = 1;
    if (pojemnosc < DuzyBlok && mapa_ == 0) {
        void* nowe = std::realloc(dane_, pojemnosc);
        if (nowe == nullptr) return false;
        dane_ = static_cast<char*>(nowe);
        pojemnosc_ = pojemnosc;
        return true;
    }
    if (pojemnosc < DuzyBlok) {  // a mapping shrunk to a small block
        void* nowe = std::malloc(pojemnosc);
        if (nowe == nullptr) return false;
        std::memcpy(nowe, dane_, pojemnosc);
        ::munmap(dane_, mapa_);
        dane_ = static_cast<char*>(nowe);
        pojemnosc_ = pojemnosc;
        mapa_ = 0;
        return true;
    }
    const std::size_t dlugosc = Strony(pojemnosc);
    void* nowe = nullptr;
    if (mapa_ != 0) {
        nowe = ::mremap(dane_, mapa_, dlugosc, MREMAP_MAYMOVE);
    } else {
        nowe = ::mmap(nullptr, dlugosc, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (nowe != MAP_FAILED && dane_ != nullptr) {
            std::memcpy(nowe, dane_, std::min(pojemnosc_, pojemnosc));
            std::free(dane_);
        }
    }
    if (nowe == MAP_FAILED) return false;
    dane_ = static_cast<char*>(nowe);
    pojemnosc_ = pojemnosc;
    mapa_ = dlugosc;
    return true;
}

void BlokPamieci::zwolnij() {
    if (mapa_ != 0)
        ::munmap(dane_, mapa_);
    else
        std::free(dane_);
}

#else

bool BlokPamieci::zmien(std::size_t pojemnosc) {
    if (pojemnosc == 0) pojemnosc = 1;
    void* nowe = std::realloc(dane_, pojemnosc);
    if (nowe == nullptr) return false;
    dane_ = static_cast<char*>(nowe);
    pojemnosc_ = pojemnosc;
    return true;
}

void BlokPamieci::zwolnij() { std::free(dane_); }

#endif

void BlokPamieci::przygotujStrony([[maybe_unused]] std::size_t od, [[maybe_unused]] std::size_t n) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    if (od >= pojemnosc_) return;
    n = std::min(n, pojemnosc_ - od);
    static const auto strona = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto poczatek = reinterpret_cast<std::uintptr_t>(dane_ + od);
    const std::uintptr_t pierwsza = (poczatek + strona - 1) & ~(strona - 1);
    const std::uintptr_t koniec = (poczatek + n) & ~(strona - 1);
    // Before Linux 5.14 this fails with EINVAL and changes nothing.
    if (koniec > pierwsza) ::madvise(reinterpret_cast<void*>(pierwsza), koniec - pierwsza, MADV_POPULATE_WRITE);
#endif
}

}  // namespace kwizor
