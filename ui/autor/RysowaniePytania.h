#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace kwizor {

class UkladPytania;

// Draws a row of ModelPytan as a learner would read the question
// (UkladPytania: the number and the question in bold, the four answers under
// it, the right one marked by "✔", in bold and with "(poprawna)", so that
// colour is never the only sign); a question that gives no point on a tinted
// ground with its note in bold. Every text wraps at the list's width, so
// nothing is cut off at the side; a long one takes a few lines and ends in
// "…", and its tooltip says how to see it whole. Only the rows asked for are
// laid out, each in time bounded whatever its texts' length.
class RysowaniePytania : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    bool helpEvent(QHelpEvent* zdarzenie, QAbstractItemView* widok, const QStyleOptionViewItem& opcje,
                   const QModelIndex& indeks) override;

private:
    // The row laid out as the list shows it, in `opcje`'s font.
    std::unique_ptr<UkladPytania> uloz(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const;
    int szerokoscTekstu(const QStyleOptionViewItem& opcje) const;
};

}  // namespace kwizor
