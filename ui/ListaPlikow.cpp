#include "ListaPlikow.h"

#include <QDir>
#include <QRegularExpression>

#include "NazwySystemu.h"
#include "PorzadekNazw.h"

ListaPlikow::ListaPlikow(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
    // Every entry is one line, so a folder of thousands lays out at once.
    setUniformItemSizes(true);
}

void ListaPlikow::ustawWzorzec(const QString& wzorzec) {
    wzorzec_ = wzorzec;
    wypisz();
}

void ListaPlikow::ustawSciezke(const QString& sciezka) {
    sciezka_ = sciezka;
    wypisz();
}

QString ListaPlikow::nazwaPliku() const {
    const QList<QListWidgetItem*> zaznaczone = selectedItems();
    return zaznaczone.isEmpty() ? QString() : zaznaczone.first()->data(RolaNazwy).toString();
}

int ListaPlikow::pozycja(const QString& nazwa) const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(RolaNazwy).toString() == nazwa) return i;
    return -1;
}

void ListaPlikow::zaznacz(int pozycja) {
    if (pozycja < 0 || pozycja >= count()) return;
    setCurrentRow(pozycja);
    item(pozycja)->setSelected(true);
}

void ListaPlikow::wypisz() {
    clear();
    if (sciezka_.isEmpty()) return;
    // Without regard to case, so that sets copied from Windows as "*.TST"
    // are listed too.
    const QRegularExpression wzorzec =
        QRegularExpression::fromWildcard(wzorzec_, Qt::CaseInsensitive);
    QStringList pliki;
    // Matched as shown: a regular expression takes no stray byte of a name
    // that is not UTF-8.
    for (kwizor::WpisFolderu& wpis : kwizor::WpisyFolderu(sciezka_))
        if (!wpis.folder && wzorzec.match(kwizor::NazwaDoPokazania(wpis.nazwa)).hasMatch())
            pliki << std::move(wpis.nazwa);
    kwizor::UporzadkujNazwy(pliki);
    const QString przedrostek = kwizor::NazwaDoPokazania(sciezka_.endsWith('/') ? sciezka_ : sciezka_ + '/');
    setUpdatesEnabled(false);
    for (const QString& nazwa : pliki) {
        const QString widoczna = kwizor::NazwaDoPokazania(nazwa);
        auto* plik = new QListWidgetItem(widoczna);
        plik->setData(RolaNazwy, nazwa);
        plik->setToolTip(QDir::toNativeSeparators(przedrostek + widoczna));
        addItem(plik);
    }
    setUpdatesEnabled(true);
}
