/*
 * Decides once whether the AVX2 loops may run: never without KWIZOR_AVX2, not when KWIZOR_WEKTORY
 * is "sse2", otherwise when the processor reports AVX2, BMI and BMI2.
 */
#include "Wektory.h"

#include <cstdlib>
#include <cstring>

namespace kwizor {
namespace {

bool SprawdzAvx2() {
#if defined(KWIZOR_AVX2)
    if (const char* w = std::getenv("KWIZOR_WEKTORY"); w != nullptr && std::strcmp(w, "sse2") == 0) return false;
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

}  // namespace

bool MoznaAvx2() {
    // A function-local static, so the check runs on the first call only and later calls return the
    // remembered answer.
    static const bool mozna = SprawdzAvx2();
    return mozna;
}

}  // namespace kwizor
