// libFuzzer entry: every input is a set file's bytes.

#include <cstddef>
#include <cstdint>

#include "SprawdzNiezmienniki.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
    SprawdzNiezmienniki(dane, rozmiar);
    return 0;
}
