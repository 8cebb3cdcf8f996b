#include "ListaPytan.h"

#include <QAction>
#include <QScrollBar>

#include <algorithm>

#include "ModelPytan.h"
#include "OknoCalegoPytania.h"
#include "RysowaniePytania.h"
#include "UkladPoZmianieSzerokosci.h"

namespace kwizor {

ListaPytan::ListaPytan(QWidget* rodzic) : QTreeView(rodzic) {
    setObjectName(QStringLiteral("pytania"));
    setAccessibleName(QStringLiteral("Pytania tak, jak zobaczy je uczeń"));
    model_ = new ModelPytan(this);
    setModel(model_);
    setItemDelegate(new RysowaniePytania(this));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(false);
    // By rows, on every platform: scrolling by pixels would need the height
    // of every row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new UkladPoZmianieSzerokosci(this);

    auto* cale = new QAction(QStringLiteral("Pokaż &całe pytanie"), this);
    cale->setObjectName(QStringLiteral("pokazCalePytanie"));
    connect(cale, &QAction::triggered, this, &ListaPytan::pokazCalePytanie);
    addAction(cale);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(this, &QAbstractItemView::activated, this, &ListaPytan::pokazCalePytanie);
}

void ListaPytan::pokazCalePytanie() {
    const QModelIndex indeks = currentIndex();
    if (!indeks.isValid()) return;
    if (!calePytanie_) calePytanie_ = new OknoCalegoPytania(window());
    // The row's whole text, the same a screen reader reads.
    calePytanie_->pokaz(indeks.row() + 1, indeks.data(Qt::AccessibleTextRole).toString());
}

std::pair<int, int> ListaPytan::wierszeNaEkranie() const {
    const int ile = model_->rowCount();
    if (ile == 0) return {0, -1};
    const int gora = std::clamp(verticalScrollBar()->value(), 0, ile - 1);
    const int wysokosc = viewport()->height();
    int wiersz = gora;
    for (int y = 0; wiersz < ile - 1; ++wiersz) {
        y += rowHeight(model_->index(wiersz, 0));
        if (y >= wysokosc) break;
    }
    return {gora, wiersz};
}

QRect ListaPytan::visualRect(const QModelIndex& indeks) const {
    // A row off screen is not drawn, and finding where it would be means
    // laying out every row between it and the screen.
    if (indeks.isValid() && indeks.model() == model_) {
        const auto [gora, dol] = wierszeNaEkranie();
        if (indeks.row() < gora || indeks.row() > dol) return {};
    }
    return QTreeView::visualRect(indeks);
}

QRegion ListaPytan::visualRegionForSelection(const QItemSelection& wybor) const {
    const auto [gora, dol] = wierszeNaEkranie();
    QRegion obszar;
    for (const QItemSelectionRange& zakres : wybor)
        for (int w = std::max(zakres.top(), gora); w <= std::min(zakres.bottom(), dol); ++w)
            obszar += visualRect(model_->index(w, 0));
    return obszar;
}

int ListaPytan::verticalOffset() const {
    // Only a mouse drag uses it, to follow a point while the list scrolls;
    // the rows above the screen count a line each rather than being laid
    // out to find their heights.
    return verticalScrollBar()->value() * fontMetrics().height();
}

QModelIndex ListaPytan::moveCursor(CursorAction ruch, Qt::KeyboardModifiers klawisze) {
    // A page from a current row off screen starts from the screen.
    if ((ruch == MovePageUp || ruch == MovePageDown) && currentIndex().isValid() &&
        visualRect(currentIndex()).isEmpty()) {
        const auto [gora, dol] = wierszeNaEkranie();
        return model_->index(ruch == MovePageUp ? gora : dol, 0);
    }
    return QTreeView::moveCursor(ruch, klawisze);
}

void ListaPytan::keyboardSearch(const QString&) {
    // Every row starts with "Pytanie nr", so typing finds nothing, and the
    // search would read each row's whole text.
}

}  // namespace kwizor
