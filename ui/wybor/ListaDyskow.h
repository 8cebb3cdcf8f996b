#pragma once

#include <QComboBox>

#include "Woluminy.h"

namespace kwizor {

// The drive list of the chooser: one entry per volume, shown by its root path
// in native separators, which is the "drive text". `Change` follows every
// change of the current drive, by the user or by the program.
class ListaDyskow : public QComboBox {
    Q_OBJECT

public:
    explicit ListaDyskow(ZrodloWoluminow zrodlo = WoluminySystemu, QWidget* parent = nullptr);

    // Reads the volumes anew; the current drive stays if it is still there.
    void wypelnij();

    // The same, quietly: the current drive stays current, as its own entry
    // if it is no longer listed. The chooser calls it each time it is shown
    // and the pop-up each time it opens.
    void przeczytajPonownie();

    // The drive text: the current volume's root in native separators; empty
    // when no drive is current.
    QString dysk() const;

    // The current volume's root in Qt's form ("/", "C:/", "/media/anna/USB").
    QString sciezkaDysku() const;

    // Makes current the listed volume that holds `sciezka`. A path that lies
    // on no listed volume (a network share, a volume left out of the list)
    // gets an entry of its own, its volume's root. An empty path leaves no
    // drive current.
    void ustawDysk(const QString& sciezka);

    // The root of the listed volume that holds `sciezka`, or the system's
    // volume root for it; the folder list starts its chain there.
    QString korzenDla(const QString& sciezka) const;

    // The pop-up is as wide as its longest entry needs, within the screen.
    void showPopup() override;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QStringList woluminy() const;
    int dodaj(const QString& korzen);

    ZrodloWoluminow zrodlo_;
};

}  // namespace kwizor
