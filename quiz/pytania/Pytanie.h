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

// The question table: slot 0 exists but is never filled, the file's questions
// occupy slots 1..IloscPytan in file order. All texts of a table lie one after
// another in one block of memory that the table owns; a slot is five offsets
// into it and a number. Copies share the block (it never changes once
// loaded), and moving a table never moves the texts, so views taken from it
// stay valid as long as any copy lives.
class Pytania {
public:
    Pytania() = default;

    // A table of its own copies of the given questions, slot 0 included.
    explicit Pytania(std::span<const Pytanie> pytania);

    // A table over texts that `wlasciciel` keeps alive: text k (0..4) of slot
    // i runs from offset granice[5i+k] to granice[5i+k+1] of `teksty`, so
    // `granice` holds 5 * rozmiar + 1 offsets and `poprawne` rozmiar numbers.
    Pytania(std::shared_ptr<const void> wlasciciel, const char* teksty, const std::uint32_t* granice,
            const std::uint8_t* poprawne, std::size_t rozmiar)
        : wlasciciel_(std::move(wlasciciel)), teksty_(teksty), granice_(granice), poprawne_(poprawne),
          rozmiar_(rozmiar) {}

    Pytania(const Pytania&) = default;
    Pytania& operator=(const Pytania&) = default;
    Pytania(Pytania&& p) noexcept { *this = std::move(p); }
    Pytania& operator=(Pytania&& p) noexcept {
        if (this != &p) {
            wlasciciel_ = std::move(p.wlasciciel_);
            teksty_ = std::exchange(p.teksty_, nullptr);
            granice_ = std::exchange(p.granice_, nullptr);
            poprawne_ = std::exchange(p.poprawne_, nullptr);
            rozmiar_ = std::exchange(p.rozmiar_, 0);
        }
        return *this;
    }

    std::size_t size() const { return rozmiar_; }
    bool empty() const { return rozmiar_ == 0; }

    // Slot i, for i below size().
    Pytanie operator[](std::size_t i) const {
        const std::uint32_t* g = granice_ + 5 * i;
        return {tekst(g[0], g[1]), tekst(g[1], g[2]), tekst(g[2], g[3]),
                tekst(g[3], g[4]), tekst(g[4], g[5]), poprawne_[i]};
    }

    friend bool operator==(const Pytania& a, const Pytania& b);

private:
    std::string_view tekst(std::uint32_t od, std::uint32_t doo) const { return {teksty_ + od, doo - od}; }

    std::shared_ptr<const void> wlasciciel_;
    const char* teksty_ = nullptr;
    const std::uint32_t* granice_ = nullptr;
    const std::uint8_t* poprawne_ = nullptr;
    std::size_t rozmiar_ = 0;
};

// The count is a signed 16-bit number, so a set holds at most 32,767 questions.
inline constexpr std::int16_t MaksIloscPytan = INT16_MAX;

}  // namespace kwizor
