#pragma once

#include <cstdio>

namespace kwizor {

// On Windows a program with windows has no console of its own, so what it
// prints goes nowhere, even when cmd.exe or PowerShell started it. While an
// object of this class lives, standard output and error that lead nowhere
// go to the console of the process that started the program, if it has
// one; output sent to a file or a pipe stays where it is. Does nothing on
// other systems, where the terminal is always there.
class KonsolaRodzica {
public:
    KonsolaRodzica();
    ~KonsolaRodzica();
    KonsolaRodzica(const KonsolaRodzica&) = delete;
    KonsolaRodzica& operator=(const KonsolaRodzica&) = delete;

private:
    [[maybe_unused]] void* konsola_ = nullptr;   // the console's output, opened here
    [[maybe_unused]] void* poprzednie_[2] = {};  // the standard output's and error's handles before
    [[maybe_unused]] bool polaczona_ = false;    // joined here, and so left at the end
};

#ifdef _WIN32
// The system's handle that a stream writes to: the C library's own, or the
// console a KonsolaRodzica found when the library has none, as in a
// program with windows. nullptr when the text would go nowhere.
void* UchwytStrumienia(std::FILE* strumien);
#endif

}  // namespace kwizor
