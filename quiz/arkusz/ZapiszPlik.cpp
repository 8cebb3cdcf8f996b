#include "ZapiszPlik.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>
#include <system_error>

namespace kwizor {
namespace {

namespace fs = std::filesystem;

BladZapisu Blad(std::error_code ec) { return {BladZapisu::Rodzaj::Inny, ec}; }

BladZapisu Istnieje() { return {BladZapisu::Rodzaj::Istnieje, {}}; }

std::error_code Errno() { return std::error_code(errno != 0 ? errno : EIO, std::generic_category()); }

// A name beside the file that no other writer picks.
fs::path NazwaTymczasowa(const fs::path& sciezka) {
    unsigned long long los =
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        los ^= static_cast<unsigned long long>(std::random_device{}()) << 20;
    } catch (const std::exception&) {
        // The clock alone will do.
    }
    fs::path p = sciezka;
    p += ".kwizor-" + std::to_string(los % 1000000007ull) + ".tmp";
    return p;
}

}  // namespace

std::optional<BladZapisu> ZapiszPlik(const fs::path& sciezka, std::string_view bajty, bool nadpisz) {
    std::error_code ec;
    const fs::file_status stary = fs::symlink_status(sciezka, ec);
    if (fs::is_directory(fs::status(sciezka, ec))) return Blad(std::make_error_code(std::errc::is_a_directory));
    if (fs::exists(stary) && !nadpisz) return Istnieje();

    fs::path tymczasowy;
    for (int proba = 0; proba < 8; ++proba) {
        tymczasowy = NazwaTymczasowa(sciezka);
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
    if (!nadpisz && fs::exists(fs::symlink_status(sciezka, ec))) {
        fs::remove(tymczasowy, ec);
        return Istnieje();
    }
    std::error_code blad;
    fs::rename(tymczasowy, sciezka, blad);
    if (blad) {
        fs::remove(tymczasowy, ec);
        return Blad(blad);
    }
    return std::nullopt;
}

}  // namespace kwizor
