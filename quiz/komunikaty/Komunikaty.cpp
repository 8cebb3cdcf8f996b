/*
 * Turns what the loader reports (a refused set, an early stop in reading, a place in the file, an
 * encoding) into the Polish sentences the program shows. The unnamed helpers keep the
 * start-of-question wording and the two number-limit clauses in one place, so every message that
 * needs them phrases them the same way. File names and texts from the file go through Cytat
 * unshortened, since no limit is passed. Each switch ends in a return for a value outside its
 * enumeration: an empty text, or a general sentence in OpisBledu.
 */
#include "Komunikaty.h"

#include "Cytat.h"

namespace kwizor {
namespace {

// Where a question starts: "(od) wiersza 3, kolumny 14".
std::string OpisMiejscaOd(const Miejsce& m) {
    // The genitive form that reads after "od" ("from"), unlike OpisMiejsca's nominative one:
    // Miejsce {3, 14} gives "wiersza 3, kolumny 14".
    return "wiersza " + std::to_string(m.wiersz) + ", kolumny " + std::to_string(m.kolumna);
}

// Numbers written as Polish texts write them: a minus sign, and a space
// that never breaks a line between the thousands.
constexpr std::string_view ZakresLiczby = "od −32\u00A0768 do 32\u00A0767";
// Used both as a whole reason (OpisPowodu) and as the opening clause of a longer sentence, so it
// starts in lower case.
constexpr std::string_view NajwyzejPytan = "zestaw może mieć najwyżej 32\u00A0767 pytań";

}  // namespace

std::string OpisMiejsca(const Miejsce& m) {
    return "wiersz " + std::to_string(m.wiersz) + ", kolumna " + std::to_string(m.kolumna);
}

// `forma` picks between a clause for a warning line, which already names the question, and a full
// sentence that names the question's number and place; `numer` is used only in the full sentences.
std::string OpisPominiecia(const Pominiecie& p, std::string_view tekst, FormaPominiecia forma) {
    const std::string numer = std::to_string(p.pytanie);
    const bool wOstrzezeniu = forma == FormaPominiecia::WOstrzezeniu;
    switch (p.powod) {
    case PowodPominiecia::NiepelnePytanie:
        if (wOstrzezeniu)
            return "to pytanie jest niepełne (plik kończy się przed numerem poprawnej odpowiedzi) i nie zostanie "
                   "wczytane";
        return "Pytanie nr " + numer + " (od " + OpisMiejscaOd(p.miejsce) +
               ") nie zostanie wczytane: jest niepełne, bo plik kończy się przed numerem poprawnej odpowiedzi.";
    case PowodPominiecia::LiczbaPozaZakresem:
        if (wOstrzezeniu)
            return "to pytanie ma numer poprawnej odpowiedzi " + Cytat(tekst) + " spoza zakresu " +
                   std::string(ZakresLiczby) + ", więc ani ono, ani dalsze pytania nie zostaną wczytane";
        // The place given is that of the number itself (OpisMiejsca), not the question's start,
        // and the sentence says the later questions are lost too.
        return "Pytanie nr " + numer + " i dalsze nie zostaną wczytane: numer poprawnej odpowiedzi " + Cytat(tekst) +
               " (" + OpisMiejsca(p.miejsce) + ") jest spoza zakresu " + std::string(ZakresLiczby) + ".";
    case PowodPominiecia::LimitPytan:
        // The limit stops this question and every one after it, so both forms say "and the further
        // ones".
        if (wOstrzezeniu) return std::string(NajwyzejPytan) + ", więc ani to pytanie, ani dalsze nie zostaną wczytane";
        return "Pytanie nr " + numer + " (od " + OpisMiejscaOd(p.miejsce) +
               ") i dalsze nie zostaną wczytane: " + std::string(NajwyzejPytan) + ".";
    }
    // Reached only for a reason outside the enumeration.
    return {};
}

// The reason alone, without question number or place, for short listings.
std::string OpisPowodu(PowodPominiecia powod) {
    switch (powod) {
    case PowodPominiecia::NiepelnePytanie:
        return "niepełne pytanie: plik kończy się przed numerem poprawnej odpowiedzi";
    case PowodPominiecia::LiczbaPozaZakresem:
        return "numer poprawnej odpowiedzi spoza zakresu " + std::string(ZakresLiczby);
    case PowodPominiecia::LimitPytan: return std::string(NajwyzejPytan);
    }
    return {};
}

// An unknown value gives an empty view, so a sentence built from it just lacks the name.
std::string_view NazwaKodowaniaWTekscie(Kodowanie k) {
    switch (k) {
    case Kodowanie::Windows1250: return "Windows-1250";
    case Kodowanie::Utf8: return "UTF-8";
    case Kodowanie::Utf16LE: return "UTF-16 LE";
    case Kodowanie::Utf16BE: return "UTF-16 BE";
    case Kodowanie::Utf32LE: return "UTF-32 LE";
    case Kodowanie::Utf32BE: return "UTF-32 BE";
    }
    return {};
}

std::string OpisBledu(const BladWczytania& b, std::string_view plik) {
    // The name is quoted in full, with no MaksCytatu limit, so the user sees exactly which file is
    // meant.
    const std::string nazwa = Cytat(plik);
    switch (b.rodzaj) {
    case RodzajBledu::BrakPliku: return "Nie można otworzyć pliku " + nazwa + ": plik nie istnieje.";
    case RodzajBledu::BrakDostepu: return "Nie można otworzyć pliku " + nazwa + ": brak uprawnień do odczytu.";
    case RodzajBledu::NieJestPlikiem:
        return "Nie można wczytać " + nazwa + ": to nie jest zwykły plik (lecz folder, urządzenie albo potok).";
    case RodzajBledu::BladOdczytu: return "Nie można odczytać pliku " + nazwa + ".";
    case RodzajBledu::ZaDlugaSciezka: return "Nie można otworzyć pliku " + nazwa + ": ścieżka jest za długa.";
    case RodzajBledu::PetlaDowiazan:
        return "Nie można otworzyć pliku " + nazwa + ": dowiązania symboliczne tworzą pętlę.";
    case RodzajBledu::BrakPamieci:
        return "Nie można wczytać pliku " + nazwa + ": za mało pamięci, żeby wczytać ten zestaw.";
    case RodzajBledu::ZaDuzy: return "Plik " + nazwa + " jest za duży na zestaw pytań (ponad 512 MB).";
    case RodzajBledu::BrakPytan: {
        // The first question's number did not fit: the loader keeps its
        // text, and the question is whole.
        if (b.miejsce.wiersz > 0 && !b.tekst.empty())
            return "Plik " + nazwa +
                   " nie zawiera ani jednego pytania, które program może wczytać: pierwsze pytanie ma numer "
                   "poprawnej odpowiedzi " +
                   Cytat(b.tekst) + " (" + OpisMiejsca(b.miejsce) + ") spoza zakresu " + std::string(ZakresLiczby) +
                   ", a musi to być 1, 2, 3 albo 4.";
        // Any other BrakPytan: no question has all six items.
        std::string s = "Plik " + nazwa +
                        " nie zawiera ani jednego pełnego pytania. Każde pytanie to sześć "
                        "pozycji: treść, cztery odpowiedzi i numer poprawnej odpowiedzi.";
        // The place is added only when one is known (row above 0); otherwise the sentence ends
        // after the six-item rule.
        if (b.miejsce.wiersz > 0) s += " Pierwsze pytanie (od " + OpisMiejscaOd(b.miejsce) + ") jest niepełne.";
        return s;
    }
    case RodzajBledu::PoprawnaPozaZakresem:
        // Here the number was read but is not 1..4, so the set loads with a question that no
        // button scores; the sentence says so.
        return "W pliku " + nazwa + " pytanie nr " + std::to_string(b.pytanie) + " (" + OpisMiejsca(b.miejsce) +
               ") ma numer poprawnej odpowiedzi " + Cytat(b.tekst) +
               ", a musi to być 1, 2, 3 albo 4. Numer 0 albo 5–255 program wczytuje, ale w takim pytaniu "
               "żaden przycisk nie daje punktu.";
    }
    // Fallback for a kind of error outside the enumeration.
    return "Nie można wczytać pliku " + nazwa + ".";
}

}  // namespace kwizor
