#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The command line as UTF-8 and paths made from it. On Windows the arguments
// are taken from the wide command line, since the narrow argv has already
// lost every letter outside the ANSI code page; elsewhere argv is used as is.
std::vector<std::string> ArgumentyWiersza(int argc, char** argv);

// The file named by a UTF-8 argument. On Windows the name is widened as
// UTF-8, never through the ANSI code page.
std::filesystem::path SciezkaArgumentu(std::string_view utf8);

// While it lives, a Windows console shows the program's UTF-8 output as
// such; the console gets its own code page back afterwards. Does nothing
// elsewhere, and nothing to output sent to a file or a pipe.
class KonsolaWUtf8 {
public:
    KonsolaWUtf8();
    ~KonsolaWUtf8();
    KonsolaWUtf8(const KonsolaWUtf8&) = delete;
    KonsolaWUtf8& operator=(const KonsolaWUtf8&) = delete;

private:
    [[maybe_unused]] unsigned poprzednia_ = 0;
};
