/*
 * A push button paints its own caption. rozloz fits the caption into the contents rectangle
 * through RozlozNapis and keeps the lines and the font in uklad_. paintEvent draws the bare
 * button, then each kept line centred. The fitting is redone when the text, size, font or style
 * changes, so painting only reads uklad_.
 */
#include "PrzyciskZawijany.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>

PrzyciskZawijany::PrzyciskZawijany(QWidget* rodzic) : QPushButton(rodzic) { rozloz(); }

void PrzyciskZawijany::ustawTekst(const QString& tekst) {
    tekst_ = tekst;
    // Doubled ampersands keep "&" from becoming a mnemonic; the accessible
    // name strips them back to the caption itself.
    QString bezSkrotow = tekst;
    setText(bezSkrotow.replace(QLatin1Char('&'), QLatin1String("&&")));
    rozloz();
}

QRect PrzyciskZawijany::obszarNapisu() const {
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    // This is the style's contents rectangle with one pixel taken off each side. The caption is
    // both fitted and drawn in this same rectangle.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, this).adjusted(1, 0, -1, 0);
}

void PrzyciskZawijany::rozloz() {
    uklad_ = kwizor::RozlozNapis(tekst_, font(), obszarNapisu().size(), NajmniejszyPunkt);
    // When the caption fits, the tooltip and the description are cleared, so an earlier cut
    // caption leaves nothing behind.
    const QString calosc = uklad_.skrocony ? tekst_ : QString();
    setToolTip(calosc.isEmpty() ? QString() : Qt::convertFromPlainText(calosc, Qt::WhiteSpaceNormal));
    setAccessibleDescription(calosc);
    update();
}

void PrzyciskZawijany::paintEvent(QPaintEvent*) {
    QStylePainter malarz(this);
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    // The style draws the frame and background with no text. The caption lines are drawn over them
    // in the fitted font.
    opcje.text.clear();
    malarz.drawControl(QStyle::CE_PushButton, opcje);

    malarz.setFont(uklad_.czcionka);
    const QFontMetrics miary(uklad_.czcionka);
    const QRect obszar = obszarNapisu();
    // With a font height of 16, line spacing of 18 and three lines, the block is 16 + 2·18 = 52
    // high. In a 60-pixel area it starts 4 pixels down.
    const int wysokosc = miary.height() + (uklad_.wiersze.size() - 1) * miary.lineSpacing();
    int gora = obszar.top() + (obszar.height() - wysokosc) / 2;
    // A pressed button moves its lines down by the style's shift.
    if (isDown()) gora += style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opcje, this);
    for (const QString& wiersz : uklad_.wiersze) {
        const QRect linia(obszar.left(), gora, obszar.width(), miary.height());
        malarz.drawItemText(linia, Qt::AlignCenter | Qt::TextSingleLine, palette(), isEnabled(), wiersz,
                            QPalette::ButtonText);
        gora += miary.lineSpacing();
    }
}

void PrzyciskZawijany::resizeEvent(QResizeEvent* zdarzenie) {
    QPushButton::resizeEvent(zdarzenie);
    rozloz();
}

void PrzyciskZawijany::changeEvent(QEvent* zdarzenie) {
    QPushButton::changeEvent(zdarzenie);
    if (zdarzenie->type() == QEvent::FontChange || zdarzenie->type() == QEvent::StyleChange) rozloz();
}
