#pragma once

// SSE2, which every x86-64 processor has: built in wherever the compiler
// offers it (KWIZOR_SSE2), for the item reader's searches and the loader's
// loops alike. Elsewhere they take their plain forms.

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KWIZOR_SSE2 1
#endif
