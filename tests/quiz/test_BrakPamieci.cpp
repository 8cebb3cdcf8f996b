// Running out of memory during a load: the program's own allocations fail
// here on request, as they do on a machine without memory left, and the load
// must come back as a failure that says so, not end the program.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "Komunikaty.h"
#include "WczytajZestaw.h"

namespace {

// Allocations of at least this many bytes fail while it is not 0.
std::size_t odmowaOd = 0;

}  // namespace

void* operator new(std::size_t rozmiar) {
    if (odmowaOd != 0 && rozmiar >= odmowaOd) throw std::bad_alloc();
    if (void* p = std::malloc(rozmiar == 0 ? 1 : rozmiar)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t rozmiar) { return operator new(rozmiar); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

std::string DuzyZestaw() {
    std::string s;
    for (int i = 1; i <= 20000; ++i) s += "\"Pytanie " + std::to_string(i) + "\",a,b,c,d,1\r\n";
    return s;
}

TEST(BrakPamieci, WczytanieKonczySieBledemZKomunikatem) {
    const std::string dane = DuzyZestaw();
    odmowaOd = 64 * 1024;
    const kwizor::WynikWczytania w = kwizor::WczytajZestawZDanych(dane);
    odmowaOd = 0;
    ASSERT_TRUE(w.blad.has_value());
    EXPECT_EQ(w.blad->rodzaj, kwizor::RodzajBledu::BrakPamieci);
    EXPECT_TRUE(w.pytania.empty());
    EXPECT_EQ(kwizor::OpisBledu(*w.blad, "zestaw.tst"),
              "Nie można wczytać pliku „zestaw.tst”: za mało pamięci, żeby wczytać ten zestaw.");
}

TEST(BrakPamieci, PoPowrocieSamPamieciTenSamZestawSieWczytuje) {
    const std::string dane = DuzyZestaw();
    odmowaOd = 64 * 1024;
    (void)kwizor::WczytajZestawZDanych(dane);
    odmowaOd = 0;
    const kwizor::WynikWczytania w = kwizor::WczytajZestawZDanych(dane);
    ASSERT_TRUE(w.udane());
    EXPECT_EQ(w.IloscPytan, 20000);
}

}  // namespace
