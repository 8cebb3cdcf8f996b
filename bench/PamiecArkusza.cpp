// Peak memory and time of telling a spreadsheet's export (RozpoznajArkusz)
// and of turning it into a set (ZamienArkusz), for sheets of several shapes,
// against the file's size. Not a test.
//
// Usage: kwizor-bench-arkusz-pamiec [MEGABAJTY...]   (default: 8 32)
//
// Memory is what the calls take from the heap beyond what was taken before
// them (the file's bytes), counted by the program's own operator new: every
// container of the conversion is on the heap, and a count is exact where the
// resident size of a process is rounded to pages and shared with the
// generator. The set the conversion returns counts too.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ZamienArkusz.h"

namespace {

std::atomic<std::size_t> Zajete{0}, Szczyt{0};

// Each block carries its size ahead of it, so that a delete without the size
// still knows it.
constexpr std::size_t Naglowek = alignof(std::max_align_t);

void* Przydziel(std::size_t n) {
    void* p = std::malloc(n + Naglowek);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    const std::size_t teraz = Zajete += n;
    std::size_t s = Szczyt.load();
    while (teraz > s && !Szczyt.compare_exchange_weak(s, teraz)) {}
    return static_cast<char*>(p) + Naglowek;
}

void Zwolnij(void* p) noexcept {
    if (!p) return;
    char* blok = static_cast<char*>(p) - Naglowek;
    Zajete -= *reinterpret_cast<std::size_t*>(blok);
    std::free(blok);
}

}  // namespace

void* operator new(std::size_t n) { return Przydziel(n); }
void* operator new[](std::size_t n) { return Przydziel(n); }
void operator delete(void* p) noexcept { Zwolnij(p); }
void operator delete[](void* p) noexcept { Zwolnij(p); }
void operator delete(void* p, std::size_t) noexcept { Zwolnij(p); }
void operator delete[](void* p, std::size_t) noexcept { Zwolnij(p); }

namespace {

// Rows of `wiersz` up to `bajty`.
std::string Powtorz(const std::string& wiersz, std::size_t bajty) {
    std::string s;
    s.reserve(bajty + wiersz.size());
    while (s.size() < bajty) s += wiersz;
    return s;
}

// `tekst` repeated to about `dlugosc` bytes: rows long enough that a sheet of
// any size here has fewer rows than a set can hold questions, so that the
// whole conversion is measured.
std::string Dopelnij(const std::string& tekst, std::size_t dlugosc) {
    std::string s = tekst;
    while (s.size() + tekst.size() <= dlugosc) s += tekst;
    return s;
}

std::size_t DlugoscWiersza(std::size_t bajty) { return std::max<std::size_t>(64, bajty / 25000); }

struct Ksztalt {
    const char* nazwa;
    std::string (*utworz)(std::size_t bajty);
    bool pomijaj;
};

// Polish letters in Windows-1250 bytes: ą ę ł ó ż.
const Ksztalt Ksztalty[] = {
    {"zwykły arkusz (Windows-1250)",
     [](std::size_t b) {
         const std::string pytanie = Dopelnij("Kt\xF3ra rzeka p\xB3ynie przez Krak\xF3w? ", DlugoscWiersza(b) - 30);
         return Powtorz(pytanie +
                            ";Wis\xB3"
                            "a;Odra;Warta;Bug;1\r\n",
                        b);
     },
     false},
    {"komórki w cudzysłowie z \"\"",
     [](std::size_t b) {
         const std::string komorka = std::string("\"").append(Dopelnij("A \"\"b\"\" ", DlugoscWiersza(b) / 5)) + "\";";
         return Powtorz(komorka + komorka + komorka + komorka + komorka + "1\r\n", b);
     },
     false},
    // Every cell quoted and changed, as short as such a cell gets; 32,000
    // rows, whatever the size asked.
    {"32 000 wierszy krótkich komórek z \"\"",
     [](std::size_t) {
         return Powtorz("\"\"\"a\"\"\";\"\"\"b\"\"\";\"\"\"c\"\"\";\"\"\"d\"\"\";\"\"\"e\"\"\";1\r\n", 32000 * 43);
     },
     false},
    // UTF-8, and from the middle on a character Windows-1250 lacks.
    {"UTF-8, w połowie znak spoza Windows-1250",
     [](std::size_t b) {
         const std::string pytanie = Dopelnij("Która rzeka płynie przez Kraków? ", DlugoscWiersza(b) - 30);
         return Powtorz(pytanie + ";Wisła;Odra;Warta;Bug;1\r\n", b / 2) +
                Powtorz(pytanie + ";Wisła;жаба;Warta;Bug;1\r\n", b / 2);
     },
     false},
    {"jeden wiersz samych ';'",
     [](std::size_t b) { return std::string("Pytanie;a;b;c;d;1\r\n").append(b, ';') + "\r\n"; }, true},
    {"krótkie złe wiersze",
     [](std::size_t b) { return std::string("Pytanie;a;b;c;d;1\r\n").append(Powtorz("a;b;c;d;e\r\n", b)); }, true},
    {"jedna długa komórka z podziałami",
     [](std::size_t b) {
         return std::string("\"").append(Powtorz("tekst \"\"cytat\"\" w\r\nwierszach ", b)) + "\";a;b;c;d;1\r\n";
     },
     false},
};

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Pomiar {
    double pamiec;  // peak extra bytes / file size
    double ms;
};

template <typename F>
Pomiar Zmierz(const std::string& dane, F&& f) {
    const std::size_t przed = Zajete.load();
    Szczyt = przed;
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto koniec = std::chrono::steady_clock::now();
    return {static_cast<double>(Szczyt.load() - przed) / static_cast<double>(dane.size()), Ms(koniec - start)};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> rozmiary;
    for (int i = 1; i < argc; ++i) rozmiary.push_back(std::strtoul(argv[i], nullptr, 10));
    if (rozmiary.empty()) rozmiary = {8, 32};
    std::printf("| kształt | MB | rozpoznanie: pamięć / plik | czas | zamiana: pamięć / plik | czas | pytań |\n");
    std::printf("|---|---|---|---|---|---|---|\n");
    for (const std::size_t mb : rozmiary) {
        for (const Ksztalt& k : Ksztalty) {
            const std::string dane = k.utworz(mb << 20);
            bool rozpoznany = false;
            const Pomiar r = Zmierz(dane, [&] { rozpoznany = kwizor::RozpoznajArkusz(dane).has_value(); });
            int pytan = 0;
            const Pomiar z = Zmierz(dane, [&] {
                const kwizor::WynikZamiany w = kwizor::ZamienArkusz(dane, {k.pomijaj});
                pytan = w.pytania;
            });
            std::printf("| %s%s | %zu | %.2f× | %.0f ms | %.2f× | %.0f ms | %d |\n", k.nazwa,
                        rozpoznany ? "" : " (nierozpoznany)", mb, r.pamiec, r.ms, z.pamiec, z.ms, pytan);
            std::fflush(stdout);
        }
    }
    return 0;
}
