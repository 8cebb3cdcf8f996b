#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "BladWczytania.h"
#include "Kodowanie.h"
#include "Pytanie.h"

namespace kwizor {

// The outcome of a load: either the new table and count, or a failure that
// says what went wrong and where. Nothing here touches the caller's table.
struct WynikWczytania {
    Kodowanie kodowanie = Kodowanie::Windows1250;  // as the file is written
    std::size_t poczatekTekstu = 0;                // where its text starts, after a byte order mark
    bool poprawneUtf8 = true;                      // false only for a file marked as UTF-8 with broken sequences
    Pytania pytania;                               // slots 0..IloscPytan; empty on failure
    std::int16_t IloscPytan = 0;
    std::optional<Pominiecie> pominieto;  // counting stopped while text remained
    std::optional<BladWczytania> blad;

    bool udane() const { return !blad.has_value(); }

    // The same outcome: the same questions (texts compared, not where they
    // lie), and the same refusal or early end.
    friend bool operator==(const WynikWczytania&, const WynikWczytania&) = default;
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

// A set file's bytes, for whoever needs them besides the load (kwizor-check
// loads them with WczytajZestawZDanych and finds its warnings in the same
// bytes, so that the two can never disagree about a file that changes).
struct BajtyPliku {
    std::string dane;
    std::optional<BladWczytania> blad;  // why the file could not be read; `dane` is then empty
};

// Reads a file's bytes with the same guards as WczytajZestaw, and gives the
// same refusal where WczytajZestaw would refuse it before its text: a path
// that is missing, that may not be read, that is too long or loops through
// symbolic links, what is not a regular file (a folder, a pipe, a device:
// checked on the opened file, never read from nor waited on), a file larger
// than MaksRozmiarPliku, a failed read, no memory for the bytes.
BajtyPliku CzytajBajtyPliku(const std::filesystem::path& sciezka);

}  // namespace kwizor
