#include "PrzyciskZawijany.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>

namespace kwizor {

PrzyciskZawijany::PrzyciskZawijany(QWidget* rodzic) : QPushButton(rodzic) { rozloz(); }

void PrzyciskZawijany::ustawTekst(const QString& tekst, qreal najwiekszyPunkt) {
    tekst_ = tekst;
    najwiekszyPunkt_ = najwiekszyPunkt;
    // Doubled ampersands keep "&" from becoming a mnemonic; the accessible
    // name strips them back to the caption itself.
    QString bezSkrotow = tekst;
    setText(bezSkrotow.replace(QLatin1Char('&'), QLatin1String("&&")));
    rozloz();
}

QRect PrzyciskZawijany::obszarNapisu() const {
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opcje, this).adjusted(1, 0, -1, 0);
}

void PrzyciskZawijany::rozloz() {
    QFont bazowa = font();
    if (najwiekszyPunkt_ > 0 && bazowa.pointSizeF() > najwiekszyPunkt_) bazowa.setPointSizeF(najwiekszyPunkt_);
    uklad_ = kwizor::RozlozNapis(tekst_, bazowa, obszarNapisu().size(), NajmniejszyPunkt);
    const QString calosc = uklad_.skrocony ? tekst_ : QString();
    // A tooltip is a window as large as its text: past a few screenfuls of
    // lines it would not fit the screen, so it ends in "…" there.
    QString podpowiedz = calosc;
    if (podpowiedz.size() > NajwiecejZnakowPodpowiedzi) {
        const bool polowaZnaku = podpowiedz.at(NajwiecejZnakowPodpowiedzi - 1).isHighSurrogate();
        podpowiedz.truncate(NajwiecejZnakowPodpowiedzi - (polowaZnaku ? 1 : 0));
        podpowiedz.append(QChar(0x2026));
    }
    setToolTip(podpowiedz.isEmpty() ? QString() : Qt::convertFromPlainText(podpowiedz, Qt::WhiteSpaceNormal));
    setAccessibleDescription(calosc);
    update();
}

void PrzyciskZawijany::focusInEvent(QFocusEvent* zdarzenie) {
    QPushButton::focusInEvent(zdarzenie);
    const Qt::FocusReason powod = zdarzenie->reason();
    if (powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason || powod == Qt::ShortcutFocusReason)
        pokazPodpowiedz();
}

void PrzyciskZawijany::keyReleaseEvent(QKeyEvent* zdarzenie) {
    QPushButton::keyReleaseEvent(zdarzenie);
    // Any key's release closes a tooltip, that of the Tab which brought the
    // focus here too: the caption shows again once the key is up.
    const int klawisz = zdarzenie->key();
    if ((klawisz == Qt::Key_Tab || klawisz == Qt::Key_Backtab) && !zdarzenie->isAutoRepeat() && hasFocus())
        pokazPodpowiedz();
}

void PrzyciskZawijany::pokazPodpowiedz() {
    // A mouse user can hover for the whole caption; a keyboard user gets it
    // at once, below the button.
    if (!toolTip().isEmpty()) QToolTip::showText(mapToGlobal(QPoint(0, height())), toolTip(), this);
}

void PrzyciskZawijany::focusOutEvent(QFocusEvent* zdarzenie) {
    QPushButton::focusOutEvent(zdarzenie);
    if (!toolTip().isEmpty() && QToolTip::isVisible() && QToolTip::text() == toolTip()) QToolTip::hideText();
}

void PrzyciskZawijany::paintEvent(QPaintEvent*) {
    QStylePainter malarz(this);
    QStyleOptionButton opcje;
    initStyleOption(&opcje);
    opcje.text.clear();
    malarz.drawControl(QStyle::CE_PushButton, opcje);

    malarz.setFont(uklad_.czcionka);
    const QFontMetrics miary(uklad_.czcionka);
    const QRect obszar = obszarNapisu();
    const int wysokosc = miary.height() + (uklad_.wiersze.size() - 1) * miary.lineSpacing();
    int gora = obszar.top() + (obszar.height() - wysokosc) / 2;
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

}  // namespace kwizor
