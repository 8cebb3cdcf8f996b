/*
 * Turns spreadsheets named on the command line into set files and checks each written set at once.
 * ZamienArkusze first refuses any group that has several spreadsheets and a target that is no
 * folder. Then, for each spreadsheet, Zamien reads its bytes, writes the set through
 * ZapiszArkuszJakoZestaw, reports what changed on the way, and hands the new file to SprawdzPlik.
 * One map of targets written in this run, keyed by resolved path, is shared by all groups, so that
 * two spreadsheets never write the same file.
 */
#include "ZArkusza.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "ArgumentyUtf8.h"
#include "RaportArkusza.h"
#include "SprawdzPlik.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"
#include "ZapisArkuszaSlowami.h"
#include "ZapiszArkuszJakoZestaw.h"
#include "ZmianyArkusza.h"

namespace kwizor {
namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr std::string_view Separatory = "/\\";
#else
constexpr std::string_view Separatory = "/";
#endif

// Where the set of `arkusz` goes: `cel` itself, or NAME.tst in the folder `cel`.
std::string Cel(std::string_view arkusz, std::string_view cel) {
    // A target that is not an existing folder is itself the file name, whatever the spreadsheet is
    // called.
    if (!fs::is_directory(SciezkaArgumentu(cel))) return std::string(cel);
    const std::size_t ukosnik = arkusz.find_last_of(Separatory);
    std::string_view nazwa = ukosnik == std::string_view::npos ? arkusz : arkusz.substr(ukosnik + 1);
    // Only the last dot counts, and not a leading one. "quiz.v2.xlsx" gives "quiz.v2", while
    // ".ukryty" stays whole.
    if (const std::size_t kropka = nazwa.rfind('.'); kropka != std::string_view::npos && kropka > 0)
        nazwa = nazwa.substr(0, kropka);
    std::string s(cel);
    // The name is joined as the folder was written: with a backslash only
    // where the folder has one (Windows takes both).
    if (s.empty() || Separatory.find(s.back()) == std::string_view::npos)
        s += s.find_first_of(Separatory.substr(1)) != std::string::npos ? Separatory.back() : '/';
    // For example, target "wyniki" and spreadsheet "a/quiz.xlsx" give "wyniki/quiz.tst".
    s += nazwa;
    s += ".tst";
    return s;
}

// The changes and the rows without six cells: grouped by kind, or with
// --wszystkie-zmiany a line each, in row order.
void WypiszZmiany(std::string_view arkusz, const WynikZamiany& w, bool pominiete, bool wszystkie,
                  std::ostream& wyjscie) {
    const std::string nazwa = Widoczny(arkusz);
    if (wszystkie) {
        const ListaZmian lista(w, pominiete);
        for (std::size_t i = 0; i < lista.size(); ++i) wyjscie << nazwa << ": " << Widoczny(lista[i]) << '\n';
        return;
    }
    const GrupyZmian grupy = PogrupujZmiany(w, pominiete);
    for (const std::string& z : grupy.wiersze) wyjscie << nazwa << ": " << Widoczny(z) << '\n';
    // When the groups do not cover every change, one more line tells how to list them all.
    if (!grupy.wszystkie) wyjscie << nazwa << ": " << WszystkieZmianyOpcja << '\n';
}

bool Zamien(std::string_view arkusz, const std::string& cel, const Opcje& opcje,
            std::map<fs::path, std::string>& zapisane, std::ostream& wyjscie) {
    const std::string nazwa = Widoczny(arkusz);
    auto nieZapisano = [&](const std::string& dlaczego) {
        wyjscie << nazwa << ": " << ZestawuNieZapisano << "\n  " << dlaczego << '\n';
        return false;
    };
    const fs::path sciezka = SciezkaArgumentu(cel);
    std::error_code ec;
    // The resolved path is the key, so "a/../x.tst" and "x.tst" count as one target. A path that
    // cannot be resolved is used as written.
    fs::path klucz = fs::weakly_canonical(sciezka, ec);
    if (ec) klucz = sciezka;
    // A target already written in this run is refused, and the message names the spreadsheet that
    // wrote it.
    if (const auto it = zapisane.find(klucz); it != zapisane.end())
        return nieZapisano(JuzZapisanoDoCelu(cel, it->second));

    BajtyPliku bajty = CzytajBajtyPliku(SciezkaArgumentu(arkusz));
    // A spreadsheet that cannot be read is reported with its read error, and nothing is written.
    if (bajty.blad) return nieZapisano(WidocznyOpisBledu(*bajty.blad, arkusz));
    OpcjeZapisuArkusza zapis;
    zapis.pomijajZleWiersze = opcje.pomijajZleWiersze;
    zapis.nadpisz = opcje.nadpisz;
    zapis.wszystkieZmiany = opcje.wszystkieZmiany;
    WynikZapisuArkusza w = ZapiszArkuszJakoZestaw(bajty.dane, sciezka, zapis);
    // The spreadsheet's bytes are freed before the report and the check, so they are not held
    // alongside them.
    bajty = {};

    if (w.zamiana.arkusz) wyjscie << nazwa << ": " << OpisArkuszaSlowami(*w.zamiana.arkusz) << ".\n";
    // The changes are printed before the outcome, also when the set was not written.
    WypiszZmiany(arkusz, w.zamiana, w.pominietoZleWiersze, opcje.wszystkieZmiany, wyjscie);
    if (!w.zapisano()) return nieZapisano(DlaczegoNieZapisano(w, cel, Odbiorca::Terminal));
    // Only a written target enters the map, so a failed one is still open to a later spreadsheet.
    zapisane.emplace(klucz, std::string(arkusz));
    wyjscie << nazwa << ": " << ZapisanoZestaw(w, cel) << '\n';
    // The write's result is released before SprawdzPlik reads the new file back from disk.
    w = {};
    return SprawdzPlik(cel, sciezka, opcje.tryb, wyjscie);
}

}  // namespace

int ZamienArkusze(const Opcje& opcje, std::ostream& wyjscie, std::ostream& bledy) {
    for (const GrupaArkuszy& g : opcje.arkusze) {
        // Every group is checked before any spreadsheet is converted, so a bad call writes
        // nothing. Two spreadsheets with "-o wynik.tst", a file, give exit code 2.
        if (g.arkusze.size() > 1 && !fs::is_directory(SciezkaArgumentu(g.cel))) {
            bledy << "kwizor-check: " << CelNieJestFolderem(g.cel, g.arkusze[0], g.arkusze[1], g.arkusze.size() > 2)
                  << '\n';
            return 2;
        }
    }
    int kod = 0;
    std::map<fs::path, std::string> zapisane;
    for (const GrupaArkuszy& g : opcje.arkusze) {
        for (const std::string& arkusz : g.arkusze) {
            bool dobrze = false;
            try {
                // Running out of memory fails only this spreadsheet, and the rest are still
                // converted.
                dobrze = Zamien(arkusz, Cel(arkusz, g.cel), opcje, zapisane, wyjscie);
            } catch (const std::bad_alloc&) {
                wyjscie << Widoczny(arkusz) << ": " << ZestawuNieZapisano << "\n  " << ZaMaloPamieciNaArkusz << '\n';
            }
            // One failure sets the exit code to 1 but does not stop the loop.
            if (!dobrze) kod = 1;
        }
    }
    return kod;
}

}  // namespace kwizor
