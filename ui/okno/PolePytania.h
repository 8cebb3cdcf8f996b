#pragma once

#include <QScrollArea>

class QKeyEvent;
class QLabel;

namespace kwizor {

// The box of the question: the text wraps inside it, and a question too long
// for it scrolls, a whole line at a time, so no line is ever shown cut in
// half. The box takes no focus, so that the answer buttons keep it; the
// window hands it the keys that scroll it (`przewin`), and the mouse wheel
// scrolls it as any scroll area. The question label itself is named
// "Pytanko"; a screen reader reads its whole text.
class PolePytania : public QScrollArea {
    Q_OBJECT

public:
    explicit PolePytania(QWidget* rodzic = nullptr);

    QLabel* etykieta() const { return Pytanko; }
    QString tekst() const;

    // Shows a question from its first line, also when it is the text shown
    // already.
    void ustawTekst(const QString& tekst);

    // Scrolls as the key does: Up and Down a line, PgUp and PgDn a box full
    // of lines. Returns false for any other key, or a key with modifiers.
    bool przewin(const QKeyEvent& klawisz);

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    void dopasujDoWierszy();

    QLabel* Pytanko = nullptr;
};

}  // namespace kwizor
