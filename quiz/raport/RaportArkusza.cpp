#include "RaportArkusza.h"

#include <algorithm>
#include <array>

#include "Cytat.h"
#include "Komunikaty.h"
#include "Odmiana.h"
#include "Pytanie.h"
#include "ZmianyArkusza.h"

namespace kwizor {
namespace {

std::string Cudzyslowy(const Zmiana& z) {
    // The count covers both opening and closing replacements; the next two lines pick the wording
    // for the count and for which quote marks were used.
    const int n = z.ile + z.ileZamykajacych;
    // A single character is named without its count, as in "zamieniono znak".
    const std::string ile = n == 1 ? "znak" : Liczebnik(n, "znak", "znaki", "znaków");
    const char* na = z.ile > 0 && z.ileZamykajacych > 0 ? "„ i ”" : z.ile > 0 ? "„" : "”";
    return "zamieniono " + ile + " \" na " + na + " (w zestawie znak \" kończy tekst)";
}

std::string PodzialyWierszy(int n) {
    // One break is named without a number and in the singular ("na spację"); more are counted and
    // take the plural "spacje".
    const std::string ile =
        n == 1 ? "podział wiersza na spację" : Liczebnik(n, "podział", "podziały", "podziałów") + " wiersza na spacje";
    return "zamieniono " + ile + " (w zestawie koniec wiersza kończy tekst)";
}

std::string ZleWiersze(const WynikZamiany& w) {
    // Counted whole, though only the first rows may be kept.
    const std::vector<ZlyWiersz>& zle = w.zleWiersze;
    // The larger of the full count and the kept list, so the number shown is never below the rows
    // actually listed.
    const int n = std::max(w.ileZlychWierszy, static_cast<int>(zle.size()));
    // With no row kept, "0" stands in the sentence in place of a row number.
    const std::string pierwszy = zle.empty() ? std::string("0") : std::to_string(zle.front().wiersz);
    const std::string komorki =
        " dokładnie sześciu komórek (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi), a ";
    if (n == 1)
        return "Wiersz " + pierwszy + " nie ma" + komorki +
               "pytania nie da się z niego ułożyć bez zgadywania. Popraw ten wiersz w arkuszu albo go pomiń.";
    return Liczebnik(n, "wiersz", "wiersze", "wierszy") + " (pierwszy to wiersz " + pierwszy + ")" +
           std::string(Odmiana(n, " nie ma", " nie mają", " nie ma")) + komorki +
           "pytań nie da się z nich ułożyć bez zgadywania. Popraw te wiersze w arkuszu albo je pomiń.";
}

// A quote that took in the rows after its own: where it opens, what it
// did, and how to put it right in the spreadsheet.
std::string CudzyslowPrzezWiersze(const OtwartyCudzyslow& c) {
    std::string s = MiejsceWArkuszu(c.wiersz, c.kolumna);
    // For a place in a row, this turns the opening "wiersz" into "Wiersz" so that the sentence can
    // start with it.
    if (!s.empty()) s[0] = 'W';
    s += ": cudzysłów na początku komórki ";
    // `zamyka` tells a quote that closed `wierszy` rows further on apart from one that ran to the
    // end of the file.
    s += c.zamyka ? "zamyka się dopiero " + Liczebnik(c.wierszy, "wiersz", "wiersze", "wierszy") + " dalej"
                  : std::string("nie zamyka się aż do końca pliku");
    // With 0 rows swallowed, the quote only took in the rest of its own row.
    if (c.wierszy > 0)
        s += ", więc ta komórka wchłonęła " +
             Liczebnik(c.wierszy, "następny wiersz", "następne wiersze", "następnych wierszy") + " arkusza.";
    else
        s += ", więc do tej jednej komórki trafiła cała reszta wiersza.";
    s += " Popraw to w arkuszu: zamknij ten cudzysłów tam, gdzie kończy się tekst komórki, albo go usuń, "
         "i zapisz arkusz jeszcze raz.";
    return s;
}

// The limit is written through Liczebnik as well, so it reads "32 767 pytań" with a space that
// does not break.
std::string ZaDuzoPytan(int pytania) {
    return "Arkusz ma " + Liczebnik(pytania, "pytanie", "pytania", "pytań") + ", a zestaw mieści najwyżej " +
           Liczebnik(MaksIloscPytan, "pytanie", "pytania", "pytań") + ". Podziel arkusz na części, w każdej najwyżej " +
           Liczebnik(MaksIloscPytan, "pytanie", "pytania", "pytań") + ", i zapisz każdą jako osobny zestaw.";
}

}  // namespace

std::string_view NazwaSeparatora(char separator) {
    switch (separator) {
    case ';': return "średniki";
    case '\t': return "tabulatory";
    case ',': return "przecinki";
    }
    // Any separator other than the three known ones.
    return "inne znaki";
}

std::string OpisArkuszaSlowami(const OpisArkusza& a) {
    std::string s = "arkusz rozdzielany: " + std::string(NazwaSeparatora(a.separator)) + ", kodowanie " +
                    std::string(NazwaKodowaniaWTekscie(a.kodowanie));
    if (a.naglowek) s += ", z wierszem nagłówka";
    return s;
}

std::string MiejsceWArkuszu(int wiersz, int kolumna) {
    // Row 0 stands for the whole file.
    if (wiersz == 0) return "cały plik";
    std::string s = "wiersz " + std::to_string(wiersz);
    // Without a positive column, only the row is named.
    if (kolumna <= 0) return s;
    static constexpr std::array<std::string_view, 6> Kolumny = {"pytanie",     "odpowiedź 1",
                                                                "odpowiedź 2", "odpowiedź 3",
                                                                "odpowiedź 4", "numer poprawnej odpowiedzi"};
    s += ", kolumna ";
    // Columns 1..26 get letters as in a spreadsheet; beyond that they get numbers. For example,
    // column 3 gives "C (odpowiedź 2)".
    if (kolumna <= 26) {
        s += static_cast<char>('A' + kolumna - 1);
    } else {
        s += std::to_string(kolumna);
    }
    // Only the first six columns have a role in a question, so only they get a name in brackets.
    if (kolumna <= 6) {
        s += " (";
        s += Kolumny[static_cast<std::size_t>(kolumna - 1)];
        s += ")";
    }
    return s;
}

std::string OpisZmiany(const Zmiana& z) {
    switch (z.rodzaj) {
    case RodzajZmiany::NiepoprawneUtf8: return "bajty, które nie są poprawnym UTF-8, zamieniono na znak �";
    case RodzajZmiany::PusteWiersze:
        // A range of one row (doWiersza not past wiersz) is worded in the singular.
        if (z.doWiersza <= z.wiersz) return "pominięto pusty wiersz";
        return "pominięto puste wiersze od " + std::to_string(z.wiersz) + " do " + std::to_string(z.doWiersza);
    case RodzajZmiany::Naglowek:
        return "pominięto wiersz nagłówka (jego szósta komórka, " + Cytat(z.tekst) + ", nie jest numerem odpowiedzi)";
    case RodzajZmiany::NiezamknietaKomorka:
        return "cudzysłów na początku komórki nie zamyka się aż do końca pliku: "
               "cała reszta pliku trafiła do tej komórki";
    case RodzajZmiany::TekstPoCudzyslowie:
        return "tekst po cudzysłowie zamykającym komórkę, " + Cytat(z.tekst) +
               ", dołączono do niej (jeśli cudzysłów miał zamykać całą komórkę, popraw ją w arkuszu)";
    case RodzajZmiany::Cudzyslowy: return Cudzyslowy(z);
    case RodzajZmiany::PodzialyWierszy: return PodzialyWierszy(z.ile);
    case RodzajZmiany::ZnakPozaCp1250:
        return "znaku " + Cytat(z.tekst) + " nie ma w Windows-1250, więc zestaw zapisano w UTF-8 ze znacznikiem BOM";
    case RodzajZmiany::PrzypadkoweUtf8:
        return "bajty tego zestawu w Windows-1250 tworzą przypadkiem poprawne UTF-8 i program wczytałby "
               "go jako UTF-8, więc zapisano go w UTF-8 ze znacznikiem BOM";
    }
    return {};
}

std::string OpisZlegoWiersza(const ZlyWiersz& w) {
    // The count is used as it is, and the noun takes the accusative form after "ma": 5 gives "ma 5
    // komórek", 2 gives "ma 2 komórki".
    return "wiersz " + std::to_string(w.wiersz) + " ma " + std::to_string(w.komorek) + " " +
           std::string(Odmiana(w.komorek, "komórkę", "komórki", "komórek")) +
           " zamiast sześciu (pytanie, cztery odpowiedzi, numer poprawnej odpowiedzi)";
}

std::vector<std::string> WierszeZmian(const WynikZamiany& w, bool pominiete) {
    // ListaZmian decides which entries there are; here each entry is copied into its own string.
    const ListaZmian lista(w, pominiete);
    std::vector<std::string> teksty;
    teksty.reserve(lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i) teksty.push_back(lista[i]);
    return teksty;
}

std::string OpisBleduZamiany(const WynikZamiany& w) {
    // With no conversion error there is nothing to say.
    if (!w.blad) return {};
    switch (*w.blad) {
    case BladZamiany::NieArkusz:
        return "To nie wygląda na arkusz zapisany jako tekst: żaden wiersz nie ma choćby czterech komórek "
               "rozdzielonych średnikami, tabulatorami ani przecinkami.";
    case BladZamiany::ZleWiersze: return ZleWiersze(w);
    case BladZamiany::BrakPytan: return "W arkuszu nie ma ani jednego pytania, czyli wiersza z sześcioma komórkami.";
    // Without the quote's details, the text is empty.
    case BladZamiany::CudzyslowPrzezWiersze: return w.cudzyslow ? CudzyslowPrzezWiersze(*w.cudzyslow) : std::string();
    case BladZamiany::ZaDuzoPytan: return ZaDuzoPytan(w.pytaniaWArkuszu);
    }
    return {};
}

std::string OpisBleduZapisu(const BladZapisu& b) {
    if (b.rodzaj == BladZapisu::Rodzaj::Istnieje) return "taki plik już istnieje";
    // Refused whether or not overwriting was asked for, so the advice is to pick another name.
    if (b.rodzaj == BladZapisu::Rodzaj::NieZwyklyPlik) {
        // Never "replace it": no option will, nor should.
        std::string s = "to nie jest zwykły plik";
        switch (b.czym) {
        case BladZapisu::Czym::Folder: s += ", tylko folder"; break;
        case BladZapisu::Czym::Urzadzenie: s += ", tylko urządzenie"; break;
        case BladZapisu::Czym::Potok: s += ", tylko potok (FIFO)"; break;
        case BladZapisu::Czym::Gniazdo: s += ", tylko gniazdo"; break;
        case BladZapisu::Czym::Nieznane: break;
        }
        return s + "; zapisz zestaw pod inną nazwą";
    }
    // Maps the system's own code to a portable condition, so the errc comparisons below match on
    // each platform.
    const std::error_condition w = b.kod.default_error_condition();
    // A part of the path that is not a folder is reported the same way as a missing one.
    if (w == std::errc::no_such_file_or_directory || w == std::errc::not_a_directory) return "nie ma takiego folderu";
    if (w == std::errc::permission_denied || w == std::errc::operation_not_permitted)
        return "brak uprawnień do zapisu w tym miejscu";
    // A file too large for the system is also worded as a disk with no room.
    if (w == std::errc::no_space_on_device || w == std::errc::file_too_large) return "brak miejsca na dysku";
    if (w == std::errc::read_only_file_system) return "dysk jest tylko do odczytu";
    if (w == std::errc::is_a_directory) return "to jest folder";
    if (w == std::errc::filename_too_long) return "ścieżka jest za długa";
    // Any other error shows its raw numeric value.
    return "system nie pozwolił zapisać pliku (kod błędu " + std::to_string(b.kod.value()) + ")";
}

}  // namespace kwizor
