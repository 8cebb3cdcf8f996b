#pragma once

// Which vector instructions the loader's inner loops may use beyond SSE2
// (Sse2.h), which every x86-64 processor has: AVX2 takes twice the bytes at a
// step but only some processors have it, so the loops written for it are
// compiled for it alone (KWIZOR_CEL_AVX2) and chosen when the program runs.
// The choice pays a load about a third of its time (kwizor-bench-wczytaj and
// callgrind; the figures are in bench/README.md).

#include "Sse2.h"

#if defined(KWIZOR_SSE2) && (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define KWIZOR_AVX2 1
#define KWIZOR_CEL_AVX2 __attribute__((target("avx2,bmi,bmi2")))
#endif

namespace kwizor {

// True when the AVX2 loops may run: the processor and the system (which
// must save the wide registers) both allow it. KWIZOR_WEKTORY=sse2 in the
// environment keeps to SSE2, so that both kinds of loop can be tested and
// compared on one machine. Asked once, then remembered.
bool MoznaAvx2();

}  // namespace kwizor
