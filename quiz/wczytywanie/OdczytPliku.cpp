#include "WczytajZestaw.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define KWIZOR_POSIX 1
#elif defined(_WIN32)
#include "PlikWindows.h"
#endif

#include "WczytajZDanych.h"

namespace kwizor {
namespace {

WynikWczytania Blad(RodzajBledu rodzaj) {
    WynikWczytania w;
    w.blad = BladWczytania{rodzaj, 0, {}, {}};
    return w;
}

// A block for a file of about `rozmiar` bytes, with room before and after
// them (see SuroweDane).
bool Przygotuj(SuroweDane& d, std::size_t rozmiar) {
    d.poczatek = ZapasPrzedDanymi(rozmiar);
    d.rozmiar = 0;
    return d.blok.zmien(d.poczatek + rozmiar + DopelnienieBloku);
}

// Room left for the file's bytes.
std::size_t Miejsce(const SuroweDane& d) { return d.blok.pojemnosc() - DopelnienieBloku - d.poczatek - d.rozmiar; }

// More room for a file that grew while it was read: none once it is too
// large for a set (ZaDuzy) or when there is no memory for it (BrakPamieci).
std::optional<RodzajBledu> Powieksz(SuroweDane& d) {
    if (d.rozmiar > MaksRozmiarPliku) return RodzajBledu::ZaDuzy;
    const std::size_t nowy = std::min<std::size_t>(2 * std::max<std::size_t>(d.rozmiar, 4096), MaksRozmiarPliku + 1);
    if (!d.blok.zmien(d.poczatek + nowy + DopelnienieBloku)) return RodzajBledu::BrakPamieci;
    return std::nullopt;
}

// Reads a file of about `rozmiar` bytes straight into the block, and loads
// it. What is there is read, even if the file grew or shrank since it was
// sized. `czytaj(cel, n)` reads up to n bytes to cel and returns how many it
// read, 0 at the end of the file, or -1 if reading failed.
template <class Czytaj>
WynikWczytania CzytajIWczytaj(std::size_t rozmiar, Czytaj czytaj) {
    SuroweDane d;
    if (!Przygotuj(d, rozmiar + 1)) return Blad(RodzajBledu::BrakPamieci);
    d.blok.przygotujStrony(d.poczatek, rozmiar);
    for (;;) {
        if (Miejsce(d) == 0)
            if (const auto blad = Powieksz(d)) return Blad(*blad);
        const std::ptrdiff_t n = czytaj(d.blok.dane() + d.poczatek + d.rozmiar, Miejsce(d));
        if (n == 0) break;
        if (n < 0) return Blad(RodzajBledu::BladOdczytu);
        d.rozmiar += static_cast<std::size_t>(n);
    }
    if (d.rozmiar > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);
    std::memset(d.blok.dane() + d.poczatek + d.rozmiar, 0, DopelnienieBloku);
    return WczytajZDanych(std::move(d));
}

}  // namespace

static WynikWczytania WczytajZPamieci(std::string_view dane) {
    SuroweDane d;
    if (!Przygotuj(d, dane.size())) return Blad(RodzajBledu::BrakPamieci);
    std::memcpy(d.blok.dane() + d.poczatek, dane.data(), dane.size());
    d.rozmiar = dane.size();
    std::memset(d.blok.dane() + d.poczatek + d.rozmiar, 0, DopelnienieBloku);
    return WczytajZDanych(std::move(d));
}

#if defined(KWIZOR_POSIX)

namespace {

class Deskryptor {
public:
    explicit Deskryptor(int fd) : fd_(fd) {}
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    ~Deskryptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int fd() const { return fd_; }

private:
    int fd_;
};

RodzajBledu RodzajZErrno(int e) {
    if (e == ENOENT || e == ENOTDIR) return RodzajBledu::BrakPliku;
    if (e == EACCES || e == EPERM) return RodzajBledu::BrakDostepu;
    if (e == ENAMETOOLONG) return RodzajBledu::ZaDlugaSciezka;
    if (e == ELOOP) return RodzajBledu::PetlaDowiazan;
    if (e == ENXIO) return RodzajBledu::NieJestPlikiem;  // a socket, or a device with nothing behind it
    return RodzajBledu::BladOdczytu;
}

}  // namespace

static WynikWczytania WczytajZPliku(const std::filesystem::path& sciezka) {
    // Opened without waiting and checked on the open descriptor: a path that
    // is (or has just become) a pipe or a device is refused, never waited on.
    Deskryptor plik(::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (plik.fd() < 0) return Blad(RodzajZErrno(errno));
    struct stat stan {};
    if (::fstat(plik.fd(), &stan) != 0) return Blad(RodzajZErrno(errno));
    if (!S_ISREG(stan.st_mode)) return Blad(RodzajBledu::NieJestPlikiem);
    if (static_cast<std::uintmax_t>(stan.st_size) > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);

    return CzytajIWczytaj(static_cast<std::size_t>(stan.st_size), [&](char* cel, std::size_t n) -> std::ptrdiff_t {
        for (;;) {
            const ssize_t przeczytane = ::read(plik.fd(), cel, n);
            if (przeczytane >= 0 || errno != EINTR) return przeczytane;
        }
    });
}

#elif defined(_WIN32)

static WynikWczytania WczytajZPliku(const std::filesystem::path& sciezka) {
    PlikWindows plik;
    if (const auto blad = plik.otworz(sciezka, MaksRozmiarPliku)) return Blad(*blad);
    return CzytajIWczytaj(plik.rozmiar(), [&](char* cel, std::size_t n) { return plik.czytaj(cel, n); });
}

#else

namespace {

RodzajBledu RodzajZKodu(const std::error_code& kod) {
    if (kod == std::errc::no_such_file_or_directory || kod == std::errc::not_a_directory)
        return RodzajBledu::BrakPliku;
    if (kod == std::errc::permission_denied) return RodzajBledu::BrakDostepu;
    if (kod == std::errc::filename_too_long) return RodzajBledu::ZaDlugaSciezka;
    if (kod == std::errc::too_many_symbolic_link_levels) return RodzajBledu::PetlaDowiazan;
    return RodzajBledu::BladOdczytu;
}

}  // namespace

static WynikWczytania WczytajZPliku(const std::filesystem::path& sciezka) {
    namespace fs = std::filesystem;
    std::error_code kod;
    const fs::file_status stan = fs::status(sciezka, kod);
    if (kod) return Blad(RodzajZKodu(kod));
    if (!fs::exists(stan)) return Blad(RodzajBledu::BrakPliku);
    if (!fs::is_regular_file(stan)) return Blad(RodzajBledu::NieJestPlikiem);
    const std::uintmax_t rozmiar = fs::file_size(sciezka, kod);
    if (kod) return Blad(RodzajZKodu(kod));
    if (rozmiar > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);

    errno = 0;
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik) return Blad(errno == EACCES ? RodzajBledu::BrakDostepu : RodzajBledu::BladOdczytu);

    return CzytajIWczytaj(static_cast<std::size_t>(rozmiar), [&](char* cel, std::size_t n) -> std::ptrdiff_t {
        if (plik.bad()) return -1;
        plik.read(cel, static_cast<std::streamsize>(n));
        if (plik.bad()) return -1;
        return static_cast<std::ptrdiff_t>(plik.gcount());
    });
}

#endif

// Running out of memory while loading is a failed load like any other: the
// caller's set stays as it was and the user is told why.
WynikWczytania WczytajZestawZDanych(std::string_view dane) {
    try {
        return WczytajZPamieci(dane);
    } catch (const std::bad_alloc&) {
        return Blad(RodzajBledu::BrakPamieci);
    }
}

WynikWczytania WczytajZestaw(const std::filesystem::path& sciezka) {
    try {
        return WczytajZPliku(sciezka);
    } catch (const std::bad_alloc&) {
        return Blad(RodzajBledu::BrakPamieci);
    }
}

}  // namespace kwizor
