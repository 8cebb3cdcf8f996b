#pragma once

#include <QFont>

class QDialog;
class QLabel;
class QWidget;

namespace kwizor {

// The font of the labels and buttons: the system's own sans, at a size that
// keeps the Polish captions inside the small fixed boxes of the windows.
QFont CzcionkaOkien();

// Puts a top-level window in the middle of its screen. Call it once the
// window has its final size and before it is shown.
void WysrodkujNaEkranie(QWidget& okno);

// Gives the keyboard back to the window that `okno` was shown over, once
// `okno` has gone: not every window system does that itself (no window
// manager in a kiosk session), and the keys of that window would then do
// nothing until a click.
void OddajKlawiature(const QWidget& okno);

// Shows a dialog modally and then gives the keyboard back; returns its result.
int PokazModalnie(QDialog& okno);

// A label shown as plain text exactly as given, never as markup, so a
// question such as "Czy 2 < 3?" or "<b>" appears letter for letter.
QLabel* NowaEtykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int lewo, int gora, int szerokosc,
                     int wysokosc);

}  // namespace kwizor
