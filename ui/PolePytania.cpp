/*
 * A scroll area holds one wrapping plain-text label. Its height is trimmed to whole lines: the
 * bottom viewport margin takes the pixels left over, and one scroll step is one line. The trim is
 * redone at construction, on every resize and on a font change.
 */
#include "PolePytania.h"

#include <QEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

PolePytania::PolePytania(QWidget* rodzic) : QScrollArea(rodzic) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    viewport()->setAutoFillBackground(false);

    Pytanko = new QLabel;
    Pytanko->setObjectName(QStringLiteral("Pytanko"));
    Pytanko->setTextFormat(Qt::PlainText);
    Pytanko->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Pytanko->setWordWrap(true);
    setWidget(Pytanko);
    Pytanko->setAutoFillBackground(false);
    dopasujDoWierszy();
}

QString PolePytania::tekst() const { return Pytanko->text(); }

void PolePytania::ustawTekst(const QString& tekst) {
    // The same text again keeps the scroll position; a new text starts from the top.
    if (Pytanko->text() == tekst) return;
    Pytanko->setText(tekst);
    verticalScrollBar()->setValue(0);
}

void PolePytania::dopasujDoWierszy() {
    // The part of the box below the last whole line stays empty.
    const int wiersz = std::max(1, Pytanko->fontMetrics().lineSpacing());
    // With a height of 100 and line spacing of 16, six lines fit and the margin is 100 − 96 = 4. A
    // box shorter than one line still counts one line, and max() keeps the margin at 0.
    const int wiersze = std::max(1, height() / wiersz);
    setViewportMargins(0, 0, 0, std::max(0, height() - wiersze * wiersz));
    verticalScrollBar()->setSingleStep(wiersz);
}

void PolePytania::resizeEvent(QResizeEvent* zdarzenie) {
    dopasujDoWierszy();
    QScrollArea::resizeEvent(zdarzenie);
}

void PolePytania::changeEvent(QEvent* zdarzenie) {
    QScrollArea::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::FontChange) dopasujDoWierszy();
}
