#include "BlokPamieci.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kwizor {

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
