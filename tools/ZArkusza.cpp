#include "ZArkusza.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "ArgumentyUtf8.h"
#include "Komunikaty.h"
#include "Odmiana.h"
#include "RaportArkusza.h"
#include "SprawdzPlik.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"
#include "ZamienArkusz.h"
#include "ZapiszPlik.h"

namespace kwizor {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr std::string_view Separatory = "/\\";
#else
constexpr std::string_view Separatory = "/";
#endif

std::string Cytat(std::string_view s) { return "„" + Widoczny(s) + "”"; }

// Where the set of `arkusz` goes: `cel` itself, or NAME.tst in the folder `cel`.
std::string Cel(std::string_view arkusz, std::string_view cel) {
    if (!fs::is_directory(SciezkaArgumentu(cel))) return std::string(cel);
    const std::size_t ukosnik = arkusz.find_last_of(Separatory);
    std::string_view nazwa = ukosnik == std::string_view::npos ? arkusz : arkusz.substr(ukosnik + 1);
    if (const std::size_t kropka = nazwa.rfind('.'); kropka != std::string_view::npos && kropka > 0)
        nazwa = nazwa.substr(0, kropka);
    std::string s(cel);
    // The name is joined as the folder was written: with a backslash only
    // where the folder has one (Windows takes both).
    if (s.empty() || Separatory.find(s.back()) == std::string_view::npos)
        s += s.find_first_of(Separatory.substr(1)) != std::string::npos ? Separatory.back() : '/';
    s += nazwa;
    s += ".tst";
    return s;
}

// The changes and the rows without six cells, in row order.
void WypiszZmiany(std::string_view arkusz, const WynikZamiany& w, bool pominiete, std::ostream& wyjscie) {
    const std::string nazwa = Widoczny(arkusz);
    for (const std::string& z : WierszeZmian(w, pominiete)) wyjscie << nazwa << ": " << Widoczny(z) << '\n';
}

bool Zamien(std::string_view arkusz, const std::string& cel, const Opcje& opcje,
            std::map<fs::path, std::string>& zapisane, std::ostream& wyjscie) {
    const std::string nazwa = Widoczny(arkusz);
    auto nieZapisano = [&](const std::string& dlaczego) {
        wyjscie << nazwa << ": zestawu nie zapisano.\n  " << dlaczego << '\n';
        return false;
    };
    const fs::path sciezka = SciezkaArgumentu(cel);
    std::error_code ec;
    fs::path klucz = fs::weakly_canonical(sciezka, ec);
    if (ec) klucz = sciezka;
    if (const auto it = zapisane.find(klucz); it != zapisane.end())
        return nieZapisano("Do " + Cytat(cel) + " zapisano już w tym wywołaniu zestaw z arkusza " +
                           Cytat(it->second) + ".");

    BajtyPliku bajty = CzytajBajtyPliku(SciezkaArgumentu(arkusz));
    if (bajty.blad) return nieZapisano(WidocznyOpisBledu(*bajty.blad, arkusz));
    WynikZamiany w = ZamienArkusz(bajty.dane, {opcje.pomijajZleWiersze});
    bajty = {};

    if (w.arkusz) wyjscie << nazwa << ": " << OpisArkuszaSlowami(*w.arkusz) << ".\n";
    WypiszZmiany(arkusz, w, opcje.pomijajZleWiersze, wyjscie);
    if (!w.udane()) {
        std::string dlaczego = Widoczny(*w.blad);
        if (!w.zleWiersze.empty() && !opcje.pomijajZleWiersze)
            dlaczego += " Opcja --pomin-zle-wiersze zapisze zestaw z pozostałych wierszy.";
        return nieZapisano(dlaczego);
    }
    if (const auto blad = ZapiszPlik(sciezka, w.zestaw, opcje.nadpisz)) {
        std::string dlaczego = "Nie można zapisać pliku " + Cytat(cel) + ": " + blad->opis;
        dlaczego += blad->rodzaj == BladZapisu::Rodzaj::Istnieje ? " (opcja --nadpisz go zastąpi)." : ".";
        return nieZapisano(dlaczego);
    }
    zapisane.emplace(klucz, std::string(arkusz));
    wyjscie << nazwa << ": zapisano " << Liczebnik(w.pytania, "pytanie", "pytania", "pytań") << " do " << Cytat(cel) << " (kodowanie "
            << (w.kodowanie == Kodowanie::Utf8 ? "UTF-8 ze znacznikiem BOM" : "Windows-1250") << ").\n";
    w = {};
    return SprawdzPlik(cel, sciezka, opcje.tryb, wyjscie);
}

}  // namespace

int ZamienArkusze(const Opcje& opcje, std::ostream& wyjscie, std::ostream& bledy) {
    for (const GrupaArkuszy& g : opcje.arkusze) {
        if (g.arkusze.size() > 1 && !fs::is_directory(SciezkaArgumentu(g.cel))) {
            bledy << "kwizor-check: " << Cytat(g.cel) << " nie jest folderem, a zestawy z kilku arkuszy ("
                  << Cytat(g.arkusze[0]) << ", " << Cytat(g.arkusze[1])
                  << (g.arkusze.size() > 2 ? "…" : "") << ") zapisuje się do folderu.\n";
            return 2;
        }
    }
    int kod = 0;
    std::map<fs::path, std::string> zapisane;
    for (const GrupaArkuszy& g : opcje.arkusze) {
        for (const std::string& arkusz : g.arkusze) {
            bool dobrze = false;
            try {
                dobrze = Zamien(arkusz, Cel(arkusz, g.cel), opcje, zapisane, wyjscie);
            } catch (const std::bad_alloc&) {
                wyjscie << Widoczny(arkusz) << ": zestawu nie zapisano.\n  Za mało pamięci, żeby zamienić ten arkusz.\n";
            }
            if (!dobrze) kod = 1;
        }
    }
    return kod;
}

}  // namespace kwizor
