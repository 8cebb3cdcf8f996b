#include "CzytajPlikWindows.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>

namespace kwizor {
namespace {

RodzajBledu RodzajZKodu(DWORD kod) {
    switch (kod) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
        return RodzajBledu::BrakPliku;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return RodzajBledu::BrakDostepu;
    case ERROR_PIPE_BUSY:  // a named pipe whose one end is taken
        return RodzajBledu::NieJestPlikiem;
    default:
        return RodzajBledu::BladOdczytu;
    }
}

// CON, NUL, COM1 and the rest name devices in every folder, with any
// extension ("CON.tst"). They are told apart by name, before any opening:
// opening a port or the console may wait, or fail with no sensible reason.
bool NazwaUrzadzenia(const std::filesystem::path& sciezka) {
    std::wstring nazwa = sciezka.filename().wstring();
    nazwa = nazwa.substr(0, nazwa.find(L'.'));
    while (!nazwa.empty() && (nazwa.back() == L' ' || nazwa.back() == L':')) nazwa.pop_back();
    for (wchar_t& z : nazwa) z = static_cast<wchar_t>(std::towupper(z));
    if (nazwa == L"CON" || nazwa == L"PRN" || nazwa == L"AUX" || nazwa == L"NUL" || nazwa == L"CONIN$" ||
        nazwa == L"CONOUT$")
        return true;
    return nazwa.size() == 4 && (nazwa.starts_with(L"COM") || nazwa.starts_with(L"LPT")) && nazwa[3] >= L'1' &&
           nazwa[3] <= L'9';
}

class Uchwyt {
public:
    explicit Uchwyt(HANDLE h) : h_(h) {}
    Uchwyt(const Uchwyt&) = delete;
    Uchwyt& operator=(const Uchwyt&) = delete;
    ~Uchwyt() {
        if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    }
    HANDLE get() const { return h_; }

private:
    HANDLE h_;
};

}  // namespace

std::optional<RodzajBledu> CzytajPlikWindows(const std::filesystem::path& sciezka, std::uintmax_t maksRozmiar,
                                             std::string& dane) {
    if (NazwaUrzadzenia(sciezka)) return RodzajBledu::NieJestPlikiem;
    // Backup semantics let a folder open too, so that it is named a folder
    // rather than a file one may not read. Others may keep writing the file.
    const Uchwyt plik(::CreateFileW(sciezka.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (plik.get() == INVALID_HANDLE_VALUE) return RodzajZKodu(::GetLastError());
    if (::GetFileType(plik.get()) != FILE_TYPE_DISK) return RodzajBledu::NieJestPlikiem;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(plik.get(), &info)) return RodzajZKodu(::GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return RodzajBledu::NieJestPlikiem;
    const std::uintmax_t rozmiar = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (rozmiar > maksRozmiar) return RodzajBledu::ZaDuzy;

    // Read what is there, even if the file grew or shrank since it was sized.
    dane.assign(static_cast<std::size_t>(rozmiar) + 1, '\0');
    std::size_t przeczytane = 0;
    for (;;) {
        if (przeczytane == dane.size()) {
            if (przeczytane > maksRozmiar) return RodzajBledu::ZaDuzy;
            dane.resize(std::min<std::uintmax_t>(2 * dane.size(), maksRozmiar + 1));
        }
        const DWORD porcja = static_cast<DWORD>(std::min<std::size_t>(dane.size() - przeczytane, 1u << 30));
        DWORD n = 0;
        if (!::ReadFile(plik.get(), dane.data() + przeczytane, porcja, &n, nullptr)) return RodzajBledu::BladOdczytu;
        if (n == 0) break;
        przeczytane += n;
    }
    if (przeczytane > maksRozmiar) return RodzajBledu::ZaDuzy;
    dane.resize(przeczytane);
    return std::nullopt;
}

}  // namespace kwizor
