/*
 * Splits spreadsheet text into rows one call at a time. wiersz moves poz_ past each row's line
 * break, records the row's span and number, and keeps its first cells as views into the text. A
 * quoted cell keeps its doubled quotes raw, and tekst undoes them only when the text is asked for.
 * przezWiersze measures a quoted cell that runs past its line, so a caller can tell a multi-line
 * cell from a stray quote.
 */
#include "CzytnikArkusza.h"

namespace kwizor::arkusz {
namespace {

bool Odstep(char c) { return c == ' ' || c == '\t'; }

bool Podzial(char c) { return c == '\r' || c == '\n'; }

// Where the first line break in `t` stands; its size when there is none.
std::size_t PierwszyPodzial(std::string_view t) {
    return static_cast<std::size_t>(std::find_if(t.begin(), t.end(), Podzial) - t.begin());
}

// The line breaks in `t` (CR LF, LF or CR, each one).
int Podzialy(std::string_view t) {
    int n = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        n += t[i] == '\n' || (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n'));
    return n;
}

}  // namespace

std::string Komorka::tekst() const {
    std::string s;
    s.reserve(surowa.size() + poCudzyslowie.size());
    if (!wCudzyslowie) {
        s = surowa;
        return s;
    }
    for (std::size_t i = 0; i < surowa.size(); ++i) {
        s += surowa[i];
        // Inside surowa the reader leaves every quote doubled, so skipping the next byte keeps one
        // of each pair: raw a""b gives a"b.
        if (surowa[i] == '"') ++i;  // the second of a doubled quote
    }
    s += poCudzyslowie;
    return s;
}

KomorkaPrzezWiersze CzytnikArkusza::przezWiersze(const Komorka& k, int kolumna) const {
    KomorkaPrzezWiersze p;
    p.kolumna = kolumna;
    p.niezamknieta = k.niezamknieta;
    p.tekstPo = !k.poCudzyslowie.empty();
    int wLinii = 0;
    for (const char c : k.surowa) {
        if (c == sep_) {
            // The count restarts at each line break: "a;b\nc;d;e" gives 2.
            p.separatoryWLinii = std::max(p.separatoryWLinii, ++wLinii);
        } else if (Podzial(c)) {
            wLinii = 0;
        }
    }
    p.podzialy = Podzialy(k.surowa);
    // The line break that ends the file ends the row an unclosed quote
    // stands in; it takes in no other row.
    if (k.niezamknieta && (k.surowa.ends_with('\n') || k.surowa.ends_with('\r'))) --p.podzialy;
    const std::string_view linia = k.surowa.substr(0, PierwszyPodzial(k.surowa));
    // The cells the first line would show if the quote were plain: its separators plus one.
    p.komorekWLinii = 1 + static_cast<int>(std::count(linia.begin(), linia.end(), sep_));
    return p;
}

bool CzytnikArkusza::wiersz(Wiersz& w) {
    w = Wiersz{};
    const std::size_t n = t_.size();
    if (poz_ >= n) return false;
    poczatek_ = poz_;
    ++numer_;
    std::size_t i = poz_;
    for (;;) {
        Komorka k;
        if (i < n && t_[i] == '"') {
            k.wCudzyslowie = true;
            const std::size_t od = ++i;
            for (;;) {
                // A doubled quote is skipped whole. If no lone quote comes before the end, the
                // cell takes the rest of the text and is marked unclosed.
                i = t_.find('"', i);
                if (i == std::string_view::npos) {
                    i = n;
                    k.niezamknieta = true;
                    break;
                }
                if (i + 1 < n && t_[i + 1] == '"') {
                    i += 2;
                    continue;
                }
                break;
            }
            k.surowa = t_.substr(od, i - od);
            if (i < n) ++i;  // the closing quote
            const std::size_t reszta = i;
            while (i < n && t_[i] != sep_ && t_[i] != '\r' && t_[i] != '\n') ++i;
            k.poCudzyslowie = t_.substr(reszta, i - reszta);
        } else {
            const std::size_t od = i;
            while (i < n && t_[i] != sep_ && t_[i] != '\r' && t_[i] != '\n') ++i;
            k.surowa = t_.substr(od, i - od);
        }
        if (k.niezamknieta || !k.poCudzyslowie.empty()) w.zleCudzyslowy = true;
        if (k.wCudzyslowie && !w.przezWiersze && (k.niezamknieta || PierwszyPodzial(k.surowa) < k.surowa.size()))
            w.przezWiersze = przezWiersze(k, w.ile + 1);
        // Only the first seven cells are kept, but ile and doNiepustej count every cell.
        if (w.ile < ZapamietaneKomorki) w.komorki[static_cast<std::size_t>(w.ile)] = k;
        ++w.ile;
        if (!k.pusta()) w.doNiepustej = w.ile;
        // A separator goes on to the next cell; a line break or the end of the text ends the row.
        if (i < n && t_[i] == sep_) {
            ++i;
            continue;
        }
        koniec_ = i;
        // A break at the very end leaves poz_ at n, so the next call returns false and starts no
        // row.
        if (i < n) i += (t_[i] == '\r' && i + 1 < n && t_[i + 1] == '\n') ? 2 : 1;
        poz_ = i;
        break;
    }
    const Komorka& pierwsza = w.komorki[0];
    const bool jednaZwykla = w.ile == 1 && !pierwsza.wCudzyslowie;
    w.pusty = w.doNiepustej == 0 ||
              (jednaZwykla && std::all_of(pierwsza.surowa.begin(), pierwsza.surowa.end(), Odstep)) ||
              (jednaZwykla && pierwsza.surowa == "\x1A" && poz_ >= n);
    return true;
}

}  // namespace kwizor::arkusz
