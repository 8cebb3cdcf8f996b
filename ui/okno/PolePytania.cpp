/*
 * Keeps a question's text in a word-wrapping plain-text label inside a scroll area that never
 * scrolls sideways. `dopasujDoWierszy` cuts the viewport down to a whole number of text lines with
 * a bottom margin and makes one scroll step one line. It runs again on every resize and font
 * change, since both move that boundary. The window calls `przewin` with keys the area itself
 * never gets, because it takes no focus.
 */
#include "PolePytania.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace kwizor {

PolePytania::PolePytania(QWidget* rodzic) : QScrollArea(rodzic) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The label takes the viewport's width, so long text wraps instead of widening it.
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
    // Scrolling goes back to the top even when the text is unchanged.
    if (Pytanko->text() != tekst) Pytanko->setText(tekst);
    verticalScrollBar()->setValue(0);
}

bool PolePytania::przewin(const QKeyEvent& klawisz) {
    // The keypad flag alone is allowed, so keypad arrows and page keys scroll too.
    if ((klawisz.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QAbstractSlider::SliderAction ruch = QAbstractSlider::SliderNoAction;
    switch (klawisz.key()) {
    case Qt::Key_Up: ruch = QAbstractSlider::SliderSingleStepSub; break;
    case Qt::Key_Down: ruch = QAbstractSlider::SliderSingleStepAdd; break;
    case Qt::Key_PageUp: ruch = QAbstractSlider::SliderPageStepSub; break;
    case Qt::Key_PageDown: ruch = QAbstractSlider::SliderPageStepAdd; break;
    default: return false;
    }
    verticalScrollBar()->triggerAction(ruch);
    return true;
}

void PolePytania::dopasujDoWierszy() {
    // The part of the box below the last whole line stays empty.
    const int wiersz = std::max(1, Pytanko->fontMetrics().lineSpacing());
    // A box of 80 pixels with a line spacing of 17 holds 4 lines (68), leaving a margin of 12. A
    // box lower than one line still counts one line, and the margin then stays 0.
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
    // The line spacing depends on the font, so a new font refits the box.
    if (zdarzenie->type() == QEvent::FontChange) dopasujDoWierszy();
}

}  // namespace kwizor
