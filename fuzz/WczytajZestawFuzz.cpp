// libFuzzer entry: every input is a set file's bytes.

#include <cstddef>
#include <cstdint>

#include "SprawdzZestaw.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    SprawdzZestaw(dane, rozmiar);
    return 0;
}
