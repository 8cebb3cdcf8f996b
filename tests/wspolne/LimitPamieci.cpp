/*
 * Sets a temporary soft limit on the process's address space for a test, a given number of bytes
 * above what the process holds now, and puts the previous soft limit back when the object is
 * destroyed. Niemozliwy gives the reason such a limit cannot be set on this build, or an empty
 * string when it can, and each constructor throws with that reason.
 */
#include "LimitPamieci.h"

#include <stdexcept>

#if !defined(_WIN32)
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#endif

std::string LimitPamieci::Niemozliwy() {
#if defined(_WIN32)
    return "Windows nie ma limitu przestrzeni adresowej dla jednego procesu (ulimit -v)";
#elif defined(KWIZOR_ASAN)
    return "pod AddressSanitizerem limit przestrzeni adresowej (ulimit -v) nie działa: sanitizer rezerwuje jej "
           "terabajty na starcie";
#elif !defined(__linux__)
    return "rozmiar przestrzeni adresowej procesu jest tu odczytywany tylko z /proc (Linux)";
#else
    return {};
#endif
}

#if defined(_WIN32)

LimitPamieci::LimitPamieci(std::size_t) { throw std::runtime_error(Niemozliwy()); }
LimitPamieci::~LimitPamieci() = default;

#else

LimitPamieci::LimitPamieci(std::size_t ponadObecne) {
    if (!Niemozliwy().empty()) throw std::runtime_error(Niemozliwy());
    // The first number of statm: the address space the process holds, in pages.
    std::ifstream statm("/proc/self/statm");
    unsigned long long strony = 0;
    if (!(statm >> strony)) throw std::runtime_error("nie można odczytać /proc/self/statm");
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0) throw std::runtime_error("getrlimit");
    poprzedni_ = limit.rlim_cur;
    // For example, 50000 pages of 4096 bytes plus 1048576 gives 205848576 bytes; the hard limit
    // keeps the value getrlimit read.
    limit.rlim_cur =
        static_cast<rlim_t>(strony * static_cast<unsigned long long>(::sysconf(_SC_PAGESIZE)) + ponadObecne);
    if (::setrlimit(RLIMIT_AS, &limit) != 0) throw std::runtime_error("setrlimit");
    ustawiony_ = true;
}

LimitPamieci::~LimitPamieci() {
    // Only a limit that setrlimit accepted is undone.
    if (!ustawiony_) return;
    rlimit limit{};
    ::getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = static_cast<rlim_t>(poprzedni_);
    ::setrlimit(RLIMIT_AS, &limit);
}

#endif
