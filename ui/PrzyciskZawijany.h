#pragma once

#include <QPushButton>

#include "UkladNapisu.h"

// A command button for captions longer than its box: the caption wraps over
// as many lines as the box holds, in a smaller font if that is what it takes.
// A caption that still does not fit is cut short with "…" and then is the
// button's tooltip and accessible description in full. The accessible name is
// always the whole caption, and an "&" in it is shown, never a mnemonic.
class PrzyciskZawijany : public QPushButton {
    Q_OBJECT

public:
    explicit PrzyciskZawijany(QWidget* rodzic = nullptr);

    void ustawTekst(const QString& tekst);
    const QString& tekst() const { return tekst_; }

    // The caption as it is drawn now.
    const kwizor::UkladNapisu& uklad() const { return uklad_; }

    // The smallest font a caption is shrunk to before it is cut short.
    static constexpr qreal NajmniejszyPunkt = 7;

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    QRect obszarNapisu() const;
    void rozloz();

    QString tekst_;
    kwizor::UkladNapisu uklad_;
};
