#include "TekstKomunikatu.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace kwizor {

namespace {

// A read-only text field that looks like a label and is as tall as its text
// at the width it is given; words wrap between them where they can and
// anywhere where they must.
class PoleKomunikatu : public QTextEdit {
public:
    PoleKomunikatu(const QString& tekst, QWidget* rodzic) : QTextEdit(rodzic) {
        setObjectName(QStringLiteral("tekstKomunikatu"));
        setReadOnly(true);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setLineWrapMode(QTextEdit::WidgetWidth);
        // The box's background, not a field's.
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        setPlainText(tekst);
        setAccessibleName(tekst);
        // Tab leaves for the buttons; the text is still selectable by keys
        // once clicked into.
        setTabChangesFocus(true);
        setFocusPolicy(Qt::ClickFocus);
        QSizePolicy zasady(QSizePolicy::Preferred, QSizePolicy::Preferred);
        zasady.setHeightForWidth(true);
        setSizePolicy(zasady);
    }

    bool hasHeightForWidth() const override { return true; }

    int heightForWidth(int szerokosc) const override {
        QTextDocument* kopia = document()->clone();
        kopia->setTextWidth(std::max(1, szerokosc - 2 * frameWidth()));
        const int wysokosc = static_cast<int>(std::ceil(kopia->size().height())) + 2 * frameWidth();
        delete kopia;
        return wysokosc;
    }

    // As wide as the text on one line, up to about 60 characters; the box
    // then grows no wider than a message box does for a long sentence.
    QSize sizeHint() const override {
        const QFontMetrics miara(font());
        int naturalna = 0;
        for (const QString& wiersz : toPlainText().split('\n'))
            naturalna = std::max(naturalna, miara.horizontalAdvance(wiersz));
        naturalna += 2 * frameWidth() + 2;
        const int szerokosc = std::min(naturalna, 60 * miara.averageCharWidth());
        return {szerokosc, heightForWidth(szerokosc)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override {
        QTextEdit::resizeEvent(zdarzenie);
        const int potrzebna = heightForWidth(width());
        if (minimumHeight() != potrzebna) setMinimumHeight(potrzebna);
    }
};

}  // namespace

void UstawTekstKomunikatu(QMessageBox& okno, const QString& tekst) {
    okno.setTextFormat(Qt::PlainText);
    okno.setText(tekst);
    auto* etykieta = okno.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* siatka = qobject_cast<QGridLayout*>(okno.layout());
    const int miejsce = siatka && etykieta ? siatka->indexOf(etykieta) : -1;
    // Another Qt that builds its box otherwise keeps its own label.
    if (miejsce < 0) return;
    int wiersz = 0, kolumna = 0, wiersze = 0, kolumny = 0;
    siatka->getItemPosition(miejsce, &wiersz, &kolumna, &wiersze, &kolumny);
    auto* pole = new PoleKomunikatu(tekst, &okno);
    pole->setFont(etykieta->font());
    QPalette paleta = pole->palette();
    paleta.setColor(QPalette::Base, Qt::transparent);
    pole->setPalette(paleta);
    // Hidden but kept: text() and the box's Ctrl+C read it.
    etykieta->setVisible(false);
    etykieta->setMaximumSize(0, 0);
    siatka->addWidget(pole, wiersz, kolumna, wiersze, kolumny, etykieta->alignment() & Qt::AlignHorizontal_Mask);
}

}  // namespace kwizor
