/*
 * Runs one analiza::Analiza pass over the bytes and the load's result.
 */
#include "ZnajdzOstrzezenia.h"

#include "Analiza.h"

namespace kwizor {

std::vector<Ostrzezenie> ZnajdzOstrzezenia(std::string_view dane, const WynikWczytania& wynik) {
    return analiza::Analiza(dane, wynik).wykonaj();
}

}  // namespace kwizor
