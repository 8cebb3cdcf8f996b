#pragma once

#include <cstddef>
#include <cstdint>

namespace kwizor {

// Where the loader writes the texts and slots of the questions it reads: the
// texts one after another from `baza`, the next at `cel`; per slot five
// offsets from `baza` (`granice`) and the number of the right answer.
struct ZapisPytan {
    char* baza = nullptr;
    char* cel = nullptr;
    std::uint32_t* granice = nullptr;
    std::uint8_t* poprawne = nullptr;
};

// How far the writing must stay behind the reading for CzytajZwyklePytania:
// it copies texts in steps of this many bytes, so it writes up to that far
// past a text's end.
inline constexpr std::size_t ZapasZwyklychPytan = 32;

// Nearly every question in a set has one shape: one line, the question and
// four answers each either in quotes with a comma right after the closing
// quote, or without quotes, starting with a visible character and ending
// with no space or tab right before its comma; then the right answer's
// number as one digit, and a line break. Such questions are read here in
// one go, without the general reader's care for everything else a line may
// hold, and with exactly its results.
//
// Reads questions from offset `poz` of the `n` bytes at `d`, valid UTF-8
// followed by DopelnienieBloku zero bytes, and writes up to `ile` of them as
// they are, texts copied to `zapis`, whose `cel` lies at least
// ZapasZwyklychPytan bytes before `d + poz`. Stops before the first question
// of another shape (or the end), leaves `poz` at its start and `zapis` past
// what was written, and returns how many questions it read; each took one
// line.
std::size_t CzytajZwyklePytania(const char* d, std::size_t n, std::size_t& poz, std::size_t ile, ZapisPytan& zapis);

}  // namespace kwizor
