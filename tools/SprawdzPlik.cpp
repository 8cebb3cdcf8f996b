#include "SprawdzPlik.h"

#include <new>
#include <string>
#include <utility>

#include "Podsumowanie.h"
#include "PodgladPytan.h"
#include "RaportJson.h"
#include "Sprawdzenie.h"
#include "WczytajZestaw.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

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

bool Sprawdz(std::string_view plik, kwizor::BajtyPliku bajty, Tryb tryb, std::ostream& wyjscie, bool& pisano) {
    // The bytes go as soon as the warnings are found, before anything is
    // written.
    const kwizor::Sprawdzenie s = kwizor::SprawdzZestaw(std::move(bajty));
    pisano = true;
    Wypisz(plik, s.wynik, s.ostrzezenia, tryb, wyjscie);
    return s.wynik.udane();
}

}  // namespace

bool SprawdzPlik(std::string_view plik, const std::filesystem::path& sciezka, Tryb tryb, std::ostream& wyjscie) {
    // The file is read once: the load and the warnings take the same bytes,
    // so that a file written to while it is checked can never give a
    // summary and warnings that disagree.
    return SprawdzBajty(plik, kwizor::CzytajBajtyPliku(sciezka), tryb, wyjscie);
}

bool SprawdzBajty(std::string_view plik, BajtyPliku bajty, Tryb tryb, std::ostream& wyjscie) {
    bool pisano = false;
    try {
        return Sprawdz(plik, std::move(bajty), tryb, wyjscie, pisano);
    } catch (const std::bad_alloc&) {
        // Out of memory after the load, in the warnings' pass or in writing
        // the set out: the file is reported as one the memory did not suffice
        // for, like a load that ran out, and the next file is checked. All
        // the check held is freed by now. What was written of this file
        // before stays; the report follows it on a line of its own.
        if (pisano) wyjscie << '\n';
        kwizor::WynikWczytania brak;
        brak.blad = kwizor::BladWczytania::BrakPamieci();
        Wypisz(plik, brak, {}, tryb, wyjscie);
        return false;
    }
}

}  // namespace kwizor
