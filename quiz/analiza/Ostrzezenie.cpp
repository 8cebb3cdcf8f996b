/*
 * Gives each warning kind a fixed snake_case name and a hint on how to fix it, and gives each
 * reason a question was skipped its own hint. All texts are views of string literals, so they stay
 * valid for the whole run. Analiza::dodaj appends a kind's hint to the warning text through
 * ZPoprawka, which leaves the text unchanged when the hint is empty. Kinds that ask for the same
 * fix return one shared constant, so that fix is always worded the same.
 */
#include "Ostrzezenie.h"

namespace kwizor {

std::string_view NazwaRodzaju(RodzajOstrzezenia r) {
    switch (r) {
    case RodzajOstrzezenia::PustyWiersz: return "pusty_wiersz";
    case RodzajOstrzezenia::PytanieWSrodkuWiersza: return "pytanie_w_srodku_wiersza";
    case RodzajOstrzezenia::PustaTresc: return "pusta_tresc";
    case RodzajOstrzezenia::PustaOdpowiedz: return "pusta_odpowiedz";
    case RodzajOstrzezenia::NumerNieLiczba: return "numer_nie_liczba";
    case RodzajOstrzezenia::BrakPoprawnej: return "brak_poprawnej";
    case RodzajOstrzezenia::NiezamknietyCudzyslow: return "niezamkniety_cudzyslow";
    case RodzajOstrzezenia::TekstPoCudzyslowie: return "tekst_po_cudzyslowie";
    case RodzajOstrzezenia::PodwojnyCudzyslow: return "podwojny_cudzyslow";
    case RodzajOstrzezenia::TakieSameOdpowiedzi: return "takie_same_odpowiedzi";
    case RodzajOstrzezenia::PowtorzonePytanie: return "powtorzone_pytanie";
    case RodzajOstrzezenia::Naglowek: return "naglowek";
    case RodzajOstrzezenia::InnySeparator: return "inny_separator";
    case RodzajOstrzezenia::KodowanieIso88592: return "kodowanie_iso_8859_2";
    case RodzajOstrzezenia::KodowanieCp852: return "kodowanie_cp852";
    case RodzajOstrzezenia::KoniecWczytywania: return "koniec_wczytywania";
    }
    // A value that matches no case, such as one cast from an out-of-range integer, gets an empty
    // name.
    return {};
}

namespace {

// These hints are shared, so that kinds needing the same fix describe it in identical words.
constexpr std::string_view WpiszNumer = "wpisz numer poprawnej odpowiedzi: 1, 2, 3 albo 4";
constexpr std::string_view WpiszTekst = "wpisz brakujący tekst (dwa przecinki obok siebie to pusta pozycja)";
constexpr std::string_view ZapiszWUtf8 =
    "zapisz plik w UTF-8 w edytorze, który pokazuje w nim poprawne polskie litery "
    "(w Notatniku: Plik → Zapisz jako → Kodowanie: UTF-8)";

}  // namespace

// Every kind except KoniecWczytywania has a hint. Its empty view makes ZPoprawka return the
// warning text without the ". Poprawka: …" part.
std::string_view Poprawka(RodzajOstrzezenia r) {
    switch (r) {
    case RodzajOstrzezenia::PustyWiersz: return "usuń puste wiersze; pytań nie oddziela się pustymi wierszami";
    case RodzajOstrzezenia::PytanieWSrodkuWiersza:
        return "w pytaniu przed nim dopisz brakującą część albo usuń nadmiarową";
    case RodzajOstrzezenia::PustaTresc: return WpiszTekst;
    case RodzajOstrzezenia::PustaOdpowiedz: return WpiszTekst;
    case RodzajOstrzezenia::NumerNieLiczba: return WpiszNumer;
    case RodzajOstrzezenia::BrakPoprawnej: return WpiszNumer;
    case RodzajOstrzezenia::NiezamknietyCudzyslow: return "dopisz cudzysłów zamykający";
    case RodzajOstrzezenia::TekstPoCudzyslowie: return "wstaw w cudzysłów cały tekst pozycji";
    case RodzajOstrzezenia::PodwojnyCudzyslow: return "użyj cudzysłowu drukarskiego „…” albo apostrofów";
    case RodzajOstrzezenia::TakieSameOdpowiedzi: return "zmień jedną z nich";
    case RodzajOstrzezenia::PowtorzonePytanie: return "usuń powtórzone pytanie";
    case RodzajOstrzezenia::Naglowek: return "usuń wiersz nagłówka";
    // The one hint for a set saved with semicolons or tabs, in the warning
    // and in the refusal line alike.
    case RodzajOstrzezenia::InnySeparator:
        return "zamień arkusz na zestaw poleceniem kwizor-check --z-arkusza ARKUSZ.csv -o ZESTAW.tst";
    case RodzajOstrzezenia::KodowanieIso88592: return ZapiszWUtf8;
    case RodzajOstrzezenia::KodowanieCp852: return ZapiszWUtf8;
    // The end of loading has no fix to suggest, so its text stays bare.
    case RodzajOstrzezenia::KoniecWczytywania: return {};
    }
    return {};
}

// These hints are for questions the loader skipped. They are keyed by the skip reason, not by a
// warning kind.
std::string_view PoprawkaPominiecia(PowodPominiecia p) {
    switch (p) {
    case PowodPominiecia::NiepelnePytanie: return "uzupełnij to pytanie albo je usuń";
    case PowodPominiecia::LiczbaPozaZakresem: return WpiszNumer;
    // The question limit is written with a no-break space, so the number cannot be split across
    // two lines.
    case PowodPominiecia::LimitPytan: return "podziel zestaw na kilka plików, po najwyżej 32\u00A0767 pytań";
    }
    return {};
}

}  // namespace kwizor
