#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <string_view>

namespace kwizor {

// One question of a set, as it stands in the file: the question, four answers
// and the number of the right answer. Only 1..4 can ever match a button; 0 and
// 5..255 load but leave the question without a right answer. The texts are
// UTF-8 views into the table the question comes from, valid while that table
// (or a copy of it) lives.
struct Pytanie {
    std::string_view Tresc;
    std::string_view Odp1;
    std::string_view Odp2;
    std::string_view Odp3;
    std::string_view Odp4;
    std::uint8_t Poprawna = 0;

    friend bool operator==(const Pytanie&, const Pytanie&) = default;
};

// A text of a table too long for its length to fit the byte a text has for
// it: the length is kept here, by the text's number (5 * slot + field).
struct DlugiTekst {
    std::uint32_t numer = 0;
    std::uint32_t dlugosc = 0;
};

// The question table: slot 0 exists but is never filled, the file's questions
// occupy slots 1..IloscPytan in file order. The texts lie in one block of
// memory that the table owns (for a UTF-8 file, the file's own bytes); a slot
// is five offsets into it, and a word of 64 bits with the five texts' lengths
// and the number of the right answer. Copies share the block (it never
// changes once loaded), and moving a table never moves the texts, so views
// taken from it stay valid as long as any copy lives.
class Pytania {
public:
    // A text whose length is this or more has its length in the list of
    // long texts.
    static constexpr std::uint8_t Dlugi = 255;

    // The word of a slot: the five lengths in its lowest bytes, then the
    // number of the right answer.
    static constexpr int BitPoprawnej = 40;
    static std::uint64_t Slot(const std::uint8_t (&dlugosci)[5], std::uint8_t poprawna) {
        std::uint64_t slot = std::uint64_t{poprawna} << BitPoprawnej;
        for (int k = 0; k < 5; ++k) slot |= std::uint64_t{dlugosci[k]} << (8 * k);
        return slot;
    }

    // What a table is made of: text k (0..4) of slot i is the bytes from
    // offset poczatki[5i+k] of `teksty`, as many as length k of sloty[i]
    // says, or, when that is Dlugi, as `dlugie` (sorted by number) gives for
    // text number 5i+k.
    struct Uklad {
        const char* teksty = nullptr;
        const std::uint32_t* poczatki = nullptr;
        const std::uint64_t* sloty = nullptr;
        std::span<const DlugiTekst> dlugie;
        std::size_t rozmiar = 0;
    };

    Pytania() = default;

    // A table of its own copies of the given questions, slot 0 included.
    explicit Pytania(std::span<const Pytanie> pytania);

    // A table over memory that `wlasciciel` keeps alive.
    Pytania(std::shared_ptr<const void> wlasciciel, const Uklad& uklad)
        : wlasciciel_(std::move(wlasciciel)), u_(uklad) {}

    Pytania(const Pytania&) = default;
    Pytania& operator=(const Pytania&) = default;
    Pytania(Pytania&& p) noexcept { *this = std::move(p); }
    Pytania& operator=(Pytania&& p) noexcept {
        if (this != &p) {
            wlasciciel_ = std::move(p.wlasciciel_);
            u_ = std::exchange(p.u_, {});
        }
        return *this;
    }

    std::size_t size() const { return u_.rozmiar; }
    bool empty() const { return u_.rozmiar == 0; }

    // Slot i, for i below size().
    Pytanie operator[](std::size_t i) const {
        const std::uint64_t slot = u_.sloty[i];
        const std::size_t k = 5 * i;
        return {tekst(k, slot), tekst(k + 1, slot >> 8), tekst(k + 2, slot >> 16), tekst(k + 3, slot >> 24),
                tekst(k + 4, slot >> 32), static_cast<std::uint8_t>(slot >> BitPoprawnej)};
    }

    friend bool operator==(const Pytania& a, const Pytania& b);

private:
    std::string_view tekst(std::size_t k, std::uint64_t dlugosc) const {
        const auto d = static_cast<std::uint8_t>(dlugosc);
        return {u_.teksty + u_.poczatki[k], d < Dlugi ? d : this->dlugosc(k)};
    }
    std::size_t dlugosc(std::size_t k) const;

    std::shared_ptr<const void> wlasciciel_;
    Uklad u_;
};

// The count is a signed 16-bit number, so a set holds at most 32,767 questions.
inline constexpr std::int16_t MaksIloscPytan = INT16_MAX;

}  // namespace kwizor
