/*
 * Turns windows into PNG files in folder_. zapisz grabs one window, and zapiszZPodpowiedzia joins
 * a window with the tooltip window over it. Both hand the pixmap to zapiszObraz, which names it,
 * saves it and counts it, or else records the failure in bledy_.
 */
#include "Zrzuty.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QWidget>

void Zrzuty::zapisz(QWidget& okno, const QString& nazwa) {
    QTest::qWait(20);  // let pending relayouts (the question's scroll bar) happen
    zapiszObraz(okno.grab(), nazwa);
}

void Zrzuty::zapiszZPodpowiedzia(QWidget& okno, const QString& nazwa) {
    QTest::qWait(50);
    QWidget* podpowiedz = nullptr;
    // The tooltip is found by Qt's object name for its label; if several are visible, the last one
    // listed wins.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible()) podpowiedz = w;
    if (!podpowiedz) return blad(nazwa + QStringLiteral(": brak podpowiedzi"));
    const QPixmap spod = okno.grab();
    const QPixmap nad = podpowiedz->grab();
    // The tooltip's place in the window's coordinates. Example: a window at (100,100) sized
    // 800×600 and a tooltip at (150,680) sized 300×40 give (50,580,300,40), and the union is
    // (0,0,800,620).
    const QRect miejsce(podpowiedz->pos() - okno.pos(), podpowiedz->size());
    const QRect calosc = okno.rect() | miejsce;
    // Sized in device pixels at the window's ratio; the black shows wherever neither the window
    // nor the tooltip covers the union.
    QPixmap obraz(calosc.size() * spod.devicePixelRatio());
    obraz.setDevicePixelRatio(spod.devicePixelRatio());
    obraz.fill(Qt::black);
    {
        QPainter malarz(&obraz);
        // The offset by the union's corner keeps both pictures in place when the tooltip sticks
        // out above or left of the window.
        malarz.drawPixmap(-calosc.topLeft(), spod);
        malarz.drawPixmap(miejsce.topLeft() - calosc.topLeft(), nad);
    }
    zapiszObraz(obraz, nazwa);
}

void Zrzuty::zapiszObraz(const QPixmap& obraz, const QString& nazwa) {
    // The ratio as a percentage: 2.0 gives "200", hence names like "fOpen-200.png".
    const QString skala = QString::number(qRound(obraz.devicePixelRatio() * 100));
    const QString plik = folder_.filePath(nazwa + QLatin1Char('-') + skala + QStringLiteral(".png"));
    // A null pixmap counts as a failure, just like a failed save.
    if (obraz.isNull() || !obraz.save(plik)) return blad(plik + QStringLiteral(": nie zapisano"));
    ++zapisane_;
}
