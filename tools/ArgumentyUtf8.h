#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kwizor {

// The command line as UTF-8 and paths made from it. On Windows the arguments
// are taken from the wide command line, since the narrow argv has already
// lost every letter outside the ANSI code page; elsewhere argv is used as is.
std::vector<std::string> ArgumentyUtf8(int argc, char** argv);

// The file named by a UTF-8 argument. On Windows the name is widened as
// UTF-8, never through the ANSI code page.
std::filesystem::path SciezkaArgumentu(std::string_view utf8);

}  // namespace kwizor
