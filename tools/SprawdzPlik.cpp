#include "SprawdzPlik.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "Ostrzezenia.h"
#include "Podsumowanie.h"
#include "Pokaz.h"
#include "RaportJson.h"
#include "WczytajZestaw.h"
#include "WierszeOstrzezen.h"

namespace {

// Whether the load got as far as the file's text; only then is there
// anything to warn about, and only then is the file read a second time (the
// load itself never opens what is not a regular file).
bool CzytanoTresc(const kwizor::WynikWczytania& w) {
    return !w.blad || w.blad->rodzaj == kwizor::RodzajBledu::BrakPytan ||
           w.blad->rodzaj == kwizor::RodzajBledu::PoprawnaPozaZakresem;
}

std::optional<std::string> Bajty(const std::filesystem::path& sciezka) {
    std::ifstream we(sciezka, std::ios::binary);
    if (!we) return std::nullopt;
    std::string dane{std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>()};
    if (we.bad()) return std::nullopt;
    return dane;
}

}  // namespace

bool SprawdzPlik(std::string_view plik, const std::filesystem::path& sciezka, Tryb tryb, std::ostream& wyjscie) {
    const kwizor::WynikWczytania wynik = kwizor::WczytajZestaw(sciezka);
    std::vector<kwizor::Ostrzezenie> ostrzezenia;
    if (CzytanoTresc(wynik)) {
        if (const auto dane = Bajty(sciezka)) ostrzezenia = kwizor::ZnajdzOstrzezenia(*dane, wynik);
    }

    if (tryb == Tryb::Json) {
        wyjscie << RaportJson(plik, wynik, ostrzezenia).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                << '\n';
        return wynik.udane();
    }
    wyjscie << Podsumowanie(plik, wynik);
    if (wynik.blad) wyjscie << WierszBledu(plik, *wynik.blad, ostrzezenia);
    if (tryb == Tryb::Pokaz) {
        wyjscie << Pokaz(plik, wynik, ostrzezenia);
    } else {
        for (const kwizor::Ostrzezenie& o : ostrzezenia) wyjscie << WierszOstrzezenia(plik, o);
    }
    return wynik.udane();
}
