/*
 * Keeps a combo box of volume roots read from `zrodlo_`, each entry showing the root in native
 * separators and holding it in Qt's form as its item data, which is what every lookup by findData
 * matches. Refilling runs with signals blocked, so `Change` comes once per real change of the
 * current root rather than once per cleared or added entry. ustawDysk and korzenDla map any path
 * to a listed volume first and to the system's volume root second.
 */
#include "ListaDyskow.h"

#include <QAbstractItemView>
#include <QDir>
#include <QScreen>
#include <QStyle>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace kwizor {

ListaDyskow::ListaDyskow(ZrodloWoluminow zrodlo, QWidget* parent) : QComboBox(parent), zrodlo_(std::move(zrodlo)) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    view()->setTextElideMode(Qt::ElideMiddle);
    // Every change of the current index refreshes the tooltip, so it shows the whole root that the
    // painted label may shorten.
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        setToolTip(dysk());
        emit Change();
    });
    wypelnij();
}

void ListaDyskow::wypelnij() {
    const QString biezacy = sciezkaDysku();
    {
        const QSignalBlocker cicho(this);
        clear();
        const QStringList lista = zrodlo_ ? zrodlo_() : QStringList{};
        for (const QString& korzen : lista) dodaj(korzen);
        // A root that is no longer listed gives -1 here, leaving no drive current.
        setCurrentIndex(biezacy.isEmpty() ? -1 : findData(biezacy));
    }
    // Compared after the blocker is gone, so a vanished drive still reports `Change`; a drive that
    // stays reports nothing.
    if (sciezkaDysku() != biezacy) emit Change();
}

void ListaDyskow::przeczytajPonownie() {
    const QString biezacy = sciezkaDysku();
    // Held across wypelnij, so neither its `Change` nor the index set below reaches anyone.
    const QSignalBlocker cicho(this);
    wypelnij();
    // The volume shown stays shown even if it has gone: the folder list
    // finds out what is left of it when it is next used.
    if (!biezacy.isEmpty() && sciezkaDysku() != biezacy) setCurrentIndex(dodaj(biezacy));
}

QString ListaDyskow::dysk() const { return QDir::toNativeSeparators(sciezkaDysku()); }

QString ListaDyskow::sciezkaDysku() const { return currentData().toString(); }

QStringList ListaDyskow::woluminy() const {
    QStringList lista;
    for (int i = 0; i < count(); ++i) lista << itemData(i).toString();
    return lista;
}

int ListaDyskow::dodaj(const QString& korzen) {
    // The native form is shown and used as tooltip, while the Qt form is kept as data.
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
    QString korzen = WoluminZawierajacy(woluminy(), sciezka);
    int i = findData(korzen);
    // Either no listed volume holds the path, or the one found is not an entry; the system's root
    // is then used and added once.
    if (korzen.isEmpty() || i < 0) {
        korzen = KorzenWoluminu(sciezka);
        i = findData(korzen);
        if (i < 0) i = dodaj(korzen);
    }
    setCurrentIndex(i);
}

QString ListaDyskow::korzenDla(const QString& sciezka) const {
    const QString korzen = WoluminZawierajacy(woluminy(), sciezka);
    return korzen.isEmpty() ? KorzenWoluminu(sciezka) : korzen;
}

void ListaDyskow::paintEvent(QPaintEvent*) {
    // A long mount path loses its middle, not its end, which names the volume.
    QStylePainter p(this);
    QStyleOptionComboBox opcje;
    initStyleOption(&opcje);
    p.drawComplexControl(QStyle::CC_ComboBox, opcje);
    const QRect miejsce = style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, this);
    // The 2 pixels keep the shortened text off the edit field's edge.
    opcje.currentText = fontMetrics().elidedText(opcje.currentText, Qt::ElideMiddle, miejsce.width() - 2);
    p.drawControl(QStyle::CE_ComboBoxLabel, opcje);
}

void ListaDyskow::showPopup() {
    // Re-read first, so the width below is measured on the entries the pop-up will show.
    przeczytajPonownie();
    const int potrzeba =
        view()->sizeHintForColumn(0) + 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // Widest entry plus frames, a scroll bar's width and 8 pixels, but never more than half the
    // screen's available width.
    view()->setMinimumWidth(std::min(potrzeba, screen() ? screen()->availableGeometry().width() / 2 : potrzeba));
    QComboBox::showPopup();
}

}  // namespace kwizor
