#include "RaportJson.h"

#include "Komunikaty.h"

nlohmann::ordered_json RaportJson(std::string_view plik, const kwizor::WynikWczytania& wynik,
                                  const std::vector<kwizor::Ostrzezenie>& ostrzezenia) {
    using nlohmann::ordered_json;
    ordered_json pytania = ordered_json::array();
    for (int i = 1; i <= wynik.IloscPytan; ++i) {
        const kwizor::Pytanie& p = wynik.pytania[static_cast<std::size_t>(i)];
        pytania.push_back({{"Tresc", p.Tresc},
                           {"Odp1", p.Odp1},
                           {"Odp2", p.Odp2},
                           {"Odp3", p.Odp3},
                           {"Odp4", p.Odp4},
                           {"Poprawna", p.Poprawna}});
    }

    ordered_json pominieto = nullptr;
    if (const auto& p = wynik.pominieto)
        pominieto = {{"wiersz", p->miejsce.wiersz},
                     {"kolumna", p->miejsce.kolumna},
                     {"powod", kwizor::OpisPowodu(p->powod)}};

    ordered_json blad = nullptr;
    if (wynik.blad) blad = kwizor::OpisBledu(*wynik.blad, plik);

    ordered_json lista = ordered_json::array();
    for (const kwizor::Ostrzezenie& o : ostrzezenia)
        lista.push_back({{"wiersz", o.miejsce.wiersz},
                         {"kolumna", o.miejsce.kolumna},
                         {"pytanie", o.pytanie > 0 ? ordered_json(o.pytanie) : ordered_json(nullptr)},
                         {"rodzaj", kwizor::NazwaRodzaju(o.rodzaj)},
                         {"opis", o.opis}});

    return {{"plik", plik},
            {"kodowanie", kwizor::NazwaKodowania(wynik.kodowanie)},
            {"IloscPytan", wynik.IloscPytan},
            {"Pytania", std::move(pytania)},
            {"pominieto", std::move(pominieto)},
            {"blad", std::move(blad)},
            {"ostrzezenia", std::move(lista)}};
}
