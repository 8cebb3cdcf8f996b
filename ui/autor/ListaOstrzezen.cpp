/*
 * A four-column tree is filled with one row per warning, under a heading that counts them. Each
 * row keeps its question number in column 0's UserRole. The current-item handler reads it to emit
 * wybranoPytanie, and rows with 0 emit nothing. Column 3 has a delegate that makes each row as
 * tall as its wrapped description. pokaz rebuilds every row and then restores the earlier row
 * index and scroll value.
 */
#include "ListaOstrzezen.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "Odmiana.h"
#include "TekstyAutora.h"
#include "UkladPoZmianieSzerokosci.h"
#include "Widoczne.h"

namespace kwizor {
namespace {

// A warning's description wraps in its column: the row is as tall as the
// wrapped text, so no description is cut short.
class ZawijanyOpis : public QStyledItemDelegate {
public:
    explicit ZawijanyOpis(QTreeView* widok) : QStyledItemDelegate(widok), widok_(widok) {}

    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        QSize rozmiar = QStyledItemDelegate::sizeHint(opcje, indeks);
        // The margin is the focus frame plus one pixel, on each side. The text is measured in the
        // column's width less this margin, and never in less than 40 pixels.
        const int margines = 2 * (widok_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widok_) + 1);
        const int szerokosc = std::max(40, widok_->header()->sectionSize(indeks.column()) - margines);
        // The rectangle is very tall (1 << 20), so only the width limits the wrapping. The wrapped
        // height plus 4 replaces the default height only when it is larger.
        const QRect tekst =
            opcje.fontMetrics.boundingRect(QRect(0, 0, szerokosc, 1 << 20), Qt::TextWordWrap, indeks.data().toString());
        rozmiar.setHeight(std::max(rozmiar.height(), tekst.height() + 4));
        return rozmiar;
    }

private:
    QTreeView* widok_;
};

QString TekstWierszaOstrzezenia(const Ostrzezenie& o, const QString& opis) {
    QString s;
    if (o.miejsce.wiersz > 0) s = QStringLiteral("Wiersz %1, kolumna %2").arg(o.miejsce.wiersz).arg(o.miejsce.kolumna);
    if (o.pytanie > 0)
        s += (s.isEmpty() ? QStringLiteral("Pytanie nr %1") : QStringLiteral(", pytanie nr %1")).arg(o.pytanie);
    return s.isEmpty() ? opis : s + QStringLiteral(": ") + opis;
}

QTreeWidgetItem* WierszOstrzezenia(const Ostrzezenie& o) {
    const QString opis = ZUtf8(Widoczny(o.opis));
    auto* wiersz = new QTreeWidgetItem;
    if (o.miejsce.wiersz > 0) {
        wiersz->setText(0, QString::number(o.miejsce.wiersz));
        wiersz->setText(1, QString::number(o.miejsce.kolumna));
    }
    if (o.pytanie > 0) wiersz->setText(2, QString::number(o.pytanie));
    wiersz->setText(3, opis);
    const QString calosc = TekstWierszaOstrzezenia(o, opis);
    // Every cell carries the whole sentence, so a screen reader or a tooltip on any cell gives the
    // full warning. The three number columns are right-aligned.
    for (int k = 0; k < 4; ++k) {
        wiersz->setData(k, Qt::AccessibleTextRole, calosc);
        wiersz->setToolTip(k, calosc);
        if (k < 3) wiersz->setTextAlignment(k, Qt::AlignRight | Qt::AlignTop);
    }
    // This is 0 for a warning about no question, and the handler below emits only for a positive
    // number.
    wiersz->setData(0, Qt::UserRole, o.pytanie);
    return wiersz;
}

}  // namespace

ListaOstrzezen::ListaOstrzezen(QWidget* rodzic) : QWidget(rodzic) {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    naglowek_ = new QLabel(this);
    naglowek_->setObjectName(QStringLiteral("naglowekOstrzezen"));
    lista_ = new QTreeWidget(this);
    lista_->setObjectName(QStringLiteral("ostrzezenia"));
    lista_->setAccessibleName(QStringLiteral("Ostrzeżenia"));
    lista_->setHeaderLabels(
        {QStringLiteral("Wiersz"), QStringLiteral("Kolumna"), QStringLiteral("Pytanie"), QStringLiteral("Opis")});
    lista_->setRootIsDecorated(false);
    lista_->setUniformRowHeights(false);
    lista_->setWordWrap(true);
    lista_->setAllColumnsShowFocus(true);
    lista_->setTextElideMode(Qt::ElideNone);
    lista_->setItemDelegateForColumn(3, new ZawijanyOpis(lista_));
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->header()->setStretchLastSection(true);
    // The number columns fit their contents, and the last column, the description, takes the rest
    // of the width.
    for (int k = 0; k < 3; ++k) lista_->header()->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    new UkladPoZmianieSzerokosci(lista_);
    // The heading's "&z" key moves the focus to the list.
    naglowek_->setBuddy(lista_);
    uklad->addWidget(naglowek_);
    uklad->addWidget(lista_);

    connect(lista_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* wiersz) {
        // There is no current item after the list is cleared.
        if (!wiersz) return;
        if (const int pytanie = wiersz->data(0, Qt::UserRole).toInt(); pytanie > 0) emit wybranoPytanie(pytanie);
    });
}

void ListaOstrzezen::wyczysc() {
    lista_->clear();
    naglowek_->setText(QStringLiteral("Ostr&zeżenia"));
}

void ListaOstrzezen::pokaz(const std::vector<Ostrzezenie>& ostrzezenia) {
    // The row index is kept rather than the item, because clear() deletes every item.
    const int wybrany = lista_->currentItem() ? lista_->indexOfTopLevelItem(lista_->currentItem()) : -1;
    const int przewiniecie = lista_->verticalScrollBar()->value();
    {
        // Rebuilding the list must not move the questions' list.
        const QSignalBlocker cisza(lista_);
        lista_->clear();
        QList<QTreeWidgetItem*> wiersze;
        for (const Ostrzezenie& o : ostrzezenia) wiersze << WierszOstrzezenia(o);
        lista_->addTopLevelItems(wiersze);
        // The row is restored only if the new list still has that many rows; otherwise no row is
        // current.
        if (wybrany >= 0 && wybrany < lista_->topLevelItemCount())
            lista_->setCurrentItem(lista_->topLevelItem(wybrany));
    }
    // The scroll value is set after the rows exist and signals flow again. The scroll bar keeps
    // the value within its new range.
    lista_->verticalScrollBar()->setValue(przewiniecie);
    const int ile = static_cast<int>(ostrzezenia.size());
    naglowek_->setText(ile == 0 ? QStringLiteral("Ostr&zeżenia: brak")
                                : QStringLiteral("Ostr&zeżenia: %1").arg(ZUtf8(ZapisLiczby(ile))));
}

}  // namespace kwizor
