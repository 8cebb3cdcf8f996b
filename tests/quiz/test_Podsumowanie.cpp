// The summary names the questions no button can answer right: the first ten,
// then only how many more, however many there are.

#include <gtest/gtest.h>

#include <string>

#include "Podsumowanie.h"
#include "WczytajZestaw.h"

namespace {

// A set of `ilosc` questions; those for which `bezPunktu` holds have the
// right answer's number 7.
template <class F>
std::string Zestaw(int ilosc, F bezPunktu) {
    std::string s;
    for (int i = 1; i <= ilosc; ++i)
        s += "\"P" + std::to_string(i) + "\",\"a\",\"b\",\"c\",\"d\"," + (bezPunktu(i) ? "7" : "2") + "\r\n";
    return s;
}

std::string Wymienione(int od, int co, int ile) {
    std::string s;
    for (int i = 0; i < ile; ++i) s += (i ? ", nr " : "nr ") + std::to_string(od + i * co) + " (numer 7)";
    return s;
}

TEST(Podsumowanie, PierwszeDziesiecIIleInnych) {
    const std::string dziesiec = Wymienione(1, 1, 10);
    const struct {
        const char* nazwa;
        std::string dane;
        std::string pytania;  // after the colon, without the full stop
    } przypadki[] = {
        {"trzy", Zestaw(3, [](int) { return true; }), Wymienione(1, 1, 3)},
        {"dwanascie", Zestaw(12, [](int) { return true; }), Wymienione(1, 1, 12)},
        {"trzynascie", Zestaw(13, [](int) { return true; }), dziesiec + " i 3 inne"},
        {"pietnascie", Zestaw(15, [](int) { return true; }), dziesiec + " i 5 innych"},
        {"dwadziescia_dwa_inne", Zestaw(32, [](int) { return true; }), dziesiec + " i 22 inne"},
        {"co_drugie", Zestaw(40, [](int i) { return i % 2 == 1; }), Wymienione(1, 2, 10) + " i 10 innych"},
        {"wszystkie", Zestaw(32767, [](int) { return true; }), dziesiec + " i 32\u00A0757 innych"},
    };
    for (const auto& p : przypadki) {
        const kwizor::WynikWczytania w = kwizor::WczytajZestawZDanych(p.dane);
        ASSERT_TRUE(w.udane()) << p.nazwa;
        const kwizor::ZdaniaPodsumowania z = kwizor::Zdania("z.tst", w);
        ASSERT_EQ(z.dalsze.size(), 1u) << p.nazwa;
        EXPECT_EQ(z.dalsze[0], "Pytania bez poprawnej odpowiedzi (żaden przycisk nie da punktu): " + p.pytania + ".")
            << p.nazwa;
        // kwizor-check's summary is as short.
        EXPECT_LT(kwizor::Podsumowanie("z.tst", w).size(), 400u) << p.nazwa;
    }
}

}  // namespace
