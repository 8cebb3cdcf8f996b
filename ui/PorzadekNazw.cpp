#include "PorzadekNazw.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>
#include <vector>

#include "NazwySystemu.h"

namespace kwizor {

void UporzadkujNazwy(QStringList& nazwy) {
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setNumericMode(true);
    std::vector<QCollatorSortKey> klucze;
    klucze.reserve(static_cast<std::size_t>(nazwy.size()));
    for (const QString& n : nazwy) klucze.push_back(porzadek.sortKey(NazwaDoPokazania(n)));
    std::vector<qsizetype> kolejnosc(static_cast<std::size_t>(nazwy.size()));
    std::iota(kolejnosc.begin(), kolejnosc.end(), qsizetype{0});
    // Names that look alike (two bytes that are not UTF-8 both show as "�")
    // keep a fixed order between them.
    std::sort(kolejnosc.begin(), kolejnosc.end(), [&](qsizetype a, qsizetype b) {
        const int r = klucze[static_cast<std::size_t>(a)].compare(klucze[static_cast<std::size_t>(b)]);
        return r != 0 ? r < 0 : nazwy[a] < nazwy[b];
    });
    QStringList wynik;
    wynik.reserve(nazwy.size());
    for (const qsizetype i : kolejnosc) wynik << std::move(nazwy[i]);
    nazwy = std::move(wynik);
}

}  // namespace kwizor
