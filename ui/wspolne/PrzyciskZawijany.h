#pragma once

#include <QPushButton>

#include "UkladNapisu.h"

namespace kwizor {

// A command button for captions longer than its box: the caption wraps over
// as many lines as the box holds, in a smaller font if that is what it takes.
// A caption that still does not fit is cut short with "…" and then is the
// button's accessible description in full, and its tooltip (up to
// NajwiecejZnakowPodpowiedzi characters); the tooltip shows as well when the
// keyboard brings the focus to the button. The accessible name
// is always the whole caption, and an "&" in it is shown, never a mnemonic.
class PrzyciskZawijany : public QPushButton {
    Q_OBJECT

public:
    explicit PrzyciskZawijany(QWidget* rodzic = nullptr);

    // Sets the caption; with `najwiekszyPunkt` above 0 it is never drawn in
    // a font larger than that, so that buttons side by side can share one
    // size.
    void ustawTekst(const QString& tekst, qreal najwiekszyPunkt = 0);
    const QString& tekst() const { return tekst_; }

    // The caption as it is drawn now.
    const kwizor::UkladNapisu& uklad() const { return uklad_; }

    // The smallest font a caption is shrunk to before it is cut short.
    static constexpr qreal NajmniejszyPunkt = 7;

    // The most characters of a caption that its tooltip shows.
    static constexpr qsizetype NajwiecejZnakowPodpowiedzi = 1000;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;
    void focusInEvent(QFocusEvent* zdarzenie) override;
    void focusOutEvent(QFocusEvent* zdarzenie) override;
    void keyReleaseEvent(QKeyEvent* zdarzenie) override;

private:
    QRect obszarNapisu() const;
    void rozloz();
    void pokazPodpowiedz();

    QString tekst_;
    qreal najwiekszyPunkt_ = 0;
    kwizor::UkladNapisu uklad_;
};

}  // namespace kwizor
