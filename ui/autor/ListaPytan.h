#pragma once

#include <QPointer>
#include <QTreeView>

#include <utility>

namespace kwizor {

class ModelPytan;
class OknoCalegoPytania;

// The questions of the author's window as the learner will get them, a row
// a question (ModelPytan, drawn by RysowaniePytania), a few lines each.
// Enter, a double click or "Pokaż całe pytanie" in the context menu shows
// the current question whole (OknoCalegoPytania).
//
// A row's height is known only once it is laid out, and only the rows on
// screen are: the list scrolls by rows, and whatever the view would ask of
// the rows far from the screen (where a row off screen is drawn, how far
// the rows above reach) is answered without laying them out. So showing
// the list, jumping to its last row or clicking there takes the same time
// for 32,767 long questions as for ten short ones.
//
// Object name: "pytania"; the action "pokazCalePytanie".
class ListaPytan : public QTreeView {
    Q_OBJECT

public:
    explicit ListaPytan(QWidget* rodzic = nullptr);

    ModelPytan* modelPytan() const { return model_; }

    QRect visualRect(const QModelIndex& indeks) const override;
    void keyboardSearch(const QString& szukane) override;

public slots:
    // Shows the current question whole.
    void pokazCalePytanie();

protected:
    QRegion visualRegionForSelection(const QItemSelection& wybor) const override;
    int verticalOffset() const override;
    QModelIndex moveCursor(CursorAction ruch, Qt::KeyboardModifiers klawisze) override;

private:
    // The rows from the top one to the last one that the viewport shows.
    std::pair<int, int> wierszeNaEkranie() const;

    ModelPytan* model_ = nullptr;
    QPointer<OknoCalegoPytania> calePytanie_;
};

}  // namespace kwizor
