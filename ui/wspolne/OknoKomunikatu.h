#pragma once

#include <QMessageBox>

namespace kwizor {

// A message box as every window of the program shows one: over its window,
// with an object name that tests and screen readers find it by, shown
// modally, and the keyboard given back to the window afterwards.
class OknoKomunikatu : public QMessageBox {
public:
    OknoKomunikatu(QWidget* rodzic, const char* nazwa, const QString& tytul, Icon ikona = Warning);

    // The text as plain text, exactly as given, a long word (a path, a file
    // name) wrapped inside the box (UstawTekstKomunikatu).
    void ustawTekst(const QString& tekst);

    // A path as a message names it: the system's separators, and past about
    // 200 characters of this box's font the folder loses its middle, never
    // the file's name, which with the reason is what the user must see.
    QString sciezka(const QString& sciezka) const;

    // Shows the box modally; returns its result.
    int pokaz();
};

// The common case: a warning with its text, shown at once.
void PokazOstrzezenie(QWidget* rodzic, const char* nazwa, const QString& tytul, const QString& tekst);

}  // namespace kwizor
