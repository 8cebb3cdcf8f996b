/*
 * Helpers that windows use while being built and shown: the base font, centring on the screen, a
 * label placed by twips, and a modal run that hands the keyboard back to the owner window
 * afterwards.
 */
#include "Okno.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include "Twipy.h"

namespace kwizor {

QFont CzcionkaOkien() {
    QFont czcionka = QApplication::font();
    czcionka.setPointSizeF(8);
    return czcionka;
}

void WysrodkujNaEkranie(QWidget& okno) {
    // The layout is activated first, so that width() and height() below are the sizes it gives the
    // window rather than the sizes before layout.
    if (okno.layout()) okno.layout()->activate();
    const QScreen* ekran = okno.screen();
    if (!ekran) return;
    const QRect wolne = ekran->availableGeometry();
    // For a free area of 0..1919 by 0..1039 the centre is (959, 519), so a 400×300 window moves to
    // (759, 369).
    okno.move(wolne.center() - QPoint(okno.width() / 2, okno.height() / 2));
}

void OddajKlawiature(const QWidget& okno) {
    // The parent's top-level window is used, and it is activated only if it is visible.
    QWidget* wlasciciel = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
    if (wlasciciel && wlasciciel->isVisible()) wlasciciel->activateWindow();
}

int PokazModalnie(QDialog& okno) {
    const int wynik = okno.exec();
    OddajKlawiature(okno);
    return wynik;
}

QLabel* NowaEtykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int lewo, int gora,
                     int szerokosc, int wysokosc) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etykieta->setGeometry(ProstokatTwipy(lewo, gora, szerokosc, wysokosc));
    etykieta->setText(tekst);
    return etykieta;
}

}  // namespace kwizor
