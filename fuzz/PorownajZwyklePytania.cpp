/*
 * Copies the input behind a zero-filled gap, runs the quick question reader over it while it
 * writes its texts into that same buffer, then reads an untouched copy with CzytnikPozycji. Each
 * question the quick reader took is compared item by item with the general reading: the five texts
 * through their boundary offsets, the answer number, and the line structure.
 */
#include "PorownajZwyklePytania.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "CzytnikPozycji.h"
#include "SuroweDane.h"
#include "ZwyklePytania.h"

using namespace kwizor;

std::string PorownajZwyklePytania(std::string_view tekst, bool unicode, std::size_t& przeczytane) {
    // The texts are written from the start of the buffer, the reading starts
    // further on, and after the bytes come the zeros the loader puts there.
    // The buffer is exactly that long, so that reading past the zeros shows
    // under AddressSanitizer.
    constexpr std::size_t Przed = ZapasZwyklychPytan;
    const std::size_t n = Przed + tekst.size();
    const auto bufor = std::make_unique<char[]>(n + DopelnienieBloku);
    if (!tekst.empty()) std::memcpy(bufor.get() + Przed, tekst.data(), tekst.size());
    // Taken before the reading, since the quick reader overwrites the buffer's front with its
    // texts.
    const std::string oryginal(bufor.get(), n + DopelnienieBloku);

    // Sizes the output space from the text length; for example, 12 bytes give 3 questions, 16
    // boundaries and 3 answer bytes.
    const std::size_t ile = tekst.size() / 6 + 1;
    // Five texts per question, each ending where the next starts, plus one last end written after
    // the reading.
    std::vector<std::uint32_t> granice(5 * ile + 1);
    std::vector<std::uint8_t> poprawne(ile);
    ZapisPytan zapis{bufor.get(), bufor.get(), granice.data(), poprawne.data()};
    std::size_t poz = Przed;
    przeczytane = CzytajZwyklePytania(bufor.get(), n, poz, ile, zapis);
    if (przeczytane > ile) return "więcej pytań niż wolno";
    // Every question read must move the boundary cursor by exactly five and the answer cursor by
    // one.
    if (zapis.granice != granice.data() + 5 * przeczytane || zapis.poprawne != poprawne.data() + przeczytane)
        return "miejsca na pytania nie zgadzają się z liczbą pytań";
    // The last text ends where the write cursor stopped, measured from the buffer's base.
    granice[5 * przeczytane] = static_cast<std::uint32_t>(zapis.cel - zapis.baza);

    // Only the first n bytes of the untouched copy are read, starting at the same offset.
    CzytnikPozycji czytnik(std::string_view(oryginal.data(), n), Przed, unicode);
    for (std::size_t q = 0; q < przeczytane; ++q) {
        const std::string numer = "pytanie " + std::to_string(q + 1) + ": ";
        if (czytnik.naKoncu()) return numer + "ogólny czytnik jest już na końcu";
        std::string_view t[6];
        int konce = 0;
        for (int k = 0; k < 6; ++k) {
            if (!czytnik.czytaj(t[k])) return numer + "ogólny czytnik nie czyta pozycji " + std::to_string(k + 1);
            if (czytnik.poKoncuWiersza()) ++konce;
        }
        // Exactly one of the six items may end a line, and it must be the sixth.
        if (konce != 1 || !czytnik.poKoncuWiersza()) return numer + "nie zajmuje jednego wiersza";
        for (int k = 0; k < 5; ++k) {
            const std::uint32_t od = granice[5 * q + static_cast<std::size_t>(k)];
            const std::uint32_t doo = granice[5 * q + static_cast<std::size_t>(k) + 1];
            // Checking doo < od first keeps a backwards pair from wrapping the length.
            if (doo < od || std::string_view(bufor.get() + od, doo - od) != t[k])
                return numer + "inny tekst " + std::to_string(k + 1) + " niż \"" + std::string(t[k]) + "\"";
        }
        // The sixth item is the answer number and must fit and equal the stored byte.
        const OdczytanaLiczba liczba = CzytajLiczbe(t[5]);
        if (liczba.pozaZakresem || liczba.wartosc != poprawne[q]) return numer + "inny numer odpowiedzi";
    }
    // Both readers must stop at the same offset.
    if (czytnik.pozycja() != poz) return "koniec przeczytanych pytań w innym miejscu";
    return {};
}
