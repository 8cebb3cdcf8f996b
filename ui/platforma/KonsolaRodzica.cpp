#include "KonsolaRodzica.h"

#ifdef _WIN32
#include <cstdint>
#include <io.h>
#include <windows.h>
#endif

namespace kwizor {

#ifdef _WIN32

namespace {

DWORD NumerStrumienia(std::FILE* strumien) { return strumien == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE; }

// The C library's handle of a stream, or nullptr: a program with windows
// that was given no output has none (its number is -2, or the number has
// the handle -2).
HANDLE UchwytBiblioteki(std::FILE* strumien) {
    const int numer = ::_fileno(strumien);
    if (numer < 0) return nullptr;
    const std::intptr_t uchwyt = ::_get_osfhandle(numer);
    if (uchwyt == 0 || uchwyt == -1 || uchwyt == -2) return nullptr;
    return reinterpret_cast<HANDLE>(uchwyt);
}

}  // namespace

KonsolaRodzica::KonsolaRodzica() {
    const bool wyjscie = UchwytBiblioteki(stdout) != nullptr;
    const bool bledy = UchwytBiblioteki(stderr) != nullptr;
    if (wyjscie && bledy) return;
    // Access denied means the program has a console already (one it was
    // started with; Wine gives every program its parent's): that one serves.
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        polaczona_ = true;
    } else if (::GetLastError() != ERROR_ACCESS_DENIED) {
        return;
    }
    // Not through the C library: it cannot reopen a stream that it never
    // opened (Wine's cannot at all).
    const HANDLE konsola = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                         nullptr, OPEN_EXISTING, 0, nullptr);
    if (konsola == INVALID_HANDLE_VALUE) return;
    konsola_ = konsola;
    poprzednie_[0] = ::GetStdHandle(STD_OUTPUT_HANDLE);
    poprzednie_[1] = ::GetStdHandle(STD_ERROR_HANDLE);
    if (!wyjscie) ::SetStdHandle(STD_OUTPUT_HANDLE, konsola);
    if (!bledy) ::SetStdHandle(STD_ERROR_HANDLE, konsola);
}

KonsolaRodzica::~KonsolaRodzica() {
    if (konsola_ != nullptr) {
        ::SetStdHandle(STD_OUTPUT_HANDLE, poprzednie_[0]);
        ::SetStdHandle(STD_ERROR_HANDLE, poprzednie_[1]);
        ::CloseHandle(konsola_);
    }
    // The windows that may follow must not close with the console's Ctrl+C.
    if (polaczona_) ::FreeConsole();
}

void* UchwytStrumienia(std::FILE* strumien) {
    if (const HANDLE uchwyt = UchwytBiblioteki(strumien)) return uchwyt;
    const HANDLE standardowy = ::GetStdHandle(NumerStrumienia(strumien));
    return standardowy == INVALID_HANDLE_VALUE ? nullptr : standardowy;
}

#else

KonsolaRodzica::KonsolaRodzica() = default;
KonsolaRodzica::~KonsolaRodzica() = default;

#endif

}  // namespace kwizor
