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
    return {};
}

}  // namespace kwizor
