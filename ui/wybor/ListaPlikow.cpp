#include "ListaPlikow.h"

#include <QDir>
#include <QHelpEvent>
#include <QToolTip>

#include "NazwySystemu.h"
#include "PorzadekNazw.h"

namespace kwizor {

ListaPlikow::ListaPlikow(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    // Every entry is one line, so a folder of thousands lays out at once.
    setUniformItemSizes(true);
    ustawWzorzec(wzorzec_);
}

void ListaPlikow::ustawWzorzec(const QString& wzorzec) {
    wzorzec_ = wzorzec;
    // Without regard to case, so that sets copied from Windows as "*.TST"
    // are listed too.
    wyrazenie_ = QRegularExpression::fromWildcard(wzorzec_, Qt::CaseInsensitive);
    // The usual pattern, "*.tst", is only an ending: compared as such, not
    // run as a regular expression 100,000 times.
    const QString reszta = wzorzec_.mid(1);
    const bool koncowka = wzorzec_.startsWith('*') && !reszta.isEmpty() &&
                          !reszta.contains(QRegularExpression(QStringLiteral("[*?\\[\\]]")));
    rozszerzenie_ = koncowka ? reszta : QString();
    wypisz();
}

bool ListaPlikow::pasuje(const QString& widoczna) const {
    if (!rozszerzenie_.isEmpty()) return widoczna.endsWith(rozszerzenie_, Qt::CaseInsensitive);
    return wyrazenie_.match(widoczna).hasMatch();
}

void ListaPlikow::ustawSciezke(const QString& sciezka) {
    sciezka_ = sciezka;
    wypisz();
}

QString ListaPlikow::nazwaPliku() const {
    const QList<QListWidgetItem*> zaznaczone = selectedItems();
    if (zaznaczone.isEmpty()) return {};
    const int wiersz = row(zaznaczone.first());
    return wiersz >= 0 && wiersz < nazwy_.size() ? nazwy_[wiersz] : QString();
}

int ListaPlikow::pozycja(const QString& nazwa) const { return static_cast<int>(nazwy_.indexOf(nazwa)); }

void ListaPlikow::zaznacz(int pozycja) {
    if (pozycja < 0 || pozycja >= count()) return;
    setCurrentRow(pozycja);
    item(pozycja)->setSelected(true);
}

void ListaPlikow::wypisz() {
    clear();
    nazwy_.clear();
    if (sciezka_.isEmpty()) return;
    QStringList pliki;
    QStringList widoczne;
    // Matched as shown: a regular expression takes no stray byte of a name
    // that is not UTF-8.
    for (kwizor::WpisFolderu& wpis : kwizor::WpisyFolderu(sciezka_)) {
        if (wpis.folder) continue;
        QString widoczna = kwizor::NazwaDoPokazania(wpis.nazwa);
        if (!pasuje(widoczna)) continue;
        pliki << std::move(wpis.nazwa);
        widoczne << std::move(widoczna);
    }
    kwizor::UporzadkujNazwy(pliki, widoczne);
    nazwy_ = std::move(pliki);
    // All rows at once: one insertion for the view to take in, not one for
    // each file.
    insertItems(0, widoczne);
}

bool ListaPlikow::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QListWidget::viewportEvent(e);
    const auto* pomoc = static_cast<QHelpEvent*>(e);
    const QModelIndex pod = indexAt(pomoc->pos());
    if (!pod.isValid()) {
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    const QString folder = kwizor::NazwaDoPokazania(sciezka_.endsWith('/') ? sciezka_ : sciezka_ + '/');
    QToolTip::showText(pomoc->globalPos(), QDir::toNativeSeparators(folder + item(pod.row())->text()), viewport(),
                       visualRect(pod));
    return true;
}

}  // namespace kwizor
