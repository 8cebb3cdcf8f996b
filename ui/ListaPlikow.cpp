#include "ListaPlikow.h"

#include <QCollator>
#include <QDir>
#include <QLocale>

#include <algorithm>

ListaPlikow::ListaPlikow(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideNone);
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
    return zaznaczone.isEmpty() ? QString() : zaznaczone.first()->text();
}

void ListaPlikow::zaznacz(int pozycja) {
    if (pozycja < 0 || pozycja >= count()) return;
    setCurrentRow(pozycja);
    item(pozycja)->setSelected(true);
}

void ListaPlikow::wypisz() {
    clear();
    if (sciezka_.isEmpty()) return;
    // QDir matches name filters without regard to case unless told otherwise,
    // so sets copied from Windows as "*.TST" are listed too.
    QStringList pliki = QDir(sciezka_).entryList({wzorzec_}, QDir::Files);
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    porzadek.setNumericMode(true);
    std::sort(pliki.begin(), pliki.end(), porzadek);
    const QString przedrostek = sciezka_.endsWith('/') ? sciezka_ : sciezka_ + '/';
    for (const QString& nazwa : pliki) {
        auto* plik = new QListWidgetItem(nazwa, this);
        plik->setToolTip(QDir::toNativeSeparators(przedrostek + nazwa));
    }
}
