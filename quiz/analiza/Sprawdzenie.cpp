/*
 * Loads a set file and, where the load got as far as its text, gathers warnings over those same
 * bytes. The overload taking file bytes passes a read refusal straight through. The view overload
 * turns memory exhaustion into a want-of-memory refusal with no warnings.
 */
#include "Sprawdzenie.h"

#include <new>
#include <utility>

#include "ZnajdzOstrzezenia.h"

namespace kwizor {

bool CzytanoTresc(const WynikWczytania& w) {
    // Besides a clean load, only the refusals for no questions and for a right-answer number out
    // of range count as having read the text.
    return !w.blad || w.blad->rodzaj == RodzajBledu::BrakPytan || w.blad->rodzaj == RodzajBledu::PoprawnaPozaZakresem;
}

Sprawdzenie SprawdzZestaw(std::string_view dane) {
    try {
        Sprawdzenie s;
        s.wynik = WczytajZestawZDanych(dane);
        if (CzytanoTresc(s.wynik)) s.ostrzezenia = ZnajdzOstrzezenia(dane, s.wynik);
        return s;
    } catch (const std::bad_alloc&) {
        // All the check held is freed by now.
        Sprawdzenie brak;
        brak.wynik.blad = BladWczytania::BrakPamieci();
        return brak;
    }
}

Sprawdzenie SprawdzZestaw(BajtyPliku bajty) {
    if (bajty.blad) {
        Sprawdzenie s;
        s.wynik.blad = std::move(bajty.blad);
        return s;
    }
    return SprawdzZestaw(std::string_view(bajty.dane));
}

}  // namespace kwizor
