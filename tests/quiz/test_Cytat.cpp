// A text quoted in a message: „…”, and a long one cut between characters.

#include <gtest/gtest.h>

#include <string>

#include "Cytat.h"

namespace {

TEST(Cytat, CytujeITniePoZnakach) {
    const std::string a40(40, 'a');
    std::string z40;  // 40 characters of two bytes each
    for (int i = 0; i < 40; ++i) z40 += "ż";
    const struct {
        std::string tekst;
        std::size_t maks;
        std::string cytat;
    } przypadki[] = {
        {"", std::string::npos, "„”"},
        {"słowo", std::string::npos, "„słowo”"},
        {a40 + "bbb", std::string::npos, "„" + a40 + "bbb”"},
        {a40, 40, "„" + a40 + "”"},
        {a40 + "b", 40, "„" + a40 + "…”"},
        // Counted in characters, not bytes: 80 bytes of Polish letters fit.
        {z40, 40, "„" + z40 + "”"},
        {z40 + "ó", 40, "„" + z40 + "…”"},
        // Never cut inside a character: "ą" is two bytes, "€" three.
        {"ąbc", 1, "„ą…”"},
        {"a€", 1, "„a…”"},
        {"€€", 1, "„€…”"},
        {"abc", 0, "„…”"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(kwizor::Cytat(p.tekst, p.maks), p.cytat) << p.tekst;
}

}  // namespace
