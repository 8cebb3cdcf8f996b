#include "PodgladPytan.h"

#include "TekstyPytan.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"

namespace kwizor {

namespace {

// A text safe for a terminal, "(pusto)" for an empty one.
struct Tekst {
    std::string_view t;
    friend std::ostream& operator<<(std::ostream& wyjscie, const Tekst& tekst) {
        if (tekst.t.empty()) return wyjscie << PustyTekst;
        PiszWidoczny(wyjscie, tekst.t);
        return wyjscie;
    }
};

}  // namespace

void PiszPodgladPytan(std::ostream& wyjscie, std::string_view plik, const kwizor::WynikWczytania& wynik,
                      const std::vector<kwizor::Ostrzezenie>& ostrzezenia) {
    // Under each question its own warnings; the rest at the end.
    std::vector<std::vector<const kwizor::Ostrzezenie*>> pod(static_cast<std::size_t>(wynik.IloscPytan) + 1);
    std::vector<const kwizor::Ostrzezenie*> reszta;
    for (const kwizor::Ostrzezenie& o : ostrzezenia) {
        if (o.pytanie >= 1 && o.pytanie <= wynik.IloscPytan)
            pod[static_cast<std::size_t>(o.pytanie)].push_back(&o);
        else
            reszta.push_back(&o);
    }
    for (int i = 1; i <= wynik.IloscPytan; ++i) {
        const kwizor::Pytanie p = wynik.pytania[static_cast<std::size_t>(i)];
        // Each text straight to the output: one safe copy of it at a time.
        wyjscie << "\n" << NaglowekPytania(i) << ": " << Tekst{p.Tresc} << "\n";
        const std::string_view odpowiedzi[] = {p.Odp1, p.Odp2, p.Odp3, p.Odp4};
        for (int j = 1; j <= 4; ++j) {
            wyjscie << (j == p.Poprawna ? "  * " : "    ") << j << ". " << Tekst{odpowiedzi[j - 1]};
            if (j == p.Poprawna) wyjscie << "   <- " << OznaczeniePoprawnej;
            wyjscie << "\n";
        }
        if (!DajePunkt(p.Poprawna)) wyjscie << "    (" << BezPoprawnejOdpowiedzi(p.Poprawna) << ")\n";
        for (const kwizor::Ostrzezenie* o : pod[static_cast<std::size_t>(i)]) wyjscie << WierszOstrzezenia(plik, *o);
    }
    if (!reszta.empty() && wynik.IloscPytan > 0) wyjscie << "\n";
    for (const kwizor::Ostrzezenie* o : reszta) wyjscie << WierszOstrzezenia(plik, *o);
}

}  // namespace kwizor
