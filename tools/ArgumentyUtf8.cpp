/*
 * On Windows, ArgumentyUtf8 rebuilds the arguments from the wide command line and turns each one
 * into UTF-8, and SciezkaArgumentu widens UTF-8 back for a path. Elsewhere both pass the bytes
 * through unchanged.
 */
#include "ArgumentyUtf8.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace kwizor {

#ifdef _WIN32

namespace {

std::string Utf8(std::wstring_view w) {
    if (w.empty()) return {};
    // Two calls: the first, with no buffer, returns the byte count, and the second fills a string
    // of exactly that size.
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::wstring Szerokie(std::string_view s) {
    if (s.empty()) return {};
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
    return w;
}

}  // namespace

std::vector<std::string> ArgumentyUtf8(int argc, char** argv) {
    int n = 0;
    wchar_t** w = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    // If the wide command line cannot be split, the narrow argv is used instead.
    if (w == nullptr) return {argv, argv + argc};
    std::vector<std::string> args;
    args.reserve(static_cast<std::size_t>(n));
    // Counts come from the wide command line; argc is not used on this path.
    for (int i = 0; i < n; ++i) args.push_back(Utf8(w[i]));
    ::LocalFree(w);
    return args;
}

std::filesystem::path SciezkaArgumentu(std::string_view utf8) { return std::filesystem::path(Szerokie(utf8)); }

#else

std::vector<std::string> ArgumentyUtf8(int argc, char** argv) { return {argv, argv + argc}; }

std::filesystem::path SciezkaArgumentu(std::string_view utf8) { return std::filesystem::path(utf8); }

#endif

}  // namespace kwizor
