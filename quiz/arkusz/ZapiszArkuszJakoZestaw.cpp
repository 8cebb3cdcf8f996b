/*
 * Turns a spreadsheet's bytes into a set with ZamienArkusz and writes it to a path chosen
 * afterwards. ZamienDoZapisu converts and leaves the state Porzucono until a write happens.
 * ZapiszArkuszJakoZestaw may ask whether to skip rows without six cells and then converts again.
 * ZapiszZamieniony saves through ZapiszPlik and records Zapisano or NieZapisano.
 */
#include "ZapiszArkuszJakoZestaw.h"

#include <string>
#include <utility>

namespace kwizor {

WynikZapisuArkusza ZamienDoZapisu(std::string_view bajty, bool pomijajZleWiersze, bool wszystkieZmiany) {
    WynikZapisuArkusza w;
    w.pominietoZleWiersze = pomijajZleWiersze;
    OpcjeZamiany opcje;
    opcje.pomijajZleWiersze = pomijajZleWiersze;
    opcje.wszystkieZmiany = wszystkieZmiany;
    w.zamiana = ZamienArkusz(bajty, opcje);
    // Porzucono here means converted but not yet written; ZapiszZamieniony replaces it.
    w.stan = w.zamiana.udane() ? StanZapisuArkusza::Porzucono : StanZapisuArkusza::NieZamieniono;
    return w;
}

bool MoznaPominacZleWiersze(const WynikZapisuArkusza& w) {
    // Once rows were skipped, the same ZleWiersze result is not offered again.
    return w.zamiana.blad == BladZamiany::ZleWiersze && !w.pominietoZleWiersze;
}

void ZapiszZamieniony(WynikZapisuArkusza& w, std::filesystem::path cel, bool nadpisz) {
    // The set's bytes go with this call, whichever way it ends.
    const std::string zestaw = std::move(w.zamiana.zestaw);
    w.zamiana.zestaw.clear();
    w.cel = std::move(cel);
    w.bladZapisu = ZapiszPlik(w.cel, zestaw, nadpisz);
    w.stan = w.bladZapisu ? StanZapisuArkusza::NieZapisano : StanZapisuArkusza::Zapisano;
}

WynikZapisuArkusza ZapiszArkuszJakoZestaw(std::string_view bajty, const WyborCelu& cel,
                                          const OpcjeZapisuArkusza& opcje) {
    WynikZapisuArkusza w = ZamienDoZapisu(bajty, opcje.pomijajZleWiersze, opcje.wszystkieZmiany);
    if (MoznaPominacZleWiersze(w) && opcje.czyPominacZleWiersze) {
        // A row without six cells is never made into a question: the rows
        // are fixed in the spreadsheet, or left out.
        if (!opcje.czyPominacZleWiersze(w.zamiana)) {
            w.stan = StanZapisuArkusza::Porzucono;
            return w;
        }
        // The second result replaces the first whole, with its changes and counts.
        w = ZamienDoZapisu(bajty, true, opcje.wszystkieZmiany);
    }
    if (!w.zamiana.udane()) return w;
    // With no chooser, or a chooser that returns nothing, the converted bytes are dropped and
    // nothing is written.
    std::optional<std::filesystem::path> dokad = cel ? cel() : std::nullopt;
    if (!dokad) {
        w.zamiana.zestaw.clear();
        w.stan = StanZapisuArkusza::Porzucono;
        return w;
    }
    ZapiszZamieniony(w, std::move(*dokad), opcje.nadpisz);
    return w;
}

WynikZapisuArkusza ZapiszArkuszJakoZestaw(std::string_view bajty, const std::filesystem::path& cel,
                                          const OpcjeZapisuArkusza& opcje) {
    // The lambda holds `cel` by reference, which stays valid because the call ends before this
    // function returns.
    return ZapiszArkuszJakoZestaw(bajty, WyborCelu([&cel] { return std::optional(cel); }), opcje);
}

}  // namespace kwizor
