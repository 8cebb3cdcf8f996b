/*
 * Grows combo boxes, buttons and labels from their design size just far enough for their text,
 * asking the style how much room its contents get at each size.
 */
#include "RozmiarDoTresci.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

#include "Twipy.h"

namespace kwizor {

int WysokoscListyDoTekstu(const QComboBox& lista, int szerokosc, int wysokosc) {
    QStyleOptionComboBox opcje;
    opcje.initFrom(&lista);
    const int tekst = lista.fontMetrics().height();
    // Grows the height one pixel at a time until the style's edit field is at least one text line
    // high.
    for (int h = wysokosc; h < wysokosc + 4 * tekst; ++h) {
        opcje.rect = QRect(0, 0, szerokosc, h);
        if (lista.style()->subControlRect(QStyle::CC_ComboBox, &opcje, QStyle::SC_ComboBoxEditField, &lista).height() >=
            tekst)
            return h;
    }
    // If no height up to four lines of text fits, the largest one tried is returned.
    return wysokosc + 4 * tekst;
}

QSize RozmiarPrzyciskuDoTekstu(const QPushButton& przycisk, QSize rozmiar) {
    QStyleOptionButton opcje;
    opcje.initFrom(&przycisk);
    opcje.text = przycisk.text();
    const QSize tekst(przycisk.fontMetrics().horizontalAdvance(przycisk.text()), przycisk.fontMetrics().height());
    const auto miejsce = [&] {
        opcje.rect = QRect(QPoint(0, 0), rozmiar);
        return przycisk.style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, &przycisk).size();
    };
    // The height is grown before the width; each loop stops after four times the text's own size.
    for (int i = 0; i < 4 * tekst.height() && miejsce().height() < tekst.height(); ++i) rozmiar.rheight() += 1;
    for (int i = 0; i < 4 * tekst.width() && miejsce().width() < tekst.width(); ++i) rozmiar.rwidth() += 1;
    return rozmiar;
}

void PokazWPoszerzanejEtykiecie(QLabel& etykieta, const QString& tekst, int szerokoscTwipy) {
    etykieta.setText(tekst);
    // One pixel more than the text's advance; the label never gets narrower than its design width.
    const int potrzeba = etykieta.fontMetrics().horizontalAdvance(etykieta.text()) + 1;
    etykieta.resize(std::max(Piksele(szerokoscTwipy), potrzeba), etykieta.height());
}

}  // namespace kwizor
