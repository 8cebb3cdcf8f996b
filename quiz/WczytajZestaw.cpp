#include "WczytajZestaw.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "CzytnikPozycji.h"
#include "Polozenie.h"

namespace kwizor {
namespace {

constexpr int PolaTekstowe = 5;

class Wczytywanie {
public:
    explicit Wczytywanie(std::string_view dane) : dane_(dane), kod_(RozpoznajKodowanie(dane)) {
        wynik_.kodowanie = kod_.kodowanie;
    }

    WynikWczytania wykonaj() && {
        const std::int16_t ilosc = policz();
        if (ilosc == 0) {
            BladWczytania b{RodzajBledu::BrakPytan, 1, {}, {}};
            if (wynik_.pominieto) {
                b.miejsce = wynik_.pominieto->miejsce;
                b.tekst = wynik_.pominieto->tekst;
            }
            wynik_.blad = std::move(b);
            return std::move(wynik_);
        }
        zapisz(ilosc);
        return std::move(wynik_);
    }

private:
    Polozenie miejsce(std::size_t offset) const {
        return PolozenieW(dane_, kod_.poczatekTekstu, offset, kod_.kodowanie);
    }

    std::string naUtf8(std::string_view t) const {
        std::string s;
        DopiszJakoUtf8(s, t, kod_.kodowanie, kod_.poprawneUtf8);
        return s;
    }

    // First pass: count the complete, readable questions at the start of the
    // file. Whatever ends the count is kept, so the set's author can be told.
    std::int16_t policz() {
        CzytnikPozycji czytnik(dane_, kod_.poczatekTekstu);
        std::int16_t ilosc = 0;
        std::string_view t;
        while (!czytnik.naKoncu()) {
            const std::size_t poczatek = czytnik.nastepnyZnak();
            const int numer = ilosc + 1;
            if (ilosc == MaksIloscPytan) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LimitPytan, numer, miejsce(poczatek), {}};
                break;
            }
            bool calePytanie = true;
            for (int k = 0; k <= PolaTekstowe && calePytanie; ++k) calePytanie = czytnik.czytaj(t);
            if (!calePytanie) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::NiepelnePytanie, numer, miejsce(poczatek), {}};
                break;
            }
            if (CzytajLiczbe(t).pozaZakresem) {
                wynik_.pominieto = Pominiecie{PowodPominiecia::LiczbaPozaZakresem, numer,
                                              miejsce(czytnik.poczatekPozycji()), naUtf8(t)};
                break;
            }
            ++ilosc;
        }
        return ilosc;
    }

    // Second pass: store the counted questions into slots 1..ilosc. Every
    // read succeeds here, since the first pass read the same bytes.
    void zapisz(std::int16_t ilosc) {
        Pytania pytania(static_cast<std::size_t>(ilosc) + 1);
        CzytnikPozycji czytnik(dane_, kod_.poczatekTekstu);
        std::string_view t;
        for (int i = 1; i <= ilosc; ++i) {
            Pytanie& p = pytania[static_cast<std::size_t>(i)];
            for (std::string* pole : {&p.Tresc, &p.Odp1, &p.Odp2, &p.Odp3, &p.Odp4}) {
                czytnik.czytaj(t);
                DopiszJakoUtf8(*pole, t, kod_.kodowanie, kod_.poprawneUtf8);
            }
            czytnik.czytaj(t);
            const std::int16_t numer = CzytajLiczbe(t).wartosc;
            if (numer < 0 || numer > 255) {
                wynik_.blad = BladWczytania{RodzajBledu::PoprawnaPozaZakresem, i,
                                            miejsce(czytnik.poczatekPozycji()), naUtf8(t)};
                return;
            }
            p.Poprawna = static_cast<std::uint8_t>(numer);
        }
        wynik_.pytania = std::move(pytania);
        wynik_.IloscPytan = ilosc;
    }

    std::string_view dane_;
    RozpoznaneKodowanie kod_;
    WynikWczytania wynik_;
};

WynikWczytania Blad(RodzajBledu rodzaj) {
    WynikWczytania w;
    w.blad = BladWczytania{rodzaj, 0, {}, {}};
    return w;
}

RodzajBledu RodzajZKodu(const std::error_code& kod) {
    if (kod == std::errc::no_such_file_or_directory || kod == std::errc::not_a_directory)
        return RodzajBledu::BrakPliku;
    if (kod == std::errc::permission_denied) return RodzajBledu::BrakDostepu;
    return RodzajBledu::BladOdczytu;
}

}  // namespace

WynikWczytania WczytajZestawZDanych(std::string_view dane) { return Wczytywanie(dane).wykonaj(); }

WynikWczytania WczytajZestaw(const std::filesystem::path& sciezka) {
    namespace fs = std::filesystem;
    std::error_code kod;
    const fs::file_status stan = fs::status(sciezka, kod);
    if (kod) return Blad(RodzajZKodu(kod));
    if (!fs::exists(stan)) return Blad(RodzajBledu::BrakPliku);
    if (!fs::is_regular_file(stan)) return Blad(RodzajBledu::NieJestPlikiem);
    const std::uintmax_t rozmiar = fs::file_size(sciezka, kod);
    if (kod) return Blad(RodzajZKodu(kod));
    if (rozmiar > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);

    errno = 0;
    std::ifstream plik(sciezka, std::ios::binary);
    if (!plik) return Blad(errno == EACCES ? RodzajBledu::BrakDostepu : RodzajBledu::BladOdczytu);

    // Read what is there, even if the file grew or shrank since it was sized.
    std::string dane(static_cast<std::size_t>(rozmiar), '\0');
    plik.read(dane.data(), static_cast<std::streamsize>(dane.size()));
    std::size_t przeczytane = static_cast<std::size_t>(plik.gcount());
    while (plik) {
        std::array<char, 65536> porcja;
        plik.read(porcja.data(), porcja.size());
        const auto n = static_cast<std::size_t>(plik.gcount());
        if (n == 0) break;
        if (przeczytane + n > MaksRozmiarPliku) return Blad(RodzajBledu::ZaDuzy);
        dane.resize(przeczytane);
        dane.append(porcja.data(), n);
        przeczytane += n;
    }
    if (plik.bad()) return Blad(RodzajBledu::BladOdczytu);
    dane.resize(przeczytane);
    return WczytajZestawZDanych(dane);
}

}  // namespace kwizor
