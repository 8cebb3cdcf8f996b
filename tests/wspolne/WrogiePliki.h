#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "BladWczytania.h"

// Files that try to break the program: noise, huge or endless ones, pipes,
// link loops, names full of shell characters. Each is made at test time in a
// temporary folder, so nothing large is kept in the repository, and each says
// what the program must make of it: a clear refusal of a given kind, or a set
// of a given size.
struct WrogiPlik {
    std::string nazwa;  // a short tag for the test's row
    // Makes the file in `katalog` and returns the path the user would choose.
    std::function<std::filesystem::path(const std::filesystem::path& katalog)> utworz;
    std::optional<kwizor::RodzajBledu> odrzucony;  // the refusal expected, if any
    int pytan = -1;                                // questions loaded; -1: any outcome is sane
    bool pominieto = false;                        // loading stops before the end of the file
};

const std::vector<WrogiPlik>& WrogiePliki();

// Thrown by `utworz` where this system has no such file (symbolic links in
// a Wine prefix); the test is skipped with the reason.
struct BrakNaTymSystemie : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A path as the UTF-8 the program shows and kwizor-check prints: Windows
// paths never go through the ANSI code page.
std::string Utf8(const std::filesystem::path& p);

// A small good set of three questions; the window tests load it first so
// that a failed load has a quiz on screen to leave untouched.
std::filesystem::path UtworzDobryZestaw(const std::filesystem::path& katalog);

// A temporary folder removed with everything in it at the end of its scope.
class KatalogTymczasowy {
public:
    KatalogTymczasowy();
    ~KatalogTymczasowy();
    KatalogTymczasowy(const KatalogTymczasowy&) = delete;
    KatalogTymczasowy& operator=(const KatalogTymczasowy&) = delete;
    const std::filesystem::path& sciezka() const { return sciezka_; }

private:
    std::filesystem::path sciezka_;
};
