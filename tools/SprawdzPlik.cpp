#include "SprawdzPlik.h"

#include <cstdint>
#include <fstream>
#include <new>
#include <optional>
#include <string>

#include "ZnajdzOstrzezenia.h"
#include "Podsumowanie.h"
#include "PodgladPytan.h"
#include "RaportJson.h"
#include "WczytajZestaw.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

// Whether the load got as far as the file's text; only then is there
// anything to warn about, and only then is the file read a second time (the
// load itself never opens what is not a regular file).
bool CzytanoTresc(const kwizor::WynikWczytania& w) {
    return !w.blad || w.blad->rodzaj == kwizor::RodzajBledu::BrakPytan ||
           w.blad->rodzaj == kwizor::RodzajBledu::PoprawnaPozaZakresem;
}

// The file's bytes, read at the size it has now: one block, not a string
// grown (and copied) again and again, since a set may be hundreds of
// megabytes. None if it cannot be read or has outgrown what a set may be.
std::optional<std::string> Bajty(const std::filesystem::path& sciezka) {
    std::ifstream we(sciezka, std::ios::binary | std::ios::ate);
    if (!we) return std::nullopt;
    const std::streamoff rozmiar = we.tellg();
    if (rozmiar < 0 || static_cast<std::uintmax_t>(rozmiar) > kwizor::MaksRozmiarPliku) return std::nullopt;
    std::string dane(static_cast<std::size_t>(rozmiar), '\0');
    we.seekg(0);
    if (!we.read(dane.data(), rozmiar)) return std::nullopt;
    return dane;
}

void Wypisz(std::string_view plik, const kwizor::WynikWczytania& wynik,
            const std::vector<kwizor::Ostrzezenie>& ostrzezenia, Tryb tryb, std::ostream& wyjscie) {
    if (tryb == Tryb::Json) {
        PiszRaportJson(wyjscie, plik, wynik, ostrzezenia);
        wyjscie << '\n';
        return;
    }
    wyjscie << Podsumowanie(plik, wynik);
    if (wynik.blad) wyjscie << WierszBledu(plik, *wynik.blad, ostrzezenia);
    if (tryb == Tryb::Pokaz) {
        PiszPodgladPytan(wyjscie, plik, wynik, ostrzezenia);
    } else {
        for (const kwizor::Ostrzezenie& o : ostrzezenia) wyjscie << WierszOstrzezenia(plik, o);
    }
}

bool Sprawdz(std::string_view plik, const std::filesystem::path& sciezka, Tryb tryb, std::ostream& wyjscie,
             bool& pisano) {
    const kwizor::WynikWczytania wynik = kwizor::WczytajZestaw(sciezka);
    std::vector<kwizor::Ostrzezenie> ostrzezenia;
    // The bytes go as soon as the warnings are found, before anything is
    // written.
    if (CzytanoTresc(wynik)) {
        if (const auto dane = Bajty(sciezka)) ostrzezenia = kwizor::ZnajdzOstrzezenia(*dane, wynik);
    }
    pisano = true;
    Wypisz(plik, wynik, ostrzezenia, tryb, wyjscie);
    return wynik.udane();
}

}  // namespace

bool SprawdzPlik(std::string_view plik, const std::filesystem::path& sciezka, Tryb tryb, std::ostream& wyjscie) {
    bool pisano = false;
    try {
        return Sprawdz(plik, sciezka, tryb, wyjscie, pisano);
    } catch (const std::bad_alloc&) {
        // Out of memory after the load, in the warnings' pass or in writing
        // the set out: the file is reported as one the memory did not suffice
        // for, like a load that ran out, and the next file is checked. All
        // the check held is freed by now. What was written of this file
        // before stays; the report follows it on a line of its own.
        if (pisano) wyjscie << '\n';
        kwizor::WynikWczytania brak;
        brak.blad = kwizor::BladWczytania{kwizor::RodzajBledu::BrakPamieci, 0, {}, {}};
        Wypisz(plik, brak, {}, tryb, wyjscie);
        return false;
    }
}

}  // namespace kwizor
