#include "Wczytywanie.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CzytnikBlokowy.h"
#include "CzytnikPozycji.h"
#include "Polozenie.h"
#include "SprawdzanieUtf8.h"
#include "Unicode.h"

namespace kwizor {
namespace {

constexpr int PolaTekstowe = 5;
constexpr int PozycjiPytania = CzytnikBlokowy::PozycjiPytania;

// What a loaded table owns: the block with its texts, and per slot five
// offsets into it and a word with the lengths and the number (see Pytania).
struct TekstyZestawu {
    BlokPamieci blok;
    std::unique_ptr<std::uint32_t[]> poczatki;
    std::unique_ptr<std::uint64_t[]> sloty;
    std::vector<DlugiTekst> dlugie;
};

bool Unicode(Kodowanie k) {
    return k == Kodowanie::Utf16LE || k == Kodowanie::Utf16BE || k == Kodowanie::Utf32LE || k == Kodowanie::Utf32BE;
}

WynikWczytania BrakPamieci() {
    WynikWczytania w;
    w.blad = BladWczytania{RodzajBledu::BrakPamieci, 0, {}, {}};
    return w;
}

// Where reading stopped, or found a number it refuses, to be named in a
// message once the reading is over (how columns are counted depends on the
// encoding, which for a file without a mark is known only at its end).
struct Zdarzenie {
    std::size_t pozPytania = 0;  // where the reading of the question started
    bool naLiczbie = false;      // the place is its number's, not its start
    TekstPozycji liczba;         // the number's text, for the message
};

// Loads a set in one pass over the file's bytes, which become the table's
// block: each question's texts are views into them. A UTF-16 or UTF-32 file
// is turned into UTF-8 first; the texts of a Windows-1250 file are then
// decoded into UTF-8 one after another from the start of the block, over the
// bytes already read, and those of a marked UTF-8 file with broken sequences
// written anew.
//
// A file without a mark is UTF-8 when all of it is valid UTF-8 and it holds
// a letter beyond ASCII. It is checked block by block as its items are read:
// the items are found the same way in either encoding (only a byte order
// mark before an item depends on it, and then the rest is checked at once).
//
// Reading stops at the first question that cannot be stored: incomplete, a
// number beyond 16 bits, or one past the 32,767 a set can hold. The
// questions before it are the set.
class Wczytywanie {
public:
    explicit Wczytywanie(SuroweDane s) : s_(std::move(s)) {}

    WynikWczytania wykonaj() && {
        const std::string_view dane(s_.blok.dane() + s_.poczatek, s_.rozmiar);
        kod_ = RozpoznajZnacznik(dane);
        wynik_.kodowanie = kod_.kodowanie;
        // A UTF-16 or UTF-32 file becomes valid UTF-8; any other is checked.
        const bool sprawdzaj = !Unicode(kod_.kodowanie);
        if (!sprawdzaj) {
            if (!przekoduj()) return BrakPamieci();
            kod_ = {Kodowanie::Utf8, 0, true};
        }
        n_ = s_.poczatek + s_.rozmiar;
        start_ = s_.poczatek + kod_.poczatekTekstu;

        SprawdzanieUtf8 utf8;
        const bool bezZnacznika = kod_.kodowanie == Kodowanie::Windows1250;
        CzytnikBlokowy cz(s_.blok.dane(), start_, n_,
                          bezZnacznika ? CzytnikBlokowy::Znacznik::ZaleznyOdReszty : CzytnikBlokowy::Znacznik::Pomijany,
                          sprawdzaj ? &utf8 : nullptr);
        czytaj(cz);
        cz.sprawdzReszte();
        if (bezZnacznika && utf8.poprawne() && utf8.wielobajtowe()) kod_.kodowanie = wynik_.kodowanie = Kodowanie::Utf8;
        if (sprawdzaj && !bezZnacznika) kod_.poprawneUtf8 = utf8.poprawne();
        // A file of nothing but ASCII is Windows-1250 by name; its texts are
        // the same bytes either way.
        const bool dekoduj = kod_.kodowanie == Kodowanie::Windows1250 && !utf8.poprawne();
        unicode_ = kod_.kodowanie != Kodowanie::Windows1250 || cz.znacznikPomijany();
        zakonczZdarzenia();

        if (ilosc_ == 0) {
            BladWczytania b{RodzajBledu::BrakPytan, 1, {}, {}};
            if (wynik_.pominieto) {
                b.miejsce = wynik_.pominieto->miejsce;
                b.tekst = wynik_.pominieto->tekst;
            }
            wynik_.blad = std::move(b);
        }
        if (wynik_.blad) return std::move(wynik_);
        if (dekoduj && !dekodujCp1250()) return BrakPamieci();
        if (!kod_.poprawneUtf8 && !poprawTeksty()) return BrakPamieci();
        zbudujTabele();
        return std::move(wynik_);
    }

private:
    // The encoding a file's mark gives; a file without one is taken for
    // Windows-1250 until it is read.
    static RozpoznaneKodowanie RozpoznajZnacznik(std::string_view dane) {
        if (dane.starts_with("\xEF\xBB\xBF")) return {Kodowanie::Utf8, 3, true};
        if (dane.starts_with("\xFF\xFE") || dane.starts_with("\xFE\xFF") ||
            dane.starts_with(std::string_view("\0\0\xFE\xFF", 4)))
            return RozpoznajKodowanie(dane.substr(0, 4));
        return {Kodowanie::Windows1250, 0, true};
    }

    // A UTF-16 or UTF-32 file is turned into UTF-8 in a block of its own;
    // from then on it is read as a valid UTF-8 file without a mark.
    bool przekoduj() {
        const std::string_view tekst =
            std::string_view(s_.blok.dane() + s_.poczatek, s_.rozmiar).substr(kod_.poczatekTekstu);
        SuroweDane utf8;
        if (!utf8.blok.zmien(MaksDlugoscUtf8(tekst.size(), kod_.kodowanie) + DopelnienieBloku)) return false;
        utf8.rozmiar = PrzekodujNaUtf8(tekst, kod_.kodowanie, utf8.blok.dane());
        std::memset(utf8.blok.dane() + utf8.rozmiar, 0, DopelnienieBloku);
        s_ = std::move(utf8);
        kod_.poczatekTekstu = 0;
        return true;
    }

    // Room for `sloty` slots, keeping the first `wypelnione` of them.
    void zmienSloty(std::size_t sloty, std::size_t wypelnione) {
        auto poczatki = std::make_unique_for_overwrite<std::uint32_t[]>(PolaTekstowe * sloty);
        auto slowa = std::make_unique_for_overwrite<std::uint64_t[]>(sloty);
        if (wypelnione > 0) {
            std::memcpy(poczatki.get(), poczatki_.get(), PolaTekstowe * wypelnione * sizeof(std::uint32_t));
            std::memcpy(slowa.get(), sloty_.get(), wypelnione * sizeof(std::uint64_t));
        }
        poczatki_ = std::move(poczatki);
        sloty_ = std::move(slowa);
        iloscSlotow_ = sloty;
    }

    std::string_view tekst(const TekstPozycji& t) const { return {s_.blok.dane() + t.poczatek, t.dlugosc}; }

    static OdczytanaLiczba Liczba(std::string_view t) {
        // Nearly every set writes the number as one digit.
        if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') return {static_cast<std::int16_t>(t[0] - '0'), false};
        return CzytajLiczbe(t);
    }

    // Reads the questions in batches and stores their texts as views. After
    // a right-answer number outside 0..255 nothing more is stored (the set
    // will be refused), but the count goes on, so that the refusal also
    // says where the set would have ended.
    void czytaj(CzytnikBlokowy& cz) {
        constexpr std::size_t Partia = 64;
        TekstPozycji pozycje[Partia * PozycjiPytania];
        std::size_t poczatkiPytan[Partia];

        // A question takes at least six bytes, so this many slots always
        // do. They start from what a set of questions of 64 bytes needs and
        // grow when the file holds shorter ones: slots for every six bytes
        // would take several times the file's size.
        const std::size_t maksSlotow = std::min<std::size_t>(MaksIloscPytan, (n_ - start_) / 6 + 1) + 1;
        zmienSloty(std::min(maksSlotow, (n_ - start_) / 64 + 64), 0);
        for (int k = 0; k < PolaTekstowe; ++k) poczatki_[k] = 0;  // slot 0
        sloty_[0] = 0;

        std::size_t ilosc = 0;
        for (;;) {
            if (ilosc == static_cast<std::size_t>(MaksIloscPytan)) {
                if (!cz.naKoncu()) pominiecie(PowodPominiecia::LimitPytan, ilosc, {cz.pozycja(), false, {}});
                break;
            }
            const std::size_t chciane = std::min(Partia, MaksIloscPytan - ilosc);
            const std::size_t przeczytane = cz.czytajPytania(pozycje, poczatkiPytan, chciane);
            const std::size_t pelne = przeczytane / PozycjiPytania;
            if (!wynik_.blad && ilosc + pelne >= iloscSlotow_)
                zmienSloty(std::min(maksSlotow, std::max(2 * iloscSlotow_, ilosc + pelne + 1)), ilosc + 1);
            for (std::size_t q = 0; q < pelne; ++q) {
                const TekstPozycji* const t = pozycje + PozycjiPytania * q;
                const OdczytanaLiczba liczba = Liczba(tekst(t[PolaTekstowe]));
                if (liczba.pozaZakresem) {
                    pominiecie(PowodPominiecia::LiczbaPozaZakresem, ilosc, {poczatkiPytan[q], true, t[PolaTekstowe]});
                    ilosc_ = static_cast<std::int16_t>(ilosc);
                    return;
                }
                ++ilosc;
                if (!wynik_.blad && (liczba.wartosc < 0 || liczba.wartosc > 255)) {
                    wynik_.blad = BladWczytania{RodzajBledu::PoprawnaPozaZakresem, static_cast<int>(ilosc), {}, {}};
                    blad_ = {poczatkiPytan[q], true, t[PolaTekstowe]};
                }
                if (wynik_.blad) continue;
                zapisz(ilosc, t, liczba.wartosc);
            }
            if (przeczytane < chciane * PozycjiPytania) {
                // The file ends inside a question, or only blank lines are left.
                if (przeczytane % PozycjiPytania != 0)
                    pominiecie(PowodPominiecia::NiepelnePytanie, ilosc, {poczatkiPytan[pelne], false, {}});
                break;
            }
        }
        ilosc_ = static_cast<std::int16_t>(ilosc);
    }

    void zapisz(std::size_t slot, const TekstPozycji* t, std::int16_t poprawna) {
        std::uint32_t* const poczatki = poczatki_.get() + PolaTekstowe * slot;
        std::uint64_t slowo = std::uint64_t{static_cast<std::uint8_t>(poprawna)} << Pytania::BitPoprawnej;
        for (int k = 0; k < PolaTekstowe; ++k) {
            poczatki[k] = static_cast<std::uint32_t>(t[k].poczatek);
            std::size_t dlugosc = t[k].dlugosc;
            if (dlugosc >= Pytania::Dlugi) {
                dlugie_.push_back({static_cast<std::uint32_t>(PolaTekstowe * slot + static_cast<std::size_t>(k)),
                                   static_cast<std::uint32_t>(dlugosc)});
                dlugosc = Pytania::Dlugi;
            }
            slowo |= std::uint64_t{dlugosc} << (8 * k);
        }
        sloty_[slot] = slowo;
        // Past the texts, which lie before the number.
        cel_ = t[PolaTekstowe].poczatek;
    }

    // Reading stops before question ilosc + 1.
    void pominiecie(PowodPominiecia powod, std::size_t ilosc, const Zdarzenie& z) {
        wynik_.pominieto = Pominiecie{powod, static_cast<int>(ilosc) + 1, {}, {}};
        pominiete_ = z;
    }

    // The place of an event, found again with the simple reader now that
    // the encoding is known: the question's first character, or its number.
    Polozenie miejsce(const Zdarzenie& z) const {
        const std::string_view dane(s_.blok.dane(), n_);
        CzytnikPozycji cz(dane, z.pozPytania, unicode_);
        std::size_t offset = cz.nastepnyZnak();
        if (z.naLiczbie) {
            std::string_view t;
            for (int k = 0; k < PozycjiPytania; ++k) cz.czytaj(t);
            offset = cz.poczatekPozycji();
        }
        return PolozenieW(dane, start_, offset, kod_.kodowanie);
    }

    void zakonczZdarzenia() {
        if (wynik_.pominieto) {
            wynik_.pominieto->miejsce = miejsce(pominiete_);
            if (pominiete_.naLiczbie) wynik_.pominieto->tekst = doKomunikatu(tekst(pominiete_.liczba));
        }
        if (wynik_.blad && wynik_.blad->rodzaj == RodzajBledu::PoprawnaPozaZakresem) {
            wynik_.blad->miejsce = miejsce(blad_);
            wynik_.blad->tekst = doKomunikatu(tekst(blad_.liczba));
        }
    }

    std::string naUtf8(std::string_view t) const {
        std::string s;
        DopiszJakoUtf8(s, t, kod_.kodowanie, kod_.poprawneUtf8);
        return s;
    }

    // The offending text, as a message quotes it: a number written with
    // megabytes of digits or spaces is cut short, so that the message stays
    // readable and small.
    std::string doKomunikatu(std::string_view t) const {
        constexpr std::size_t Maks = 40;
        if (t.size() <= Maks) return naUtf8(t);
        std::size_t n = Maks;
        if (kod_.kodowanie == Kodowanie::Utf8)
            while (n > 0 && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
        return naUtf8(t.substr(0, n)) + "…";
    }

    // The texts of a Windows-1250 file, decoded into UTF-8 one after another
    // from the start of the block, over the bytes already read. The writing
    // must stay sixteen bytes behind the reading (it stores sixteen bytes at
    // a step). What the items lose (quotes, commas, line breaks) and the room
    // left before the file are the room for the letters to grow into; a
    // question that would take more than there is moves the rest of the file
    // up, by as much as all of the rest can grow, so that this happens once
    // at most.
    bool dekodujCp1250() {
        std::size_t przesuniecie = 0;  // how far the bytes not yet decoded have moved
        std::size_t dlugi = 0;          // the next entry of dlugie_
        std::size_t cel = 0;
        const auto ilosc = static_cast<std::size_t>(ilosc_);
        for (std::size_t slot = 1; slot <= ilosc; ++slot) {
            std::uint32_t* const poczatki = poczatki_.get() + PolaTekstowe * slot;
            const std::uint64_t slowo = sloty_[slot];
            std::size_t dlugosci[PolaTekstowe];
            std::size_t d = dlugi;
            for (int k = 0; k < PolaTekstowe; ++k) {
                const auto dl = static_cast<std::uint8_t>(slowo >> (8 * k));
                dlugosci[k] = dl < Pytania::Dlugi ? dl : dlugie_[d++].dlugosc;
            }
            std::size_t od = poczatki[0] + przesuniecie;
            const std::size_t odstep = od - cel;
            // Each byte grows by two at most.
            if (odstep < 2 * (poczatki[PolaTekstowe - 1] + przesuniecie + dlugosci[PolaTekstowe - 1] - od) + 16) {
                std::size_t przyrost = 0;
                for (int k = 0; k < PolaTekstowe; ++k)
                    przyrost += PrzyrostWUtf8({s_.blok.dane() + poczatki[k] + przesuniecie, dlugosci[k]},
                                              Kodowanie::Windows1250, true);
                if (odstep < przyrost + 16) {
                    const std::size_t o =
                        PrzyrostWUtf8({s_.blok.dane() + od, n_ - od}, Kodowanie::Windows1250, true) + 16 - odstep;
                    if (!s_.blok.zmien(n_ + o + DopelnienieBloku)) return false;
                    std::memmove(s_.blok.dane() + od + o, s_.blok.dane() + od, n_ - od + DopelnienieBloku);
                    n_ += o;
                    przesuniecie += o;
                }
            }
            char* const b = s_.blok.dane();
            std::uint64_t nowe = slowo & ~std::uint64_t{0xFF'FFFF'FFFF};
            for (int k = 0; k < PolaTekstowe; ++k) {
                const std::size_t n =
                    static_cast<std::size_t>(DekodujCp1250ZZapasem(b + poczatki[k] + przesuniecie, dlugosci[k], b + cel) -
                                             (b + cel));
                poczatki[k] = static_cast<std::uint32_t>(cel);
                cel += n;
                if (n < Pytania::Dlugi) {
                    nowe |= std::uint64_t{n} << (8 * k);
                    continue;
                }
                // Decoded texts only grow: a long one stays long, and one
                // that has just become long takes its place in the list.
                nowe |= std::uint64_t{Pytania::Dlugi} << (8 * k);
                const DlugiTekst dt{static_cast<std::uint32_t>(PolaTekstowe * slot + static_cast<std::size_t>(k)),
                                    static_cast<std::uint32_t>(n)};
                if (dlugosci[k] >= Pytania::Dlugi)
                    dlugie_[dlugi++] = dt;
                else
                    dlugie_.insert(dlugie_.begin() + static_cast<std::ptrdiff_t>(dlugi++), dt);
            }
            sloty_[slot] = nowe;
        }
        cel_ = cel;
        return true;
    }

    // A marked UTF-8 file with broken sequences: its texts are written anew,
    // each broken byte as U+FFFD, in a block of their own.
    bool poprawTeksty() {
        const Pytania stare(nullptr, uklad());
        std::size_t potrzeba = 0;
        for (std::size_t i = 1; i < stare.size(); ++i) {
            const Pytanie p = stare[i];
            for (const std::string_view t : {p.Tresc, p.Odp1, p.Odp2, p.Odp3, p.Odp4}) potrzeba += 3 * t.size();
        }
        BlokPamieci nowy;
        if (!nowy.zmien(potrzeba + DopelnienieBloku)) return false;
        std::vector<DlugiTekst> dlugie;
        dlugie.swap(dlugie_);  // `stare` still reads them
        char* cel = nowy.dane();
        for (std::size_t i = 1; i < stare.size(); ++i) {
            const Pytanie p = stare[i];
            TekstPozycji t[PolaTekstowe + 1];
            int k = 0;
            for (const std::string_view s : {p.Tresc, p.Odp1, p.Odp2, p.Odp3, p.Odp4}) {
                char* const koniec = ZapiszJakoUtf8(s, Kodowanie::Utf8, false, cel, false);
                t[k++] = {static_cast<std::size_t>(cel - nowy.dane()), static_cast<std::size_t>(koniec - cel)};
                cel = koniec;
            }
            t[PolaTekstowe].poczatek = static_cast<std::size_t>(cel - nowy.dane());
            zapisz(i, t, p.Poprawna);
        }
        s_.blok = std::move(nowy);
        return true;
    }

    Pytania::Uklad uklad() const {
        return {s_.blok.dane(), poczatki_.get(), sloty_.get(), dlugie_, static_cast<std::size_t>(ilosc_) + 1};
    }

    void zbudujTabele() {
        // What lies past the texts (the rest of the file's bytes) goes back
        // when it is a good part of the block: a set that ends early in a
        // large file. The little left after the texts of a whole set stays,
        // since giving pages back costs more than they are worth.
        if (s_.blok.pojemnosc() - cel_ > s_.blok.pojemnosc() / 4) s_.blok.zmien(cel_);
        const Pytania::Uklad u = uklad();
        auto teksty = std::make_shared<TekstyZestawu>();
        teksty->blok = std::move(s_.blok);
        teksty->poczatki = std::move(poczatki_);
        teksty->sloty = std::move(sloty_);
        teksty->dlugie = std::move(dlugie_);
        wynik_.pytania = Pytania(std::move(teksty), u);
        wynik_.IloscPytan = ilosc_;
    }

    SuroweDane s_;
    RozpoznaneKodowanie kod_;
    bool unicode_ = false;   // a mark before an item is skipped
    std::size_t start_ = 0;  // where the items start in the block
    std::size_t n_ = 0;      // and where the bytes end
    std::size_t cel_ = 0;    // the end of the texts stored so far
    std::int16_t ilosc_ = 0;
    std::unique_ptr<std::uint32_t[]> poczatki_;
    std::unique_ptr<std::uint64_t[]> sloty_;
    std::vector<DlugiTekst> dlugie_;
    std::size_t iloscSlotow_ = 0;
    WynikWczytania wynik_;
    Zdarzenie pominiete_;
    Zdarzenie blad_;
};

}  // namespace

WynikWczytania WczytajZDanych(SuroweDane dane) { return Wczytywanie(std::move(dane)).wykonaj(); }

}  // namespace kwizor
