#pragma once

#include <QRect>

namespace kwizor {

// The windows are laid out in twips, 1/1440 inch. One logical pixel is 15
// twips (96 dots per inch); Qt itself scales logical pixels on high-DPI
// screens, so nothing here knows about the screen.
inline constexpr int TwipowNaPiksel = 15;

constexpr int Piksele(int twipy) { return (twipy + TwipowNaPiksel / 2) / TwipowNaPiksel; }

constexpr QRect ProstokatTwipy(int lewo, int gora, int szerokosc, int wysokosc) {
    return QRect(Piksele(lewo), Piksele(gora), Piksele(szerokosc), Piksele(wysokosc));
}

}  // namespace kwizor
