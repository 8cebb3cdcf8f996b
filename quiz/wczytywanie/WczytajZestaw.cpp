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

#if defined(KWIZOR_POSIX)

RodzajBledu RodzajZErrno(int e) {
    if (e == ENOENT || e == ENOTDIR) return RodzajBledu::BrakPliku;
    if (e == EACCES || e == EPERM) return RodzajBledu::BrakDostepu;
    if (e == ENAMETOOLONG) return RodzajBledu::ZaDlugaSciezka;
    if (e == ELOOP) return RodzajBledu::PetlaDowiazan;
    if (e == ENXIO) return RodzajBledu::NieJestPlikiem;  // a socket, or a device with nothing behind it
    return RodzajBledu::BladOdczytu;
}

// A regular file opened for reading (as PlikWindows on Windows). Opened
// without waiting and checked on the open descriptor: a path that is (or has
// just become) a pipe or a device is refused, never waited on.
class PlikDoOdczytu {
public:
    PlikDoOdczytu() = default;
    PlikDoOdczytu(const PlikDoOdczytu&) = delete;
    PlikDoOdczytu& operator=(const PlikDoOdczytu&) = delete;
    ~PlikDoOdczytu() {
        if (fd_ >= 0) ::close(fd_);
    }

    std::optional<RodzajBledu> otworz(const std::filesystem::path& sciezka, std::uintmax_t maksRozmiar) {
        fd_ = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd_ < 0) return RodzajZErrno(errno);
        struct stat stan {};
        if (::fstat(fd_, &stan) != 0) return RodzajZErrno(errno);
        if (!S_ISREG(stan.st_mode)) return RodzajBledu::NieJestPlikiem;
        if (static_cast<std::uintmax_t>(stan.st_size) > maksRozmiar) return RodzajBledu::ZaDuzy;
        rozmiar_ = static_cast<std::size_t>(stan.st_size);
        return std::nullopt;
    }

    // The size when opened: 0 for what the system makes as it is read (the
    // files of /proc), which must be read to its end all the same.
    std::size_t rozmiar() const { return rozmiar_; }

    std::ptrdiff_t czytaj(char* cel, std::size_t n) {
        for (;;) {
            const ssize_t przeczytane = ::read(fd_, cel, n);
            if (przeczytane >= 0 || errno != EINTR) return przeczytane;
        }
    }

private:
    int fd_ = -1;
    std::size_t rozmiar_ = 0;
};

#elif defined(_WIN32)

using PlikDoOdczytu = PlikWindows;

#else

RodzajBledu RodzajZKodu(const std::error_code& kod) {
    if (kod == std::errc::no_such_file_or_directory || kod == std::errc::not_a_directory) return RodzajBledu::BrakPliku;
    if (kod == std::errc::permission_denied) return RodzajBledu::BrakDostepu;
    if (kod == std::errc::filename_too_long) return RodzajBledu::ZaDlugaSciezka;
    if (kod == std::errc::too_many_symbolic_link_levels) return RodzajBledu::PetlaDowiazan;
    return RodzajBledu::BladOdczytu;
}

// A system that is neither: the checks come before the opening, as the
// standard library alone allows.
class PlikDoOdczytu {
public:
    std::optional<RodzajBledu> otworz(const std::filesystem::path& sciezka, std::uintmax_t maksRozmiar) {
        namespace fs = std::filesystem;
        std::error_code kod;
        const fs::file_status stan = fs::status(sciezka, kod);
        if (kod) return RodzajZKodu(kod);
        if (!fs::exists(stan)) return RodzajBledu::BrakPliku;
        if (!fs::is_regular_file(stan)) return RodzajBledu::NieJestPlikiem;
        const std::uintmax_t rozmiar = fs::file_size(sciezka, kod);
        if (kod) return RodzajZKodu(kod);
        if (rozmiar > maksRozmiar) return RodzajBledu::ZaDuzy;
        errno = 0;
        plik_.open(sciezka, std::ios::binary);
        if (!plik_) return errno == EACCES ? RodzajBledu::BrakDostepu : RodzajBledu::BladOdczytu;
        rozmiar_ = static_cast<std::size_t>(rozmiar);
        return std::nullopt;
    }

    std::size_t rozmiar() const { return rozmiar_; }

    std::ptrdiff_t czytaj(char* cel, std::size_t n) {
        if (plik_.bad()) return -1;
        plik_.read(cel, static_cast<std::streamsize>(n));
        if (plik_.bad()) return -1;
        return static_cast<std::ptrdiff_t>(plik_.gcount());
    }

private:
    std::ifstream plik_;
    std::size_t rozmiar_ = 0;
};

#endif

// Reads what `plik` holds into `bufor`, even if the file grew or shrank
// since it was opened, which it may (and what the system makes as it is
// read, the files of /proc, always does). The bytes go straight where they
// are kept: into the loader's block (BuforBloku) or a string (BuforNapisu),
// each with `miejsce()` bytes of room at `wolne()` and made ready for one
// byte more than the file's size, so that its end is seen without making
// more room. A file that grows past what a set may be is ZaDuzy, no memory
// for it BrakPamieci.
template <class Bufor>
std::optional<RodzajBledu> CzytajCaly(PlikDoOdczytu& plik, Bufor& bufor) {
    if (!bufor.przygotuj(plik.rozmiar())) return RodzajBledu::BrakPamieci;
    for (;;) {
        if (bufor.miejsce() == 0) {
            if (bufor.rozmiar() > MaksRozmiarPliku) return RodzajBledu::ZaDuzy;
            const std::size_t nowy =
                std::min<std::size_t>(2 * std::max<std::size_t>(bufor.rozmiar(), 4096), MaksRozmiarPliku + 1);
            if (!bufor.powieksz(nowy)) return RodzajBledu::BrakPamieci;
        }
        const std::ptrdiff_t n = plik.czytaj(bufor.wolne(), bufor.miejsce());
        if (n == 0) break;
        if (n < 0) return RodzajBledu::BladOdczytu;
        bufor.dodaj(static_cast<std::size_t>(n));
    }
    if (bufor.rozmiar() > MaksRozmiarPliku) return RodzajBledu::ZaDuzy;
    return std::nullopt;
}

// The loader's block, with room before and after the bytes (see SuroweDane).
class BuforBloku {
public:
    explicit BuforBloku(SuroweDane& d) : d_(d) {}

    bool przygotuj(std::size_t rozmiarPliku) {
        d_.poczatek = ZapasPrzedDanymi(rozmiarPliku + 1);
        d_.rozmiar = 0;
        if (!d_.blok.zmien(d_.poczatek + rozmiarPliku + 1 + DopelnienieBloku)) return false;
        d_.blok.przygotujStrony(d_.poczatek, rozmiarPliku);
        return true;
    }
    bool powieksz(std::size_t rozmiar) { return d_.blok.zmien(d_.poczatek + rozmiar + DopelnienieBloku); }
    std::size_t miejsce() const { return d_.blok.pojemnosc() - DopelnienieBloku - d_.poczatek - d_.rozmiar; }
    char* wolne() const { return d_.blok.dane() + d_.poczatek + d_.rozmiar; }
    void dodaj(std::size_t n) { d_.rozmiar += n; }
    std::size_t rozmiar() const { return d_.rozmiar; }

private:
    SuroweDane& d_;
};

// A string that holds the bytes and nothing else. Its memory failing throws
// std::bad_alloc, which the caller answers.
class BuforNapisu {
public:
    explicit BuforNapisu(std::string& s) : s_(s) {}

    bool przygotuj(std::size_t rozmiarPliku) { return powieksz(rozmiarPliku + 1); }
    bool powieksz(std::size_t rozmiar) {
        s_.resize(rozmiar);
        return true;
    }
    std::size_t miejsce() const { return s_.size() - n_; }
    char* wolne() { return s_.data() + n_; }
    void dodaj(std::size_t n) { n_ += n; }
    std::size_t rozmiar() const { return n_; }

private:
    std::string& s_;
    std::size_t n_ = 0;
};

// The file's bytes go straight into the block that the load decodes in
// place, with no copy on the way.
WynikWczytania WczytajZPliku(const std::filesystem::path& sciezka) {
    PlikDoOdczytu plik;
    if (const auto blad = plik.otworz(sciezka, MaksRozmiarPliku)) return Blad(*blad);
    SuroweDane d;
    BuforBloku bufor(d);
    if (const auto blad = CzytajCaly(plik, bufor)) return Blad(*blad);
    std::memset(d.blok.dane() + d.poczatek + d.rozmiar, 0, DopelnienieBloku);
    return WczytajZDanych(std::move(d));
}

WynikWczytania WczytajZPamieci(std::string_view dane) {
    SuroweDane d;
    d.poczatek = ZapasPrzedDanymi(dane.size());
    if (!d.blok.zmien(d.poczatek + dane.size() + DopelnienieBloku)) return Blad(RodzajBledu::BrakPamieci);
    std::memcpy(d.blok.dane() + d.poczatek, dane.data(), dane.size());
    d.rozmiar = dane.size();
    std::memset(d.blok.dane() + d.poczatek + d.rozmiar, 0, DopelnienieBloku);
    return WczytajZDanych(std::move(d));
}

}  // namespace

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

BajtyPliku CzytajBajtyPliku(const std::filesystem::path& sciezka) {
    BajtyPliku wynik;
    std::optional<RodzajBledu> blad;
    try {
        PlikDoOdczytu plik;
        blad = plik.otworz(sciezka, MaksRozmiarPliku);
        if (!blad) {
            BuforNapisu bufor(wynik.dane);
            blad = CzytajCaly(plik, bufor);
            wynik.dane.resize(bufor.rozmiar());
        }
    } catch (const std::bad_alloc&) {
        blad = RodzajBledu::BrakPamieci;
    }
    if (blad) {
        wynik.dane = std::string();
        wynik.blad = BladWczytania{*blad, 0, {}, {}};
    }
    return wynik;
}

}  // namespace kwizor
