#pragma once

#include <QScrollArea>

class QLabel;

// The box of the question: the text wraps inside it, and a question too long
// for it scrolls, a whole line at a time, so no line is ever shown cut in
// half. The question label itself is named "Pytanko".
class PolePytania : public QScrollArea {
    Q_OBJECT

public:
    explicit PolePytania(QWidget* rodzic = nullptr);

    QLabel* etykieta() const { return Pytanko; }
    QString tekst() const;

    // Shows a question from its first line.
    void ustawTekst(const QString& tekst);

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    void dopasujDoWierszy();

    QLabel* Pytanko = nullptr;
};
