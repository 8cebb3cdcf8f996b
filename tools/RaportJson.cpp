#include "RaportJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "Komunikaty.h"

namespace {

using nlohmann::ordered_json;

// Writes JSON values straight to the stream, as dump(-1) would write them:
// no spaces, bytes that are not UTF-8 replaced by U+FFFD.
class PisarzJson {
public:
    explicit PisarzJson(std::ostream& wyjscie)
        : wyjscie_(wyjscie),
          serializer_(nlohmann::detail::output_adapter<char>(wyjscie), ' ', ordered_json::error_handler_t::replace) {}

    PisarzJson& operator<<(const char* znaki) {
        wyjscie_ << znaki;
        return *this;
    }
    PisarzJson& operator<<(const ordered_json& wartosc) {
        serializer_.dump(wartosc, false, false, 0);
        return *this;
    }
    // A text of the table, escaped and written a piece at a time, so that
    // a text of megabytes is never copied whole. A piece never ends before a
    // UTF-8 continuation byte: a broken sequence cut at a piece's end gives
    // the same one U+FFFD as inside the text, and the next piece starts
    // where a character may.
    PisarzJson& operator<<(std::string_view tekst) {
        constexpr std::size_t Kawalek = std::size_t{1} << 16;
        if (tekst.size() <= Kawalek) return *this << ordered_json(std::string(tekst));
        wyjscie_ << '"';
        while (!tekst.empty()) {
            std::size_t n = std::min(Kawalek, tekst.size());
            while (n < tekst.size() && (static_cast<unsigned char>(tekst[n]) & 0xC0) == 0x80) ++n;
            const std::string czesc =
                ordered_json(std::string(tekst.substr(0, n))).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
            wyjscie_.write(czesc.data() + 1, static_cast<std::streamsize>(czesc.size() - 2));  // without its quotes
            tekst.remove_prefix(n);
        }
        wyjscie_ << '"';
        return *this;
    }

private:
    std::ostream& wyjscie_;
    nlohmann::detail::serializer<ordered_json> serializer_;
};

}  // namespace

void PiszRaportJson(std::ostream& wyjscie, std::string_view plik, const kwizor::WynikWczytania& wynik,
                    const std::vector<kwizor::Ostrzezenie>& ostrzezenia) {
    PisarzJson j(wyjscie);
    j << "{\"plik\":" << plik << ",\"kodowanie\":" << ordered_json(kwizor::NazwaKodowania(wynik.kodowanie))
      << ",\"IloscPytan\":" << ordered_json(wynik.IloscPytan) << ",\"Pytania\":[";
    for (int i = 1; i <= wynik.IloscPytan; ++i) {
        const kwizor::Pytanie p = wynik.pytania[static_cast<std::size_t>(i)];
        j << (i > 1 ? ",{\"Tresc\":" : "{\"Tresc\":") << p.Tresc << ",\"Odp1\":" << p.Odp1 << ",\"Odp2\":" << p.Odp2
          << ",\"Odp3\":" << p.Odp3 << ",\"Odp4\":" << p.Odp4 << ",\"Poprawna\":" << ordered_json(p.Poprawna)
          << "}";
    }

    ordered_json pominieto = nullptr;
    if (const auto& p = wynik.pominieto)
        pominieto = {{"wiersz", p->miejsce.wiersz},
                     {"kolumna", p->miejsce.kolumna},
                     {"powod", kwizor::OpisPowodu(p->powod)}};
    ordered_json blad = nullptr;
    if (wynik.blad) blad = kwizor::OpisBledu(*wynik.blad, plik);
    j << "],\"pominieto\":" << pominieto << ",\"blad\":" << blad << ",\"ostrzezenia\":[";

    bool pierwsze = true;
    for (const kwizor::Ostrzezenie& o : ostrzezenia) {
        j << (pierwsze ? "" : ",")
          << ordered_json{{"wiersz", o.miejsce.wiersz},
                          {"kolumna", o.miejsce.kolumna},
                          {"pytanie", o.pytanie > 0 ? ordered_json(o.pytanie) : ordered_json(nullptr)},
                          {"rodzaj", kwizor::NazwaRodzaju(o.rodzaj)},
                          {"opis", o.opis}};
        pierwsze = false;
    }
    j << "]}";
}
