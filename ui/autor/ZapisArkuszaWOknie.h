#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace kwizor {

// A set written from a spreadsheet: its name, and the changes made on the
// way, one line each.
struct ZapisanyZestaw {
    QString plik;
    std::vector<std::string> zmiany;
};

// „Zapisz jako zestaw…” of the author's window: the spreadsheet `arkusz`,
// whose bytes the window's check holds, written as a set where the author
// chooses (ZapiszArkuszJakoZestaw). Rows without six cells are listed and
// the author asked whether to leave them out; what goes wrong is shown in a
// message box over `okno`. Nothing when no set was written.
std::optional<ZapisanyZestaw> ZapiszArkuszWOknie(QWidget* okno, const QString& arkusz, std::string_view bajty);

}  // namespace kwizor
