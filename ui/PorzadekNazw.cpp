#include "PorzadekNazw.h"

#include <QCollator>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "NazwySystemu.h"

namespace kwizor {

namespace {

QCollator Porzadek() {
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setNumericMode(true);
    return porzadek;
}

// The sort key of each name. Making a key is most of the work of sorting a
// large folder, and the keys do not depend on one another: the names are
// shared among the processor's cores, each with a collator of its own.
std::vector<QCollatorSortKey> Klucze(const QStringList& nazwy) {
    const auto n = static_cast<std::size_t>(nazwy.size());
    constexpr std::size_t NaWatek = 4096;  // fewer are not worth a thread
    const std::size_t watki =
        std::clamp<std::size_t>(std::min<std::size_t>(static_cast<std::size_t>(QThread::idealThreadCount()), 8), 1,
                                std::max<std::size_t>(n / NaWatek, 1));
    std::vector<std::vector<QCollatorSortKey>> czesci(watki);
    const auto policz = [&](std::size_t k) {
        const QCollator porzadek = Porzadek();
        const std::size_t od = n * k / watki, doo = n * (k + 1) / watki;
        czesci[k].reserve(doo - od);
        for (std::size_t i = od; i < doo; ++i) czesci[k].push_back(porzadek.sortKey(nazwy[static_cast<qsizetype>(i)]));
    };
    std::vector<std::unique_ptr<QThread>> pomocnicy;
    for (std::size_t k = 1; k < watki; ++k) {
        pomocnicy.emplace_back(QThread::create(policz, k));
        pomocnicy.back()->start();
    }
    policz(0);
    for (const auto& w : pomocnicy) w->wait();
    std::vector<QCollatorSortKey> klucze = std::move(czesci[0]);
    klucze.reserve(n);
    for (std::size_t k = 1; k < watki; ++k)
        for (QCollatorSortKey& klucz : czesci[k]) klucze.push_back(std::move(klucz));
    return klucze;
}

QStringList WedlugKolejnosci(QStringList& lista, const std::vector<qsizetype>& kolejnosc) {
    QStringList wynik;
    wynik.reserve(lista.size());
    for (const qsizetype i : kolejnosc) wynik << std::move(lista[i]);
    return wynik;
}

}  // namespace

void UporzadkujNazwy(QStringList& nazwy, QStringList& widoczne) {
    const std::vector<QCollatorSortKey> klucze = Klucze(widoczne);
    std::vector<qsizetype> kolejnosc(static_cast<std::size_t>(nazwy.size()));
    std::iota(kolejnosc.begin(), kolejnosc.end(), qsizetype{0});
    // Names that look alike (two bytes that are not UTF-8 both show as "�")
    // keep a fixed order between them.
    std::sort(kolejnosc.begin(), kolejnosc.end(), [&](qsizetype a, qsizetype b) {
        const int r = klucze[static_cast<std::size_t>(a)].compare(klucze[static_cast<std::size_t>(b)]);
        return r != 0 ? r < 0 : nazwy[a] < nazwy[b];
    });
    nazwy = WedlugKolejnosci(nazwy, kolejnosc);
    widoczne = WedlugKolejnosci(widoczne, kolejnosc);
}

void UporzadkujNazwy(QStringList& nazwy) {
    QStringList widoczne;
    widoczne.reserve(nazwy.size());
    for (const QString& n : nazwy) widoczne << NazwaDoPokazania(n);
    UporzadkujNazwy(nazwy, widoczne);
}

}  // namespace kwizor
