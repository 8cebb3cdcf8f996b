#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "BladWczytania.h"
#include "Kodowanie.h"
#include "Pytanie.h"

namespace kwizor {

// The outcome of a load: either the new table and count, or a failure that
// says what went wrong and where. Nothing here touches the caller's table.
struct WynikWczytania {
    Kodowanie kodowanie = Kodowanie::Windows1250;
    Pytania pytania;                      // slots 0..IloscPytan; empty on failure
    std::int16_t IloscPytan = 0;
    std::optional<Pominiecie> pominieto;  // counting stopped while text remained
    std::optional<BladWczytania> blad;

    bool udane() const { return !blad.has_value(); }
};

// Loads a set from the bytes of a file: the complete, readable questions at
// the start of the file go into slots 1..IloscPytan, in one pass that stops
// at the first question it cannot store (the file ends inside it, its number
// does not fit 16 bits, or the set already holds 32,767). The table gets a
// copy of what it needs of `dane`.
WynikWczytania WczytajZestawZDanych(std::string_view dane);

// Loads a set from a file. Only a regular file is read, so a folder, a pipe
// or a device never makes the program hang.
WynikWczytania WczytajZestaw(const std::filesystem::path& sciezka);

// Files larger than this are refused instead of being read into memory.
inline constexpr std::uintmax_t MaksRozmiarPliku = 512ull * 1024 * 1024;

}  // namespace kwizor
