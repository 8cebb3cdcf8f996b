#include "Sprawdzenie.h"

#include <new>
#include <utility>

#include "ZnajdzOstrzezenia.h"

namespace kwizor {

bool CzytanoTresc(const WynikWczytania& w) {
    return !w.blad || w.blad->rodzaj == RodzajBledu::BrakPytan || w.blad->rodzaj == RodzajBledu::PoprawnaPozaZakresem;
}

Sprawdzenie SprawdzZestaw(BajtyPliku bajty) {
    try {
        Sprawdzenie s;
        if (bajty.blad) {
            s.wynik.blad = std::move(bajty.blad);
        } else {
            s.wynik = WczytajZestawZDanych(bajty.dane);
            if (CzytanoTresc(s.wynik)) s.ostrzezenia = ZnajdzOstrzezenia(bajty.dane, s.wynik);
        }
        bajty = {};
        return s;
    } catch (const std::bad_alloc&) {
        // All the check held is freed by now, the bytes among them.
        bajty = {};
        Sprawdzenie brak;
        brak.wynik.blad = BladWczytania::BrakPamieci();
        return brak;
    }
}

}  // namespace kwizor
