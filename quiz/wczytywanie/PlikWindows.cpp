#include "PlikWindows.h"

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
    case ERROR_BAD_NETPATH: return RodzajBledu::BrakPliku;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return RodzajBledu::BrakDostepu;
    case ERROR_PIPE_BUSY:  // a named pipe whose one end is taken
        return RodzajBledu::NieJestPlikiem;
    default: return RodzajBledu::BladOdczytu;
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

}  // namespace

PlikWindows::~PlikWindows() {
    if (uchwyt_ != nullptr) ::CloseHandle(uchwyt_);
}

std::optional<RodzajBledu> PlikWindows::otworz(const std::filesystem::path& sciezka, std::uintmax_t maksRozmiar) {
    if (NazwaUrzadzenia(sciezka)) return RodzajBledu::NieJestPlikiem;
    // Backup semantics let a folder open too, so that it is named a folder
    // rather than a file one may not read. Others may keep writing the file.
    const HANDLE h =
        ::CreateFileW(sciezka.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) return RodzajZKodu(::GetLastError());
    uchwyt_ = h;
    if (::GetFileType(h) != FILE_TYPE_DISK) return RodzajBledu::NieJestPlikiem;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return RodzajZKodu(::GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return RodzajBledu::NieJestPlikiem;
    const std::uintmax_t rozmiar = (std::uintmax_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (rozmiar > maksRozmiar) return RodzajBledu::ZaDuzy;
    rozmiar_ = static_cast<std::size_t>(rozmiar);
    return std::nullopt;
}

std::ptrdiff_t PlikWindows::czytaj(char* cel, std::size_t n) {
    const DWORD porcja = static_cast<DWORD>(std::min<std::size_t>(n, 1u << 30));
    DWORD przeczytane = 0;
    if (!::ReadFile(static_cast<HANDLE>(uchwyt_), cel, porcja, &przeczytane, nullptr)) return -1;
    return static_cast<std::ptrdiff_t>(przeczytane);
}

}  // namespace kwizor
