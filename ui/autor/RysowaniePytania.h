#pragma once

#include <QStyledItemDelegate>

class QTextDocument;

namespace kwizor {

// Draws a row of ModelPytan as a learner would read the question: the
// number and the question in bold, the four answers under it, the right
// one marked by "✔", in bold and with "(poprawna)", so that colour is never
// the only sign; a question that gives no point on a tinted ground with its
// note in bold. Every text wraps at the list's width, so nothing is cut off.
class RysowaniePytania : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

private:
    // The row laid out at `szerokosc` pixels, in `opcje`'s font.
    void ulozDokument(QTextDocument& dokument, const QStyleOptionViewItem& opcje, const QModelIndex& indeks,
                      int szerokosc) const;
    int szerokoscTekstu(const QStyleOptionViewItem& opcje) const;
};

}  // namespace kwizor
