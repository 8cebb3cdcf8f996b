/*
 * Turns the outcome of writing a spreadsheet as a set into sentences for a terminal or the window.
 * On a terminal, names pass through Widoczny before Cytat, while the window gets them as they are.
 * DlaczegoNieZapisano reports a write error ahead of a conversion error. The window-only helpers
 * rewrite warnings and build the question about rows without six cells.
 */
#include "ZapisArkuszaSlowami.h"

#include <algorithm>

#include "Cytat.h"
#include "Odmiana.h"
#include "RaportArkusza.h"
#include "Widoczne.h"

namespace kwizor {
namespace {

// Escapes before quoting, so Cytat's own characters never pass through Widoczny.
std::string WidocznyCytat(std::string_view s) { return Cytat(Widoczny(s)); }

}  // namespace

std::string DlaczegoNieZapisano(const WynikZapisuArkusza& w, std::string_view cel, Odbiorca odbiorca) {
    const bool terminal = odbiorca == Odbiorca::Terminal;
    // The write error is used only when the state is NieZapisano and the error is set; any other
    // outcome falls through to the conversion's error.
    if (w.stan == StanZapisuArkusza::NieZapisano && w.bladZapisu) {
        std::string s = "Nie można zapisać pliku " + (terminal ? WidocznyCytat(cel) : Cytat(cel)) + ": " +
                        OpisBleduZapisu(*w.bladZapisu);
        // The --nadpisz hint is added only on a terminal, and only when the target already exists.
        s += terminal && w.bladZapisu->rodzaj == BladZapisu::Rodzaj::Istnieje ? " (opcja --nadpisz go zastąpi)." : ".";
        return s;
    }
    const std::string opis = OpisBleduZamiany(w.zamiana);
    // The window gets the description unescaped. The terminal gets it through Widoczny, plus the
    // option hint when bad rows stopped the conversion and had not been left out.
    if (!terminal) return opis;
    std::string s = Widoczny(opis);
    if (w.zamiana.blad == BladZamiany::ZleWiersze && !w.pominietoZleWiersze)
        s += " Opcja --pomin-zle-wiersze zapisze zestaw z pozostałych wierszy.";
    return s;
}

std::string ZapisanoZestaw(const WynikZapisuArkusza& w, std::string_view cel) {
    // Any encoding other than Kodowanie::Utf8 is named Windows-1250.
    return "zapisano " + Liczebnik(w.zamiana.pytania, "pytanie", "pytania", "pytań") + " do " + WidocznyCytat(cel) +
           " (kodowanie " + (w.zamiana.kodowanie == Kodowanie::Utf8 ? "UTF-8 ze znacznikiem BOM" : "Windows-1250") +
           ").";
}

std::string JuzZapisanoDoCelu(std::string_view cel, std::string_view arkusz) {
    return "Do " + WidocznyCytat(cel) + " zapisano już w tym wywołaniu zestaw z arkusza " + WidocznyCytat(arkusz) + ".";
}

std::string CelNieJestFolderem(std::string_view cel, std::string_view pierwszy, std::string_view drugi, bool wiecej) {
    return WidocznyCytat(cel) + " nie jest folderem, a zestawy z kilku arkuszy (" + WidocznyCytat(pierwszy) + ", " +
           WidocznyCytat(drugi) + (wiecej ? "…" : "") + ") zapisuje się do folderu.";
}

std::string ArkuszZamiastZestawu(const OpisArkusza& a) {
    return "Ten plik to tekst zapisany z arkusza kalkulacyjnego (" + OpisArkuszaSlowami(a) +
           "), nie zestaw pytań. „Zapisz jako zestaw…” zamieni go na zestaw.";
}

void PoprawkaSeparatoraWOknie(std::vector<Ostrzezenie>& ostrzezenia) {
    // A warning ends ". Poprawka: FIX." (quiz/analiza words it so).
    const std::string wPoleceniu = ". Poprawka: " + std::string(Poprawka(RodzajOstrzezenia::InnySeparator)) + ".";
    for (Ostrzezenie& o : ostrzezenia) {
        // Only InnySeparator warnings that still end with kwizor-check's fix are changed, so a
        // second call leaves rewritten ones alone.
        if (o.rodzaj != RodzajOstrzezenia::InnySeparator || !o.opis.ends_with(wPoleceniu)) continue;
        // The new ending also starts ". Poprawka: ", so the warning's own text before it stays
        // whole.
        o.opis.resize(o.opis.size() - wPoleceniu.size());
        o.opis += ". Poprawka: zamień arkusz na zestaw przyciskiem „Zapisz jako zestaw…”.";
    }
}

std::string PytanieOZleWiersze(const WynikZamiany& w) {
    // The first rows only: a box with 20,000 of them would reach far below
    // the screen, its buttons with it.
    std::string s = OpisBleduZamiany(w) + "\n\n";
    const std::size_t pokazane = std::min(w.zleWiersze.size(), std::size_t{PierwszeZleWierszeWPytaniu});
    for (std::size_t i = 0; i < pokazane; ++i) {
        if (i > 0) s += '\n';
        s += OpisZlegoWiersza(w.zleWiersze[i]);
    }
    // Takes the larger of the recorded total and the rows kept. With 12 recorded and 5 shown, 7
    // more are counted; with 0 recorded and 8 kept, 8 - 5 = 3.
    const int reszta = std::max(w.ileZlychWierszy, static_cast<int>(w.zleWiersze.size())) - static_cast<int>(pokazane);
    if (reszta > 0)
        s += "\n…i " + Liczebnik(reszta, "inny wiersz", "inne wiersze", "innych wierszy") + " bez sześciu komórek";
    s += "\n\nPominąć " +
         std::string(Odmiana(static_cast<int>(pokazane) + reszta, "ten wiersz", "te wiersze", "te wiersze")) +
         " i zapisać zestaw z pozostałych?";
    return s;
}

std::string NaglowekZmian(std::string_view arkusz, bool saZmiany) {
    return "Zestaw zapisano z arkusza " + Cytat(arkusz) +
           (saZmiany ? "; &zmiany przy zamianie:" : " bez zmian w tekstach.");
}

}  // namespace kwizor
