/*
 * Exercises the quiz view's state. Rozpocznij loads a table's first question and enables the four
 * buttons. Odp_Click scores the clicked button against the current question and moves on. Pokaż
 * shows one question by index. Tests build tables with Zestaw, whose slot 0 stays empty so
 * questions count from 1, then compare the view's label strings and button flags. Score and
 * question number exist only as text in the view, so each click reads them back from the labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidokTestu.h"

using kwizor::Odp_Click;
using kwizor::Pytania;
using kwizor::Rozpocznij;
using kwizor::WidokTestu;

namespace {

// Builds a table of n+1 entries in which entry i holds "Pytanie i", answers "Ai" to "Di" and right
// answer poprawne[i-1]. The tests show that this value is the clicked button plus one, so 1
// matches button 0.
Pytania Zestaw(const std::vector<int>& poprawne) {
    // The texts live here only until the table has copied them.
    std::vector<std::string> teksty;
    for (std::size_t i = 1; i <= poprawne.size(); ++i)
        for (const char* przedrostek : {"Pytanie ", "A", "B", "C", "D"})
            teksty.push_back(przedrostek + std::to_string(i));
    std::vector<kwizor::Pytanie> p(poprawne.size() + 1);
    for (std::size_t i = 1; i < p.size(); ++i) {
        // Each question takes five consecutive texts, so question 2 starts at teksty[5] with
        // "Pytanie 2".
        const std::string* t = &teksty[5 * (i - 1)];
        p[i] = {t[0], t[1], t[2], t[3], t[4], static_cast<std::uint8_t>(poprawne[i - 1])};
    }
    return Pytania(p);
}

// Slot 0 is unused, so Zestaw({1, 2}) has size 3 and holds two questions.
std::int16_t Ilosc(const Pytania& p) { return static_cast<std::int16_t>(p.size() - 1); }

// Expected button flags while answering and after the last question has been answered.
constexpr std::array<bool, 4> Wlaczone{true, true, true, true};
constexpr std::array<bool, 4> Wylaczone{false, false, false, false};

TEST(Widok, StanPrzedPierwszymZestawem) {
    // A fresh view shows question 1 and zero points, with every button off until a table is
    // started.
    const WidokTestu w;
    EXPECT_EQ(w.NumerPytania, "1");
    EXPECT_EQ(w.Punkty, "0");
    EXPECT_EQ(w.Pytanko, "");
    EXPECT_EQ(w.Wlaczona, Wylaczone);
}

TEST(Widok, RozpocznijPokazujePierwszePytanie) {
    const Pytania p = Zestaw({1, 2});
    WidokTestu w;
    Rozpocznij(w, p);
    EXPECT_EQ(w.Wlaczona, Wlaczone);
    EXPECT_EQ(w.NumerPytania, "1");
    EXPECT_EQ(w.Punkty, "0");
    EXPECT_EQ(w.Pytanko, "Pytanie 1");
    EXPECT_EQ(w.Odp, (std::array<std::string, 4>{"A1", "B1", "C1", "D1"}));
}

struct PrzypadekGry {
    const char* nazwa;
    std::vector<int> poprawne;  // right answer of each question
    std::vector<int> klikniecia;
    const char* punkty;
    const char* numer;
    bool koniec;
    const char* pytanko;
};

class Gra : public ::testing::TestWithParam<PrzypadekGry> {};

TEST_P(Gra, PunktyNumerIPrzyciski) {
    const auto& g = GetParam();
    const Pytania p = Zestaw(g.poprawne);
    WidokTestu w;
    Rozpocznij(w, p);
    // Each click gets the question count so the view can tell when the last question has been
    // answered.
    for (const int k : g.klikniecia) Odp_Click(w, p, Ilosc(p), static_cast<std::int16_t>(k));
    EXPECT_EQ(w.Punkty, g.punkty);
    EXPECT_EQ(w.NumerPytania, g.numer);
    EXPECT_EQ(w.Wlaczona, g.koniec ? Wylaczone : Wlaczone);
    EXPECT_EQ(w.Pytanko, g.pytanko);
}

// Right answers 0, 5 and 255 match no button, and clicks outside 0..3 change nothing. After the
// last answer the number stays at the count and the buttons go off. Each case is named by its
// nazwa field.
INSTANTIATE_TEST_SUITE_P(
    Odpowiedzi, Gra,
    ::testing::Values(
        PrzypadekGry{"jedno_pytanie_dobrze", {1}, {0}, "1", "1", true, "Pytanie 1"},
        PrzypadekGry{"jedno_pytanie_zle", {1}, {3}, "0", "1", true, "Pytanie 1"},
        PrzypadekGry{"trzy_pytania_numer_nie_przekracza", {1, 1, 1}, {1, 1, 1}, "0", "3", true, "Pytanie 3"},
        PrzypadekGry{"w_polowie", {1, 2, 3}, {0}, "1", "2", false, "Pytanie 2"},
        PrzypadekGry{"tylko_przycisk_2_dla_3", {3, 3, 3, 3}, {0, 1, 2, 3}, "1", "4", true, "Pytanie 4"},
        PrzypadekGry{"zero_i_piec_bez_punktu", {0, 5, 255}, {0, 3, 2}, "0", "3", true, "Pytanie 3"},
        PrzypadekGry{"wszystkie_dobrze", {4, 3, 2, 1}, {3, 2, 1, 0}, "4", "4", true, "Pytanie 4"},
        PrzypadekGry{"klikniecia_po_koncu_nic_nie_zmieniaja", {2, 2}, {1, 1, 1, 0, 1}, "2", "2", true, "Pytanie 2"},
        PrzypadekGry{"zly_indeks_pominiety", {1, 1}, {7, -1, 0}, "1", "2", false, "Pytanie 2"}),
    [](const auto& info) { return std::string(info.param.nazwa); });

TEST(Widok, KolejnePytaniaPokazywaneZOdpowiedziami) {
    const Pytania p = Zestaw({1, 1, 1});
    WidokTestu w;
    Rozpocznij(w, p);
    Odp_Click(w, p, Ilosc(p), 2);
    EXPECT_EQ(w.Pytanko, "Pytanie 2");
    EXPECT_EQ(w.Odp, (std::array<std::string, 4>{"A2", "B2", "C2", "D2"}));
}

TEST(Widok, PonowneRozpoczecieWPolowieZaczynaOdNowa) {
    const Pytania p = Zestaw({1, 1, 1});
    WidokTestu w;
    Rozpocznij(w, p);
    Odp_Click(w, p, Ilosc(p), 0);
    Odp_Click(w, p, Ilosc(p), 0);
    ASSERT_EQ(w.Punkty, "2");

    const Pytania nowy = Zestaw({2});
    // Starting a new table resets score, number and buttons even when the game is only half
    // played.
    Rozpocznij(w, nowy);
    EXPECT_EQ(w.Punkty, "0");
    EXPECT_EQ(w.NumerPytania, "1");
    EXPECT_EQ(w.Wlaczona, Wlaczone);
    EXPECT_EQ(w.Pytanko, "Pytanie 1");
    EXPECT_EQ(w.Odp[1], "B1");
}

TEST(Widok, PonowneRozpoczeciePoKoncu) {
    const Pytania p = Zestaw({1});
    WidokTestu w;
    Rozpocznij(w, p);
    Odp_Click(w, p, Ilosc(p), 0);
    ASSERT_EQ(w.Wlaczona, Wylaczone);
    Rozpocznij(w, p);
    EXPECT_EQ(w.Wlaczona, Wlaczone);
    EXPECT_EQ(w.Punkty, "0");
}

TEST(Widok, NumerIPunktyZywaTylkoWTekstach) {
    // Whatever the labels show is what the next step counts from.
    const Pytania p = Zestaw({1, 1, 1, 1});
    WidokTestu w;
    Rozpocznij(w, p);
    w.NumerPytania = "3";
    w.Punkty = "10";
    // The labels claim question 3, whose right answer is 1, so button 0 scores. Points go from 10
    // to 11 and the number from 3 to 4.
    Odp_Click(w, p, Ilosc(p), 0);
    EXPECT_EQ(w.Punkty, "11");
    EXPECT_EQ(w.NumerPytania, "4");
    EXPECT_EQ(w.Pytanko, "Pytanie 4");
}

TEST(Widok, PokazPozaTabelaNicNieZmienia) {
    const Pytania p = Zestaw({1});
    WidokTestu w;
    Rozpocznij(w, p);
    const WidokTestu przed = w;
    // Index 0 is the empty slot and 2 is past the only question, so neither call touches the view,
    // and an empty table changes nothing either.
    kwizor::Pokaż(w, p, 0);
    kwizor::Pokaż(w, p, 2);
    kwizor::Pokaż(w, Pytania{}, 1);
    EXPECT_EQ(w, przed);
}

}  // namespace
