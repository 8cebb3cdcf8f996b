/*
 * Words a spreadsheet's changes and rows without six cells in two ways. PogrupujZmiany collects up
 * to PierwszeWGrupie lines per change kind, then for bad rows. It heads a larger group with its
 * count and orders the groups by their first place. ListaZmian keeps only a sorted index into the
 * WynikZamiany and words one entry per operator[] call, so that result must outlive it.
 */
#include "ZmianyArkusza.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Odmiana.h"
#include "RaportArkusza.h"

namespace kwizor {
namespace {

std::string Komorki(int n) { return Liczebnik(n, "komórka", "komórki", "komórek"); }

// The line over a kind's changes: what was done, how often, where first.
std::string NaglowekRodzaju(const Zmiana& pierwsza, int n) {
    const std::string miejsce = MiejsceWArkuszu(pierwsza.wiersz, pierwsza.kolumna);
    switch (pierwsza.rodzaj) {
    case RodzajZmiany::Cudzyslowy:
        return "znaki \" zamieniono na „ i ” (w zestawie znak \" kończy tekst): " + Komorki(n) +
               ", pierwsza: " + miejsce;
    case RodzajZmiany::PodzialyWierszy:
        return "podziały wiersza zamieniono na spacje (w zestawie koniec wiersza kończy tekst): " + Komorki(n) +
               ", pierwsza: " + miejsce;
    case RodzajZmiany::TekstPoCudzyslowie:
        return "tekst po cudzysłowie zamykającym komórkę dołączono do niej: " + Komorki(n) + ", pierwsza: " + miejsce;
    case RodzajZmiany::PusteWiersze:
        return "pominięto puste wiersze: " + Liczebnik(n, "miejsce", "miejsca", "miejsc") + ", pierwsze: " + miejsce;
    // Other kinds read as their first change plus how many more; for n = 4 the bracket counts 3
    // similar changes.
    default: break;
    }
    // A kind a sheet has once at most: its one change, and how many more.
    return miejsce + ": " + OpisZmiany(pierwsza) + " (i " +
           Liczebnik(n - 1, "podobna zmiana", "podobne zmiany", "podobnych zmian") + ")";
}

std::string NaglowekZlychWierszy(const WynikZamiany& w, bool pominiete) {
    // Reads zleWiersze.front(), so it is called only when that list is not empty and its count
    // exceeds PierwszeWGrupie.
    return "wiersze bez sześciu komórek (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi): " +
           Liczebnik(w.ileZlychWierszy, "wiersz", "wiersze", "wierszy") +
           ", pierwszy: " + MiejsceWArkuszu(w.zleWiersze.front().wiersz, 0) + (pominiete ? "; pominięto je" : "");
}

std::string WierszZmiany(const Zmiana& z) { return MiejsceWArkuszu(z.wiersz, z.kolumna) + ": " + OpisZmiany(z); }

std::string WierszZlegoWiersza(const ZlyWiersz& z, bool pominiete) {
    return OpisZlegoWiersza(z) + (pominiete ? ": pominięto go" : "");
}

}  // namespace

GrupyZmian PogrupujZmiany(const WynikZamiany& w, bool pominiete) {
    struct Grupa {
        int wiersz, kolumna;
        std::vector<std::string> wiersze;
    };
    std::vector<Grupa> grupy;
    GrupyZmian wynik;
    // A heading is added only when the count exceeds PierwszeWGrupie; that also clears wszystkie
    // and indents the listed lines by two spaces.
    const auto dodaj = [&](int ile, int wiersz, int kolumna, std::string naglowek, auto&& pierwsze) {
        Grupa g{wiersz, kolumna, {}};
        if (ile > PierwszeWGrupie) {
            g.wiersze.push_back(std::move(naglowek));
            wynik.wszystkie = false;
        }
        const std::string wciecie = ile > PierwszeWGrupie ? "  " : "";
        for (std::string& s : pierwsze) g.wiersze.push_back(wciecie + std::move(s));
        grupy.push_back(std::move(g));
    };
    // Kinds are taken in enumeration order, which the stable sort below keeps for groups starting
    // at one place.
    for (int r = 0; r < IleRodzajowZmian; ++r) {
        const auto rodzaj = static_cast<RodzajZmiany>(r);
        std::vector<std::string> pierwsze;
        const Zmiana* pierwsza = nullptr;
        for (const Zmiana& z : w.zmiany) {
            if (z.rodzaj != rodzaj) continue;
            if (!pierwsza) pierwsza = &z;
            pierwsze.push_back(WierszZmiany(z));
            // Stops after PierwszeWGrupie lines; the rest of this kind are only counted through
            // w.ile.
            if (static_cast<int>(pierwsze.size()) == PierwszeWGrupie) break;
        }
        if (!pierwsza) continue;
        // With 250,000 recorded cells and 3 lines collected, the group gets a heading and three
        // indented lines; 2 changes give two plain lines.
        const int ile = std::max(w.ile(rodzaj), static_cast<int>(pierwsze.size()));
        dodaj(ile, pierwsza->wiersz, pierwsza->kolumna, ile > PierwszeWGrupie ? NaglowekRodzaju(*pierwsza, ile) : "",
              pierwsze);
    }
    if (!w.zleWiersze.empty()) {
        std::vector<std::string> pierwsze;
        for (std::size_t i = 0; i < w.zleWiersze.size() && i < PierwszeWGrupie; ++i)
            pierwsze.push_back(WierszZlegoWiersza(w.zleWiersze[i], pominiete));
        const int ile = std::max(w.ileZlychWierszy, static_cast<int>(w.zleWiersze.size()));
        // Bad rows sit at column 0 of their first row, so they sort before changes at later
        // columns of that row.
        dodaj(ile, w.zleWiersze.front().wiersz, 0, ile > PierwszeWGrupie ? NaglowekZlychWierszy(w, pominiete) : "",
              pierwsze);
    }
    std::stable_sort(grupy.begin(), grupy.end(), [](const Grupa& a, const Grupa& b) {
        return a.wiersz != b.wiersz ? a.wiersz < b.wiersz : a.kolumna < b.kolumna;
    });
    for (Grupa& g : grupy)
        for (std::string& s : g.wiersze) wynik.wiersze.push_back(std::move(s));
    return wynik;
}

ListaZmian::ListaZmian(const WynikZamiany& w, bool pominiete) : w_(&w), pominiete_(pominiete) {
    kolejnosc_.reserve(w.zmiany.size() + w.zleWiersze.size());
    for (std::size_t i = 0; i < w.zmiany.size(); ++i) kolejnosc_.push_back(static_cast<std::int32_t>(i));
    // A bad row is stored as the bitwise complement of its index, which is always negative, so the
    // sign tells the lists apart: index 0 becomes -1, index 1 becomes -2.
    for (std::size_t i = 0; i < w.zleWiersze.size(); ++i) kolejnosc_.push_back(~static_cast<std::int32_t>(i));
    const auto miejsce = [&w](std::int32_t k) {
        if (k >= 0) {
            const Zmiana& z = w.zmiany[static_cast<std::size_t>(k)];
            return std::pair(z.wiersz, z.kolumna);
        }
        return std::pair(w.zleWiersze[static_cast<std::size_t>(~k)].wiersz, 0);
    };
    // Sorting is stable, so entries at the same (row, column) keep changes ahead of bad rows and
    // each list's own order.
    std::stable_sort(kolejnosc_.begin(), kolejnosc_.end(),
                     [&miejsce](std::int32_t a, std::int32_t b) { return miejsce(a) < miejsce(b); });
}

// i must be below size(); the line is built anew from w_ on every call.
std::string ListaZmian::operator[](std::size_t i) const {
    const std::int32_t k = kolejnosc_[i];
    if (k >= 0) return WierszZmiany(w_->zmiany[static_cast<std::size_t>(k)]);
    return WierszZlegoWiersza(w_->zleWiersze[static_cast<std::size_t>(~k)], pominiete_);
}

}  // namespace kwizor
