#include "Komunikaty.h"

namespace kwizor {
namespace {

std::string Cytat(std::string_view s) {
    std::string w = "„";
    w += s;
    w += "”";
    return w;
}

}  // namespace

std::string OpisMiejsca(const Polozenie& m) {
    return "wiersz " + std::to_string(m.wiersz) + ", kolumna " + std::to_string(m.kolumna);
}

std::string OpisPominiecia(const Pominiecie& p, std::string_view tekst, FormaPominiecia forma) {
    const bool wPodsumowaniu = forma == FormaPominiecia::WPodsumowaniu;
    std::string s = wPodsumowaniu ? "Wczytywanie" : "wczytywanie";
    s += " kończy się przed pytaniem nr " + std::to_string(p.pytanie);
    if (wPodsumowaniu) s += " (" + OpisMiejsca(p.miejsce) + ")";
    s += ": ";
    s += OpisPowodu(p.powod);
    if (!tekst.empty()) s += " (" + Cytat(tekst) + ")";
    s += wPodsumowaniu ? ". Dalsza część pliku zostanie pominięta." : "; dalsza część pliku zostanie pominięta";
    return s;
}

std::string_view OpisPowodu(PowodPominiecia powod) {
    switch (powod) {
    case PowodPominiecia::NiepelnePytanie:
        return "niepełne pytanie: plik kończy się przed numerem poprawnej odpowiedzi";
    case PowodPominiecia::LiczbaPozaZakresem:
        return "numer poprawnej odpowiedzi poza zakresem od -32768 do 32767";
    case PowodPominiecia::LimitPytan:
        return "zestaw może mieć najwyżej 32767 pytań";
    }
    return {};
}

std::string OpisBledu(const BladWczytania& b, std::string_view plik) {
    const std::string nazwa = Cytat(plik);
    switch (b.rodzaj) {
    case RodzajBledu::BrakPliku:
        return "Nie można otworzyć pliku " + nazwa + ": plik nie istnieje.";
    case RodzajBledu::BrakDostepu:
        return "Nie można otworzyć pliku " + nazwa + ": brak uprawnień do odczytu.";
    case RodzajBledu::NieJestPlikiem:
        return "Nie można wczytać " + nazwa +
               ": to nie jest zwykły plik (lecz folder, urządzenie albo potok).";
    case RodzajBledu::BladOdczytu:
        return "Nie można odczytać pliku " + nazwa + ".";
    case RodzajBledu::ZaDlugaSciezka:
        return "Nie można otworzyć pliku " + nazwa + ": ścieżka jest za długa.";
    case RodzajBledu::PetlaDowiazan:
        return "Nie można otworzyć pliku " + nazwa + ": dowiązania symboliczne tworzą pętlę.";
    case RodzajBledu::BrakPamieci:
        return "Nie można wczytać pliku " + nazwa + ": za mało pamięci, żeby wczytać ten zestaw.";
    case RodzajBledu::ZaDuzy:
        return "Plik " + nazwa + " jest za duży na zestaw pytań (ponad 512 MB).";
    case RodzajBledu::BrakPytan: {
        std::string s = "Plik " + nazwa +
                        " nie zawiera ani jednego pełnego pytania. Każde pytanie to sześć "
                        "pozycji: treść, cztery odpowiedzi i numer poprawnej odpowiedzi.";
        if (b.miejsce.wiersz > 0) s += " Pierwsze pytanie urywa się: " + OpisMiejsca(b.miejsce) + ".";
        return s;
    }
    case RodzajBledu::PoprawnaPozaZakresem:
        return "W pliku " + nazwa + " pytanie nr " + std::to_string(b.pytanie) + " (" +
               OpisMiejsca(b.miejsce) + ") ma numer poprawnej odpowiedzi " + Cytat(b.tekst) +
               ", a dozwolone są liczby od 0 do 255.";
    }
    return "Nie można wczytać pliku " + nazwa + ".";
}

}  // namespace kwizor
