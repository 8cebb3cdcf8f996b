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

#ifdef Q_OS_WIN
// Windows' sort keys leave out the numeric mode ("zestaw 10" before
// "zestaw 2"), and Wine's do not even keep the order of its own comparison:
// there the names themselves are compared.
using Klucz = QString;
Klucz KluczDla(const QCollator&, const QString& tekst) { return tekst; }
int Porownaj(const QCollator& porzadek, const Klucz& a, const Klucz& b) { return porzadek.compare(a, b); }
#else
using Klucz = QCollatorSortKey;
Klucz KluczDla(const QCollator& porzadek, const QString& tekst) { return porzadek.sortKey(tekst); }
int Porownaj(const QCollator&, const Klucz& a, const Klucz& b) { return a.compare(b); }
#endif

// The order of the names `widoczne`, ties between names that look alike
// (two bytes that are not UTF-8 both show as "�") settled by `nazwy`, so
// that it is always the same. Making a name's sort key is most of the work
// and sorting the rest; neither depends on the other names until the end:
// the names are shared among the processor's cores, each part keyed with a
// collator of its own and sorted, and the sorted parts then merged. With two
// cores free, kwizor-bench-folder-zestawow sorts its 100,000 names in 186 ms
// instead of 267 ms on one thread, for the same CPU time.
std::vector<qsizetype> Kolejnosc(const QStringList& widoczne, const QStringList& nazwy) {
    const auto n = static_cast<std::size_t>(widoczne.size());
    constexpr std::size_t NaWatek = 4096;  // fewer are not worth a thread
    const std::size_t watki =
        std::clamp<std::size_t>(std::min<std::size_t>(static_cast<std::size_t>(QThread::idealThreadCount()), 8), 1,
                                std::max<std::size_t>(n / NaWatek, 1));
    const auto granica = [&](std::size_t k) { return n * k / watki; };
    std::vector<qsizetype> kolejnosc(n);
    std::iota(kolejnosc.begin(), kolejnosc.end(), qsizetype{0});
    std::vector<std::vector<Klucz>> czesci(watki);

    const auto uporzadkuj = [&](std::size_t k) {
        const QCollator porzadek = Porzadek();
        const std::size_t od = granica(k), doo = granica(k + 1);
        std::vector<Klucz>& klucze = czesci[k];
        klucze.reserve(doo - od);
        for (std::size_t i = od; i < doo; ++i)
            klucze.push_back(KluczDla(porzadek, widoczne[static_cast<qsizetype>(i)]));
        std::sort(kolejnosc.begin() + static_cast<std::ptrdiff_t>(od),
                  kolejnosc.begin() + static_cast<std::ptrdiff_t>(doo), [&](qsizetype a, qsizetype b) {
                      const int r = Porownaj(porzadek, klucze[static_cast<std::size_t>(a) - od],
                                             klucze[static_cast<std::size_t>(b) - od]);
                      return r != 0 ? r < 0 : nazwy[a] < nazwy[b];
                  });
    };
    std::vector<std::unique_ptr<QThread>> pomocnicy;
    for (std::size_t k = 1; k < watki; ++k) {
        pomocnicy.emplace_back(QThread::create(uporzadkuj, k));
        pomocnicy.back()->start();
    }
    uporzadkuj(0);
    for (const auto& w : pomocnicy) w->wait();
    if (watki == 1) return kolejnosc;

    std::vector<Klucz> klucze = std::move(czesci[0]);
    klucze.reserve(n);
    for (std::size_t k = 1; k < watki; ++k)
        for (Klucz& klucz : czesci[k]) klucze.push_back(std::move(klucz));
    const QCollator porzadek = Porzadek();
    const auto przed = [&](qsizetype a, qsizetype b) {
        const int r = Porownaj(porzadek, klucze[static_cast<std::size_t>(a)], klucze[static_cast<std::size_t>(b)]);
        return r != 0 ? r < 0 : nazwy[a] < nazwy[b];
    };
    for (std::size_t k = 1; k < watki; ++k)
        std::inplace_merge(kolejnosc.begin(), kolejnosc.begin() + static_cast<std::ptrdiff_t>(granica(k)),
                           kolejnosc.begin() + static_cast<std::ptrdiff_t>(granica(k + 1)), przed);
    return kolejnosc;
}

QStringList WedlugKolejnosci(QStringList& lista, const std::vector<qsizetype>& kolejnosc) {
    QStringList wynik;
    wynik.reserve(lista.size());
    for (const qsizetype i : kolejnosc) wynik << std::move(lista[i]);
    return wynik;
}

}  // namespace

void UporzadkujNazwy(QStringList& nazwy, QStringList& widoczne) {
    const std::vector<qsizetype> kolejnosc = Kolejnosc(widoczne, nazwy);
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
