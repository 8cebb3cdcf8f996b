#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "ZamienArkusz.h"
#include "ZapiszPlik.h"

// The whole way from a spreadsheet's bytes to a set on disk, for
// kwizor-check --z-arkusza and the author's window alike: the conversion
// (ZamienArkusz), the rows without six cells skipped or not, the target,
// the set written whole or not at all (ZapiszPlik). The result is data;
// quiz/raport words it for a terminal and for a window.

namespace kwizor {

struct OpcjeZapisuArkusza {
    bool pomijajZleWiersze = false;  // leave out the rows without six cells and write the rest
    bool nadpisz = false;            // replace a file that is there
    // Asked when there are rows without six cells and `pomijajZleWiersze`
    // is false, with the conversion that stopped at them: whether to leave
    // them out after all. None: they are not, and nothing is written.
    std::function<bool(const WynikZamiany&)> czyPominacZleWiersze;
    bool wszystkieZmiany = false;  // keep every change (OpcjeZamiany::wszystkieZmiany)
};

// How the way ended.
enum class StanZapisuArkusza {
    Zapisano,       // the set is in `cel`
    NieZamieniono,  // no set could be made: zamiana.blad says why
    Porzucono,      // the rows without six cells were not to be skipped after all, or no target was chosen
    NieZapisano,    // the set could not be written: `bladZapisu` says why
};

struct WynikZapisuArkusza {
    // What was converted: the spreadsheet as found, the changes, the rows
    // without six cells, the questions and the set's encoding. The set's
    // bytes themselves are not kept once written.
    WynikZamiany zamiana;
    bool pominietoZleWiersze = false;  // such rows were left out, by the options or when asked
    StanZapisuArkusza stan = StanZapisuArkusza::NieZamieniono;
    std::filesystem::path cel;             // where the set went or was to go; empty before a target is chosen
    std::optional<BladZapisu> bladZapisu;  // for NieZapisano

    bool zapisano() const { return stan == StanZapisuArkusza::Zapisano; }
};

// Where the set is to go, asked once the spreadsheet has been converted;
// nothing: it is not written.
using WyborCelu = std::function<std::optional<std::filesystem::path>()>;

// Converts the spreadsheet's bytes and writes the set. The target is asked
// for only once a set could be made, so nothing is asked in vain.
WynikZapisuArkusza ZapiszArkuszJakoZestaw(std::string_view bajty, const WyborCelu& cel,
                                          const OpcjeZapisuArkusza& opcje);

// The same way in its steps, for a caller that converts and writes on one
// thread and asks its questions on another (the author's window keeps its
// own thread free while a large sheet is converted). ZapiszArkuszJakoZestaw
// is these steps and nothing else:
//   1. ZamienDoZapisu: the conversion. When no set can be made, `stan` is
//      NieZamieniono; otherwise the set's bytes wait in `zamiana.zestaw` and
//      `stan` is Porzucono until they are written.
//   2. MoznaPominacZleWiersze: whether to ask to leave out the rows without
//      six cells; if the answer is yes, step 1 again with them skipped.
//   3. ZapiszZamieniony, once a target is chosen.
WynikZapisuArkusza ZamienDoZapisu(std::string_view bajty, bool pomijajZleWiersze, bool wszystkieZmiany = false);
// The conversion stopped at rows without six cells that were not skipped.
bool MoznaPominacZleWiersze(const WynikZapisuArkusza& w);
// Writes the set converted by ZamienDoZapisu to `cel` (whole or not at all),
// and lets its bytes go, whichever way it ends.
void ZapiszZamieniony(WynikZapisuArkusza& w, std::filesystem::path cel, bool nadpisz);

// The same for a target known beforehand.
WynikZapisuArkusza ZapiszArkuszJakoZestaw(std::string_view bajty, const std::filesystem::path& cel,
                                          const OpcjeZapisuArkusza& opcje);

}  // namespace kwizor
