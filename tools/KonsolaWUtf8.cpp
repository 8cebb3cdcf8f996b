/*
 * Switches a Windows console's output code page to UTF-8 for this object's lifetime and restores
 * the saved one afterwards.
 */
#include "KonsolaWUtf8.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kwizor {

#ifdef _WIN32

KonsolaWUtf8::KonsolaWUtf8() : poprzednia_(::GetConsoleOutputCP()) {
    if (poprzednia_ != 0) ::SetConsoleOutputCP(CP_UTF8);
}

KonsolaWUtf8::~KonsolaWUtf8() {
    if (poprzednia_ != 0) ::SetConsoleOutputCP(poprzednia_);
}

#else

KonsolaWUtf8::KonsolaWUtf8() = default;
KonsolaWUtf8::~KonsolaWUtf8() = default;

#endif

}  // namespace kwizor
