#include "ZapiszPlik.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace kwizor {
namespace {

namespace fs = std::filesystem;
using Nazwa = fs::path::string_type;

BladZapisu Blad(std::error_code ec) { return {BladZapisu::Rodzaj::Inny, ec, {}}; }

BladZapisu Istnieje() { return {BladZapisu::Rodzaj::Istnieje, {}, {}}; }

std::error_code Errno() { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); }

// Something is at the name, but not a regular file: replacing it by a rename
// would turn a device or a pipe into a file, or fail on a folder.
std::optional<BladZapisu> NieZwykly(const fs::file_status& s) {
    if (!fs::exists(s) || fs::is_regular_file(s)) return std::nullopt;
    BladZapisu b{BladZapisu::Rodzaj::NieZwyklyPlik, {}, BladZapisu::Czym::Nieznane};
    if (fs::is_directory(s))
        b.czym = BladZapisu::Czym::Folder;
    else if (fs::is_block_file(s) || fs::is_character_file(s))
        b.czym = BladZapisu::Czym::Urzadzenie;
    else if (fs::is_fifo(s))
        b.czym = BladZapisu::Czym::Potok;
    else if (fs::is_socket(s))
        b.czym = BladZapisu::Czym::Gniazdo;
    return b;
}

// What a name stands for once its symbolic links are followed, a chain of
// them and relative ones (taken from the link's own folder) too. A link that
// leads nowhere gives the name it leads to. Links only in the folders on the
// way are left to the system: a rename goes through them as well.
fs::path DokadProwadzi(const fs::path& sciezka, std::error_code& ec) {
    fs::path p = sciezka;
    // As many as the system itself follows before it gives up (ELOOP).
    for (int krok = 0; krok < 40; ++krok) {
        std::error_code blad;
        const fs::file_status s = fs::symlink_status(p, blad);
        if (!fs::is_symlink(s)) {
            if (s.type() == fs::file_type::none) ec = blad;
            return p;
        }
        const fs::path cel = fs::read_symlink(p, ec);
        if (ec) return {};
        p = cel.is_absolute() ? cel : p.parent_path() / cel;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

// A name's parts as the system counts them: bytes here, UTF-16 units on
// Windows. A name may have 255 of them on either (NAME_MAX on Linux and the
// BSDs, the component limit of NTFS).
constexpr std::size_t MaksDlugoscNazwy = 255;

constexpr std::string_view Srodek = ".kwizor-";
constexpr std::string_view Koniec = ".tmp";
// The random number between them has at most 10 digits.
constexpr std::size_t MaksDopisek = Srodek.size() + 10 + Koniec.size();

Nazwa ZAscii(std::string_view s) { return Nazwa(s.begin(), s.end()); }

// Where to cut `s` at or before `k` so that no character is split: not
// before a UTF-8 continuation byte, nor between the two halves of a UTF-16
// surrogate pair.
template <class Z>
std::size_t GranicaZnaku(const std::basic_string<Z>& s, std::size_t k) {
    if constexpr (sizeof(Z) == 1) {
        while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
    } else {
        if (k > 0 && s[k] >= 0xDC00 && s[k] <= 0xDFFF) --k;
    }
    return k;
}

// The first part of the temporary names of the file named `nazwa`: the name
// itself, or for a name too long to take the ending, its beginning (cut where
// no character is split) with "~" and a hash of the whole name, so that
// another long name with the same beginning gets other temporary names.
Nazwa PoczatekTymczasowej(const Nazwa& nazwa) {
    if (nazwa.size() + MaksDopisek <= MaksDlugoscNazwy) return nazwa;
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same in every run and build
    for (const auto z : nazwa) {
        hash ^= static_cast<std::uint32_t>(z);
        hash *= 16777619u;
    }
    Nazwa p = nazwa.substr(0, GranicaZnaku(nazwa, MaksDlugoscNazwy - MaksDopisek - 9));
    p += static_cast<Nazwa::value_type>('~');
    constexpr char Cyfry[] = "0123456789abcdef";
    for (int i = 7; i >= 0; --i) p += static_cast<Nazwa::value_type>(Cyfry[(hash >> (4 * i)) & 0xF]);
    return p;
}

// A name beside the file that no other writer picks.
fs::path NazwaTymczasowa(const fs::path& sciezka) {
    unsigned long long los =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        los ^= static_cast<unsigned long long>(std::random_device{}()) << 20;
    } catch (const std::exception&) {
        // The clock alone will do.
    }
    Nazwa nazwa = PoczatekTymczasowej(sciezka.filename().native());
    nazwa += ZAscii(Srodek);
    nazwa += ZAscii(std::to_string(los % 1000000007ull));
    nazwa += ZAscii(Koniec);
    return sciezka.parent_path() / fs::path(nazwa);
}

// Whether `nazwa` is one of the temporary names of the file whose names
// start with `poczatek`: that start, ".kwizor-", digits only, ".tmp".
bool NaszaTymczasowa(const Nazwa& nazwa, const Nazwa& poczatek) {
    const Nazwa srodek = ZAscii(Srodek), koniec = ZAscii(Koniec);
    if (nazwa.size() <= poczatek.size() + srodek.size() + koniec.size()) return false;
    if (nazwa.compare(0, poczatek.size(), poczatek) != 0) return false;
    if (nazwa.compare(poczatek.size(), srodek.size(), srodek) != 0) return false;
    if (nazwa.compare(nazwa.size() - koniec.size(), koniec.size(), koniec) != 0) return false;
    for (std::size_t i = poczatek.size() + srodek.size(); i < nazwa.size() - koniec.size(); ++i)
        if (nazwa[i] < '0' || nazwa[i] > '9') return false;
    return true;
}

// A write killed halfway (kill -9, a power cut) leaves its temporary file
// beside the target for good; the next write to the same name removes it.
// Only names that a write to this very name makes are looked at, only
// regular files, and only those untouched for ten minutes: a write that runs
// now writes its file within seconds and renames it at once, so its file is
// never that old. One stopped for longer (a process halted, a machine asleep
// in the middle) loses its file and reports the failed rename; the target
// stays whole either way. No lock is needed, nor a process number in the
// name, which would not say across machines sharing a network folder whether
// the writer is alive.
void UsunPozostalosci(const fs::path& cel) {
    constexpr auto Wiek = std::chrono::minutes(10);
    const Nazwa poczatek = PoczatekTymczasowej(cel.filename().native());
    const fs::path folder = cel.parent_path().empty() ? fs::path(".") : cel.parent_path();
    const auto granica = fs::file_time_type::clock::now() - Wiek;
    std::error_code ec;
    for (fs::directory_iterator i(folder, ec), koniec; !ec && i != koniec; i.increment(ec)) {
        const fs::path& p = i->path();
        if (!NaszaTymczasowa(p.filename().native(), poczatek)) continue;
        std::error_code blad;
        if (!fs::is_regular_file(fs::symlink_status(p, blad))) continue;
        const auto czas = fs::last_write_time(p, blad);
        if (!blad && czas < granica) fs::remove(p, blad);
    }
}

}  // namespace

std::optional<BladZapisu> ZapiszPlik(const fs::path& sciezka, std::string_view bajty, bool nadpisz) {
    std::error_code ec;
    const fs::path cel = DokadProwadzi(sciezka, ec);
    if (ec) return Blad(ec);
    fs::file_status stary = fs::symlink_status(cel, ec);
    // Before "it exists": whatever the answer, such a name is not replaced.
    if (auto b = NieZwykly(stary)) return b;
    if (fs::exists(fs::symlink_status(sciezka, ec)) && !nadpisz) return Istnieje();

    UsunPozostalosci(cel);
    fs::path tymczasowy;
    for (int proba = 0; proba < 8; ++proba) {
        tymczasowy = NazwaTymczasowa(cel);
        if (!fs::exists(fs::symlink_status(tymczasowy, ec))) break;
    }
    {
        errno = 0;
        std::ofstream plik(tymczasowy, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!plik) return Blad(Errno());
        plik.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
        plik.close();
        if (!plik) {
            const std::error_code blad = Errno();
            fs::remove(tymczasowy, ec);
            return Blad(blad);
        }
    }
    // A file that is replaced keeps who may read and write it.
    if (fs::is_regular_file(stary)) fs::permissions(tymczasowy, stary.permissions(), ec);
    // Looked at again just before the rename: something may have come in
    // the meantime.
    stary = fs::symlink_status(cel, ec);
    std::optional<BladZapisu> odmowa = NieZwykly(stary);
    if (!odmowa && !nadpisz && fs::exists(fs::symlink_status(sciezka, ec))) odmowa = Istnieje();
    if (odmowa) {
        fs::remove(tymczasowy, ec);
        return odmowa;
    }
    std::error_code blad;
    fs::rename(tymczasowy, cel, blad);
    if (blad) {
        fs::remove(tymczasowy, ec);
        return Blad(blad);
    }
    return std::nullopt;
}

}  // namespace kwizor
