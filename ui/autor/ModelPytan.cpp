/*
 * Gives each row of the questions list the whole text of one question, built afresh every time the
 * view asks for it, from a table shared with the check rather than copied. ustaw swaps the table
 * in under a model reset, pytanie picks a row's question out of it, and tekstPytania words that
 * question, so data is just pytanie followed by tekstPytania.
 */
#include "ModelPytan.h"

#include <array>

#include "TekstDoPokazania.h"
#include "TekstyAutora.h"
#include "TekstyPytan.h"

namespace kwizor {

void ModelPytan::ustaw(std::shared_ptr<const Pytania> pytania, int ilosc) {
    beginResetModel();
    pytania_ = std::move(pytania);
    // With no table the count is forced to 0, so pytanie and data never reach into a null table,
    // whatever ilosc says.
    ilosc_ = pytania_ ? ilosc : 0;
    endResetModel();
}

int ModelPytan::rowCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : ilosc_; }

Pytanie ModelPytan::pytanie(int wiersz) const {
    if (!pytania_ || wiersz < 0 || wiersz >= ilosc_) return {};
    // The table's questions sit in slots 1..ilosc, so row 4 reads slot 5; a row out of range gives
    // an empty question.
    return (*pytania_)[static_cast<std::size_t>(wiersz) + 1];
}

QString ModelPytan::tekstPytania(int numer, const Pytanie& p) {
    QString s = ZUtf8(NaglowekPytania(numer)) + QStringLiteral(": ") + TekstDoListy(p.Tresc);
    const std::array<std::string_view, 4> odpowiedzi{p.Odp1, p.Odp2, p.Odp3, p.Odp4};
    for (int j = 1; j <= 4; ++j) {
        // Only the right answer's line starts with a check mark; the others get three spaces in
        // its place.
        s += j == p.Poprawna ? QStringLiteral("\n✔ ") : QStringLiteral("\n   ");
        s += QStringLiteral("%1. ").arg(j) + TekstDoListy(odpowiedzi[static_cast<std::size_t>(j - 1)]);
        if (j == p.Poprawna) s += QStringLiteral(" (") + ZUtf8(OznaczeniePoprawnej) + ')';
    }
    if (!DajePunkt(p.Poprawna)) s += QStringLiteral("\n⚠ ") + ZWielkiej(ZUtf8(BezPoprawnejOdpowiedzi(p.Poprawna)));
    return s;
}

QVariant ModelPytan::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || indeks.row() >= ilosc_) return {};
    switch (rola) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: return tekstPytania(indeks.row() + 1, pytanie(indeks.row()));
    default: return {};
    }
}

}  // namespace kwizor
