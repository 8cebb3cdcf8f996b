#include "RaportArkusza.h"

#include <algorithm>

#include "Komunikaty.h"

namespace kwizor {

std::string OpisArkuszaSlowami(const OpisArkusza& a) {
    std::string s = "arkusz rozdzielany: " + std::string(NazwaSeparatora(a.separator)) + ", kodowanie " +
                    std::string(NazwaKodowaniaWTekscie(a.kodowanie));
    if (a.naglowek) s += ", z wierszem nagłówka";
    return s;
}

std::vector<std::string> WierszeZmian(const WynikZamiany& w, bool pominiete) {
    struct Wiersz {
        int wiersz, kolumna;
        std::string tekst;
    };
    std::vector<Wiersz> wiersze;
    wiersze.reserve(w.zmiany.size() + w.zleWiersze.size());
    for (const Zmiana& z : w.zmiany) wiersze.push_back({z.wiersz, z.kolumna, MiejsceWArkuszu(z.wiersz, z.kolumna) + ": " + z.opis});
    for (const ZlyWiersz& z : w.zleWiersze)
        wiersze.push_back({z.wiersz, 0, OpisZlegoWiersza(z) + (pominiete ? ": pominięto go" : "")});
    std::stable_sort(wiersze.begin(), wiersze.end(), [](const Wiersz& a, const Wiersz& b) {
        return a.wiersz != b.wiersz ? a.wiersz < b.wiersz : a.kolumna < b.kolumna;
    });
    std::vector<std::string> teksty;
    teksty.reserve(wiersze.size());
    for (Wiersz& z : wiersze) teksty.push_back(std::move(z.tekst));
    return teksty;
}

}  // namespace kwizor
