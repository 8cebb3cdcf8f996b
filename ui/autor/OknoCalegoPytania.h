#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace kwizor {

// A question whole, as the list's row cannot show it: its text read-only in
// a box that scrolls, selectable and read by a screen reader, with a button
// to close it. It does not hold up the author's window.
//
// Object names: "calePytanie" (the window), "calePytanieTekst" (the text).
class OknoCalegoPytania : public QDialog {
    Q_OBJECT

public:
    explicit OknoCalegoPytania(QWidget* rodzic);

    // Shows question `numer` (from 1), its whole text `tekst`.
    void pokaz(int numer, const QString& tekst);

private:
    QPlainTextEdit* tekst_ = nullptr;
};

}  // namespace kwizor
