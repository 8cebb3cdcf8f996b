#include "ZwyklePytania.h"

#include <bit>
#include <cstring>

#include "OperacjeWektorow.h"
#include "Wektory.h"

namespace kwizor {
namespace {

#if defined(KWIZOR_SSE2)
namespace sse2 {

using namespace wektory_sse2;
#define KWIZOR_CEL

inline unsigned MaskaZnaku(const char* p, char znak) {
    const Wektor x = Wczytaj(p);
    return Maska(Lub(Rowne(x, Bajt(znak)), Lub(Rowne(x, Bajt('\r')), Rowne(x, Bajt('\n')))));
}
inline unsigned MaskaCudzyslowu(const char* p) { return MaskaZnaku(p, '"'); }
inline unsigned MaskaPrzecinka(const char* p) { return MaskaZnaku(p, ','); }

#include "ZwyklePytaniaPetla.inc"
#undef KWIZOR_CEL

}  // namespace sse2
#endif

#if defined(KWIZOR_AVX2)
namespace avx2 {

using namespace wektory_avx2;
#define KWIZOR_CEL KWIZOR_CEL_AVX2

// One table lookup finds all three bytes: each lane's low four bits pick an
// entry, and the byte matches when it equals that entry. The entries not
// looked for hold bytes that no byte with those low bits can equal (a byte
// from 80 up looks up zero, and entry 0 is not zero).
KWIZOR_CEL inline unsigned MaskaZnaku(const char* p, char znak) {
    const auto z = static_cast<char>(0xFF);
    const char cudzyslow = znak == '"' ? '"' : z, przecinek = znak == ',' ? ',' : z;
    const Wektor tablica = _mm256_setr_epi8(z, z, cudzyslow, z, z, z, z, z, z, z, '\n', z, przecinek, '\r', z, z,  //
                                            z, z, cudzyslow, z, z, z, z, z, z, z, '\n', z, przecinek, '\r', z, z);
    const Wektor x = Wczytaj(p);
    return Maska(Rowne(ZTablicy(tablica, x), x));
}
KWIZOR_CEL inline unsigned MaskaCudzyslowu(const char* p) { return MaskaZnaku(p, '"'); }
KWIZOR_CEL inline unsigned MaskaPrzecinka(const char* p) { return MaskaZnaku(p, ','); }

#include "ZwyklePytaniaPetla.inc"
#undef KWIZOR_CEL

}  // namespace avx2
#endif

}  // namespace

std::size_t CzytajZwyklePytania(const char* d, std::size_t n, std::size_t& poz, std::size_t ile, ZapisPytan& zapis) {
#if defined(KWIZOR_AVX2)
    if (MoznaAvx2()) return avx2::Petla(d, n, poz, ile, zapis);
#endif
#if defined(KWIZOR_SSE2)
    return sse2::Petla(d, n, poz, ile, zapis);
#else
    // Without vectors every question goes through the general reader.
    (void)d, (void)n, (void)poz, (void)ile, (void)zapis;
    return 0;
#endif
}

}  // namespace kwizor
