#include "RaportJson.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "Kawalki.h"
#include "Komunikaty.h"
#include "Utf8.h"
#include "Widoczne.h"

namespace kwizor {

namespace {

using nlohmann::ordered_json;

// JSON escapes only the characters below U+0020. The others that Widoczny
// keeps from a terminal (DEL, the C1 controls such as U+009B, a CSI on many
// terminals, and the marks that turn the direction of text) go out as \u
// escapes too, so that JSON printed to a terminal is as safe as the summary;
// a JSON reader turns them back into the very same characters. They can
// stand only inside strings, and `json` holds whole characters.
void PiszBezpiecznie(std::ostream& wyjscie, std::string_view json) {
    std::size_t od = 0;
    for (std::size_t i = 0; i < json.size();) {
        const unsigned char b = static_cast<unsigned char>(json[i]);
        if (b < 0x7F || (b >= 0x80 && b != 0xC2 && b != 0xD8 && b != 0xE2)) {
            ++i;
            continue;
        }
        const ZnakZUtf8 z = CzytajZnakUtf8(json.substr(i));
        const std::size_t dlugosc = z.dlugosc == 0 ? 1 : z.dlugosc;
        if (z.dlugosc > 0 && ZnakNiewidoczny(z.kod)) {
            wyjscie.write(json.data() + od, static_cast<std::streamsize>(i - od));
            char kod[16];
            std::snprintf(kod, sizeof kod, "\\u%04x", static_cast<unsigned>(z.kod));
            wyjscie << kod;
            od = i + dlugosc;
        }
        i += dlugosc;
    }
    wyjscie.write(json.data() + od, static_cast<std::streamsize>(json.size() - od));
}

// Writes JSON values straight to the stream, as dump(-1) would write them:
// no spaces, bytes that are not UTF-8 replaced by U+FFFD.
class PisarzJson {
public:
    explicit PisarzJson(std::ostream& wyjscie)
        : wyjscie_(wyjscie),
          serializer_(nlohmann::detail::output_adapter<char>(bufor_), ' ', ordered_json::error_handler_t::replace) {}

    PisarzJson& operator<<(const char* znaki) {
        wyjscie_ << znaki;
        return *this;
    }
    PisarzJson& operator<<(const ordered_json& wartosc) {
        serializer_.dump(wartosc, false, false, 0);
        PiszBezpiecznie(wyjscie_, bufor_);
        bufor_.clear();
        return *this;
    }
    // A text of the table, escaped and written a piece at a time. A broken
    // sequence cut at a piece's end gives the same one U+FFFD as inside the
    // text, since no piece ends inside a character.
    PisarzJson& operator<<(std::string_view tekst) {
        wyjscie_ << '"';
        PoKawalkach(tekst, [&](std::string_view czesc) {
            const std::string zapis =
                ordered_json(std::string(czesc)).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
            PiszBezpiecznie(wyjscie_, std::string_view(zapis).substr(1, zapis.size() - 2));  // without its quotes
        });
        wyjscie_ << '"';
        return *this;
    }

private:
    std::ostream& wyjscie_;
    std::string bufor_;  // one value as the serializer wrote it, before PiszBezpiecznie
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
          << ",\"Odp3\":" << p.Odp3 << ",\"Odp4\":" << p.Odp4 << ",\"Poprawna\":" << ordered_json(p.Poprawna) << "}";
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

}  // namespace kwizor
