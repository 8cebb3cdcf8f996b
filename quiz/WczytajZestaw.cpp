#include "WczytajZestaw.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define KWIZOR_POSIX 1
#endif

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KWIZOR_SSE2 1
#endif

#include "CzytnikPozycji.h"
#include "Polozenie.h"

namespace kwizor {
namespace {

constexpr int PolaTekstowe = 5;

// Gives memory back as the storing pass moves on: a set's table then does
// not sit in memory next to the whole of its file. Called with the offset
// below which the bytes will not be read again.
using Zwalnianie = void (*)(void* bufor, std::size_t offset);

// Number of line breaks in `t`, CR LF counting as one.
std::size_t LiczbaKoncowWierszy(std::string_view t) {
    std::size_t n = 0;
    std::size_t i = 0;
#if defined(KWIZOR_SSE2)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    unsigned poprzedniCr = 0;
    for (; i + 16 <= t.size(); i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.data() + i));
        const auto mCr = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, cr)));
        const auto mLf = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(x, lf)));
        // An LF right after a CR ends no line of its own. Line breaks are
        // few, so their bits are counted one by one.
        for (unsigned konce = mCr | (mLf & ~((mCr << 1) | poprzedniCr)); konce != 0; konce &= konce - 1) ++n;
        poprzedniCr = mCr >> 15;
    }
    if (poprzedniCr && i < t.size() && t[i] == '\n') ++i;
#endif
    for (; i < t.size(); ++i) {
        if (t[i] == '\r') {
            ++n;
            if (i + 1 < t.size() && t[i + 1] == '\n') ++i;
        } else if (t[i] == '\n') {
            ++n;
        }
    }
    return n;
}

// Line and column of places in the file, counted forward as the storing pass
// moves on, so that it never needs the bytes it has left behind. Gives what
// PolozenieW gives for the same offset.
class LicznikMiejsc {
public:
    LicznikMiejsc(std::string_view dane, std::size_t poczatek, Kodowanie k) : dane_(dane), poz_(poczatek), k_(k) {}

    void przesun(std::size_t offset) {
        offset = std::min(offset, dane_.size());
        if (poz_ >= offset) return;
        if (poPowrocie_ && dane_[poz_] == '\n') ++poz_;  // the LF of a CR LF already counted
        poPowrocie_ = false;
        if (poz_ >= offset) return;
        const std::string_view zakres = dane_.substr(poz_, offset - poz_);
        wiersz_ += static_cast<int>(LiczbaKoncowWierszy(zakres));
        const std::size_t ostatni = zakres.find_last_of("\r\n");
        if (ostatni == std::string_view::npos)
            znaki_ += LiczbaZnakow(zakres, k_);
        else
            znaki_ = LiczbaZnakow(zakres.substr(ostatni + 1), k_);
        poPowrocie_ = zakres.back() == '\r';
        poz_ = offset;
    }

    Polozenie miejsce(std::size_t offset) {
        przesun(offset);
        return {wiersz_, static_cast<int>(std::min<std::size_t>(znaki_ + 1, INT32_MAX))};
    }

private:
    std::string_view dane_;
    std::size_t poz_;
    Kodowanie k_;
    int wiersz_ = 1;
    std::size_t znaki_ = 0;
    bool poPowrocie_ = false;
};

class Wczytywanie {
public:
    explicit Wczytywanie(std::string_view dane, Zwalnianie zwolnij = nullptr, void* bufor = nullptr)
        : dane_(dane), kod_(RozpoznajKodowanie(dane)), zwolnij_(zwolnij), bufor_(bufor) {
        wynik_.kodowanie = kod_.kodowanie;
    }

    WynikWczytania wykonaj() && {
        const std::int16_t ilosc = policz();
        if (ilosc == 0) {
            BladWczytania b{RodzajBledu::BrakPytan, 1, {}, {}};
            if (wynik_.pominieto) {
                b.miejsce = wynik_.pominieto->miejsce;
                b.tekst = wynik_.pominieto->tekst;
            }
            wynik_.blad = std::move(b);
            return std::move(wynik_);
        }
        zapisz(ilosc);
        return std::move(wynik_);
    }

private:
    Polozenie miejsce(std::size_t offset) const {
        return PolozenieW(dane_, kod_.poczatekTekstu, offset, kod_.kodowanie);
    }

    std::string naUtf8(std::string_view t) const {
        std::string s;
        DopiszJakoUtf8(s, t, kod_.kodowanie, kod_.poprawneUtf8);
        return s;
    }

    // The offending text, as a message quotes it: a number written with
    // megabytes of digits or spaces is cut short, so that the message stays
    // readable and small.
    std::string doKomunikatu(std::string_view t) const {
        constexpr std::size_t Maks = 40;
        if (t.size() <= Maks) return naUtf8(t);
        std::size_t n = Maks;
        if (kod_.kodowanie == Kodowanie::Utf8)
            while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
        return naUtf8(t.substr(0, n)) + "…";
    }

    // First pass: count the complete, readable questions at the start of the
    // file. Whatever ends the count is kept, so the set's author can be told.
    std::int16_t policz() {
        CzytnikPozycji czytnik(dane_, kod_.poczatekTekstu);
        std::int16_t ilosc = 0;
        std::string_view t;
        while (!czytnik.naKoncu()) {
            const std::size_t poczatek = czytnik.nastepnyZnak();
            const int numer = ilosc + 1;
            if (ilosc == MaksIloscPytan) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LimitPytan, numer, miejsce(poczatek), {}};
                break;
            }
            bool calePytanie = true;
            for (int k = 0; k <= PolaTekstowe && calePytanie; ++k) calePytanie = czytnik.czytaj(t);
            if (!calePytanie) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::NiepelnePytanie, numer, miejsce(poczatek), {}};
                break;
            }
            if (CzytajLiczbe(t).pozaZakresem) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LiczbaPozaZakresem, numer,
                                              miejsce(czytnik.poczatekPozycji()), doKomunikatu(t)};
                break;
            }
            ++ilosc;
        }
        return ilosc;
    }

    // Second pass: store the counted questions into slots 1..ilosc. Every
    // read succeeds here, since the first pass read the same bytes.
    void zapisz(std::int16_t ilosc) {
        Pytania pytania(static_cast<std::size_t>(ilosc) + 1);
        CzytnikPozycji czytnik(dane_, kod_.poczatekTekstu);
        LicznikMiejsc licznik(dane_, kod_.poczatekTekstu, kod_.kodowanie);
        std::size_t zwolnione = 0;
        std::string_view t;
        for (int i = 1; i <= ilosc; ++i) {
            if (zwolnij_ && czytnik.pozycja() - zwolnione >= PorcjaZwalniania) {
                licznik.przesun(czytnik.pozycja());
                zwolnione = czytnik.pozycja();
                zwolnij_(bufor_, zwolnione);
            }
            Pytanie& p = pytania[static_cast<std::size_t>(i)];
            for (std::string* pole : {&p.Tresc, &p.Odp1, &p.Odp2, &p.Odp3, &p.Odp4}) {
                czytnik.czytaj(t);
                DopiszJakoUtf8(*pole, t, kod_.kodowanie, kod_.poprawneUtf8);
            }
            czytnik.czytaj(t);
            const std::int16_t numer = CzytajLiczbe(t).wartosc;
            if (numer < 0 || numer > 255) {
                wynik_.blad = BladWczytania{RodzajBledu::PoprawnaPozaZakresem, i,
                                            licznik.miejsce(czytnik.poczatekPozycji()), doKomunikatu(t)};
                return;
            }
            p.Poprawna = static_cast<std::uint8_t>(numer);
        }
        wynik_.pytania = std::move(pytania);
        wynik_.IloscPytan = ilosc;
    }

    static constexpr std::size_t PorcjaZwalniania = 1 << 20;

    std::string_view dane_;
    RozpoznaneKodowanie kod_;
    Zwalnianie zwolnij_;
    void* bufor_;
    WynikWczytania wynik_;
};

WynikWczytania Blad(RodzajBledu rodzaj) {
    WynikWczytania w;
    w.blad = BladWczytania{rodzaj, 0, {}, {}};
    return w;
}

}  // namespace

WynikWczytania WczytajZestawZDanych(std::string_view dane) { return Wczytywanie(dane).wykonaj(); }

#if defined(KWIZOR_POSIX)

namespace {

// The file's bytes. The storing pass gives back the whole pages it has
// passed (see Zwalnianie); the block itself stays allocated until the load
// ends, so the next load can reuse it.
class BuforPliku {
public:
    BuforPliku() = default;
    BuforPliku(const BuforPliku&) = delete;
    BuforPliku& operator=(const BuforPliku&) = delete;
    ~BuforPliku() { std::free(dane_); }

    // Room for at least `pojemnosc` bytes, keeping those already read.
    bool powieksz(std::size_t pojemnosc) {
        pojemnosc = std::max<std::size_t>(pojemnosc, 1);
        void* nowe = std::realloc(dane_, pojemnosc);
        if (nowe == nullptr) return false;
        dane_ = static_cast<char*>(nowe);
        pojemnosc_ = pojemnosc;
        return true;
    }

    static void zwolnij(void* bufor, std::size_t offset) {
        auto* b = static_cast<BuforPliku*>(bufor);
        const auto strona = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto adres = reinterpret_cast<std::uintptr_t>(b->dane_);
        // Only whole pages that hold nothing but the file's bytes.
        if (b->zwolnioneDo_ == 0) b->zwolnioneDo_ = (adres + strona - 1) / strona * strona;
        const std::uintptr_t koniec = (adres + offset) / strona * strona;
        if (koniec <= b->zwolnioneDo_) return;
        ::madvise(reinterpret_cast<void*>(b->zwolnioneDo_), koniec - b->zwolnioneDo_, MADV_DONTNEED);
        b->zwolnioneDo_ = koniec;
    }

    char* dane() const { return dane_; }
    std::size_t pojemnosc() const { return pojemnosc_; }
    std::size_t rozmiar = 0;

private:
    char* dane_ = nullptr;
    std::size_t pojemnosc_ = 0;
    std::uintptr_t zwolnioneDo_ = 0;  // pages below this address are given back
};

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

WynikWczytania WczytajZestaw(const std::filesystem::path& sciezka) {
    // Opened without waiting and checked on the open descriptor: a path that
    // is (or has just become) a pipe or a device is refused, never waited on.
    Deskryptor plik(::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (plik.fd() < 0) return Blad(RodzajZErrno(errno));
    struct stat stan {};
    if (::fstat(plik.fd(), &stan) != 0) return Blad(RodzajZErrno(errno));
    if (!S_ISREG(stan.st_mode)) return Blad(RodzajBledu::NieJestPlikiem);
    if (static_cast<std::uintmax_t>(stan.st_size) > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);

    // Read what is there, even if the file grew or shrank since it was sized.
    BuforPliku bufor;
    if (!bufor.powieksz(static_cast<std::size_t>(stan.st_size) + 1)) return Blad(RodzajBledu::ZaDuzy);
    for (;;) {
        if (bufor.rozmiar == bufor.pojemnosc()) {
            if (bufor.rozmiar > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);
            if (!bufor.powieksz(std::min<std::size_t>(2 * bufor.pojemnosc(), MaksRozmiarPliku + 1)))
                return Blad(RodzajBledu::ZaDuzy);
        }
        const ssize_t n = ::read(plik.fd(), bufor.dane() + bufor.rozmiar, bufor.pojemnosc() - bufor.rozmiar);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return Blad(RodzajBledu::BladOdczytu);
        }
        bufor.rozmiar += static_cast<std::size_t>(n);
    }
    if (bufor.rozmiar > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);
    return Wczytywanie({bufor.dane(), bufor.rozmiar}, &BuforPliku::zwolnij, &bufor).wykonaj();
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

WynikWczytania WczytajZestaw(const std::filesystem::path& sciezka) {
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

    // Read what is there, even if the file grew or shrank since it was sized.
    std::string dane(static_cast<std::size_t>(rozmiar), '\0');
    plik.read(dane.data(), static_cast<std::streamsize>(dane.size()));
    std::size_t przeczytane = static_cast<std::size_t>(plik.gcount());
    while (plik) {
        std::array<char, 65536> porcja;
        plik.read(porcja.data(), porcja.size());
        const auto n = static_cast<std::size_t>(plik.gcount());
        if (n == 0) break;
        if (przeczytane + n > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);
        dane.resize(przeczytane);
        dane.append(porcja.data(), n);
        przeczytane += n;
    }
    if (plik.bad()) return Blad(RodzajBledu::BladOdczytu);
    dane.resize(przeczytane);
    return WczytajZestawZDanych(dane);
}

#endif

}  // namespace kwizor
