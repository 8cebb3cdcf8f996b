#pragma once

#include <QSize>

class QComboBox;
class QLabel;
class QPushButton;
class QString;

namespace kwizor {

// The windows keep the boxes their design gives in twips; where a larger
// font or scale would clip a text, a box grows just as far as its text needs,
// never shrinks below its design, and only where nothing else stands.

// A drive list's height, from `wysokosc` up, at which its text is not clipped
// in its font.
int WysokoscListyDoTekstu(const QComboBox& lista, int szerokosc, int wysokosc);

// A button's size, from `rozmiar` up, at which its caption fits.
QSize RozmiarPrzyciskuDoTekstu(const QPushButton& przycisk, QSize rozmiar);

// Puts `tekst` in a label that keeps its box of `szerokoscTwipy` but widens
// to the right for a longer text (question 1000 and on) instead of cutting it.
void PokazWPoszerzanejEtykiecie(QLabel& etykieta, const QString& tekst, int szerokoscTwipy);

}  // namespace kwizor
