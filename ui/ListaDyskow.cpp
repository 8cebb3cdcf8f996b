/*
 * A combo box of volume roots, each shown with native separators and holding its own path as item
 * data. The list comes from the function given at construction, and wypelnij refills it while
 * keeping the chosen root if it is still listed. Change follows every change of choice, but a
 * refill emits it only once, and only when the chosen root differs.
 */
#include "ListaDyskow.h"

#include <QDir>

#include <utility>

ListaDyskow::ListaDyskow(ZrodloWoluminow zrodlo, QWidget* parent)
    : QComboBox(parent), zrodlo_(std::move(zrodlo)) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit Change(); });
    wypelnij();
}

void ListaDyskow::wypelnij() {
    const QString biezacy = sciezkaDysku();
    {
        // Signals are blocked so that clearing and refilling emit nothing. The single comparison
        // after the block decides whether Change is emitted.
        const QSignalBlocker cicho(this);
        clear();
        const QStringList lista = zrodlo_ ? zrodlo_() : QStringList{};
        for (const QString& korzen : lista) dodaj(korzen);
        // A root gone from the new list gives findData -1, and then nothing is chosen.
        setCurrentIndex(biezacy.isEmpty() ? -1 : findData(biezacy));
    }
    if (sciezkaDysku() != biezacy) emit Change();
}

QString ListaDyskow::dysk() const {
    return QDir::toNativeSeparators(sciezkaDysku());
}

QString ListaDyskow::sciezkaDysku() const {
    return currentData().toString();
}

QStringList ListaDyskow::woluminy() const {
    QStringList lista;
    for (int i = 0; i < count(); ++i) lista << itemData(i).toString();
    return lista;
}

int ListaDyskow::dodaj(const QString& korzen) {
    addItem(QDir::toNativeSeparators(korzen), korzen);
    const int i = count() - 1;
    setItemData(i, QDir::toNativeSeparators(korzen), Qt::ToolTipRole);
    return i;
}

void ListaDyskow::ustawDysk(const QString& sciezka) {
    if (sciezka.isEmpty()) {
        setCurrentIndex(-1);
        return;
    }
    // A path on a listed volume chooses that volume. Otherwise the path's own root is chosen, and
    // added first if it is not listed.
    QString korzen = WoluminZawierajacy(woluminy(), sciezka);
    int i = findData(korzen);
    if (korzen.isEmpty() || i < 0) {
        korzen = KorzenWoluminu(sciezka);
        i = findData(korzen);
        if (i < 0) i = dodaj(korzen);
    }
    setCurrentIndex(i);
}

QString ListaDyskow::korzenDla(const QString& sciezka) const {
    const QString korzen = WoluminZawierajacy(woluminy(), sciezka);
    // With no listed volume holding the path, its own root answers.
    return korzen.isEmpty() ? KorzenWoluminu(sciezka) : korzen;
}
