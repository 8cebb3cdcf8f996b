#include "ZapiszArkuszJakoZestaw.h"

#include <string>
#include <utility>

namespace kwizor {

WynikZapisuArkusza ZapiszArkuszJakoZestaw(std::string_view bajty, const WyborCelu& cel,
                                          const OpcjeZapisuArkusza& opcje) {
    WynikZapisuArkusza w;
    w.pominietoZleWiersze = opcje.pomijajZleWiersze;
    w.zamiana = ZamienArkusz(bajty, {opcje.pomijajZleWiersze});
    if (w.zamiana.blad == BladZamiany::ZleWiersze && opcje.czyPominacZleWiersze) {
        // A row without six cells is never made into a question: the rows
        // are fixed in the spreadsheet, or left out.
        if (!opcje.czyPominacZleWiersze(w.zamiana)) {
            w.stan = StanZapisuArkusza::Porzucono;
            return w;
        }
        w.pominietoZleWiersze = true;
        w.zamiana = ZamienArkusz(bajty, {true});
    }
    if (!w.zamiana.udane()) {
        w.stan = StanZapisuArkusza::NieZamieniono;
        return w;
    }
    // The set's bytes go with this call, whichever way it ends.
    const std::string zestaw = std::move(w.zamiana.zestaw);
    w.zamiana.zestaw.clear();
    std::optional<std::filesystem::path> dokad = cel ? cel() : std::nullopt;
    if (!dokad) {
        w.stan = StanZapisuArkusza::Porzucono;
        return w;
    }
    w.cel = std::move(*dokad);
    w.bladZapisu = ZapiszPlik(w.cel, zestaw, opcje.nadpisz);
    w.stan = w.bladZapisu ? StanZapisuArkusza::NieZapisano : StanZapisuArkusza::Zapisano;
    return w;
}

WynikZapisuArkusza ZapiszArkuszJakoZestaw(std::string_view bajty, const std::filesystem::path& cel,
                                          const OpcjeZapisuArkusza& opcje) {
    return ZapiszArkuszJakoZestaw(bajty, WyborCelu([&cel] { return std::optional(cel); }), opcje);
}

}  // namespace kwizor
