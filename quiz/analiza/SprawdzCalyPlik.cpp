// What only the whole file can tell: its lines split by semicolons or tabs
// instead of commas (a spreadsheet's export), and a Windows-1250 file that
// looks written in another Polish code page.

#include "Analiza.h"
#include "TekstUtf8.h"

#include "PodobneKodowania.h"

namespace kwizor::analiza {

// Lines with no comma but with semicolons or tabs between their items:
// a spreadsheet saved with another separator. Each such line is one
// item. One warning, at the first of them.
void Analiza::sprawdzSeparatory() {
    constexpr int MinSeparatorow = 3;
    const std::vector<std::size_t>& wiersze = miejsca_.poczatkiWierszy();
    std::size_t pierwszy = 0, ile = 0;
    int wierszeZTrescia = 0;
    bool tabulatory = false;
    for (std::size_t w = 0; w < wiersze.size(); ++w) {
        const std::size_t od = wiersze[w];
        const std::size_t doo = w + 1 < wiersze.size() ? wiersze[w + 1] : d_.size();
        int przecinki = 0, sredniki = 0, taby = 0;
        std::size_t pierwszySrednik = 0, pierwszyTab = 0;
        bool wCudzyslowie = false, tresc = false, czekaTab = false;
        for (std::size_t i = od; i < doo && przecinki == 0; ++i) {
            const char c = d_[i];
            if (c == '"') wCudzyslowie = !wCudzyslowie;
            if (wCudzyslowie && c != '"') continue;
            if (c == ',') {
                ++przecinki;
                tresc = true;
            } else if (c == ';') {
                if (sredniki++ == 0) pierwszySrednik = i;
            } else if (c == '\t') {
                if (tresc && !czekaTab) {
                    czekaTab = true;
                    if (taby == 0) pierwszyTab = i;
                }
            } else if (c != ' ' && !KoniecWiersza(c)) {
                if (czekaTab) ++taby;
                czekaTab = false;
                tresc = true;
            }
        }
        if (tresc) ++wierszeZTrescia;
        if (przecinki > 0 || (sredniki < MinSeparatorow && taby < MinSeparatorow)) continue;
        wierszeBezPrzecinka_.push_back(static_cast<int>(w + 1));
        if (ile++ == 0) {
            tabulatory = sredniki < MinSeparatorow;
            pierwszy = tabulatory ? pierwszyTab : pierwszySrednik;
        }
    }
    // A line or two in a set may well be a text with semicolons in it; a
    // spreadsheet's export has them on (nearly) every line.
    if (ile == 0 || 2 * ile < static_cast<std::size_t>(wierszeZTrescia)) {
        wierszeBezPrzecinka_.clear();
        return;
    }
    dodaj(RodzajOstrzezenia::InnySeparator, pierwszy, pytanieW(pierwszy), [&] {
        return std::string("pozycje rozdzielają tu ") + (tabulatory ? "tabulatory" : "średniki") +
               ", a nie przecinki, więc program bierze cały wiersz za jedną pozycję (takich wierszy: " +
               std::to_string(ile) + ")";
    });
}

void Analiza::sprawdzKodowanie() {
    if (k_ != Kodowanie::Windows1250) return;
    const auto inne = RozpoznajInneKodowanie(d_.substr(start_));
    if (!inne) return;
    const std::size_t offset = start_ + inne->offset;
    // The word it stands in, to show as it loads and as it was meant.
    auto wSlowie = [&](std::size_t i) {
        const char c = d_[i];
        return c != ',' && c != '"' && c != ' ' && c != '\t' && !KoniecWiersza(c);
    };
    std::size_t od = offset, doo = offset + 1;
    while (od > start_ && offset - od < 20 && wSlowie(od - 1)) --od;
    while (doo < d_.size() && doo - offset < 20 && wSlowie(doo)) ++doo;
    const std::string_view slowo = d_.substr(od, doo - od);
    std::string jest;
    DopiszJakoUtf8(jest, slowo, Kodowanie::Windows1250, true);
    const bool iso = inne->kodowanie == PodobneKodowanie::Iso88592;
    dodaj(iso ? RodzajOstrzezenia::KodowanieIso88592 : RodzajOstrzezenia::KodowanieCp852, offset, pytanieW(offset),
          [&] {
              return std::string("plik wygląda na zapisany w ") + (iso ? "ISO-8859-2" : "kodowaniu DOS (CP852)") +
                     ", a program czyta go jako Windows-1250: uczeń widzi „" + jest + "”, a miało być zapewne „" +
                     JakoInneKodowanie(slowo, inne->kodowanie) + "”";
          });
}

}  // namespace kwizor::analiza
