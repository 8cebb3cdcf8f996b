#pragma once

#include <QAbstractListModel>
#include <QString>

#include <memory>

#include "Pytanie.h"

namespace kwizor {

// The questions of a checked set, one row each, in order, as the learner
// will get them. Every row reads out as its whole text (display, tooltip
// and the text a screen reader speaks): its number, the question, the four
// answers with the right one marked, and the note for a question that gives
// no point. Texts longer than a window can show end in "…".
class ModelPytan : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // Shows these questions (slots 1..ilosc); `pytania` is shared, not copied.
    void ustaw(std::shared_ptr<const Pytania> pytania, int ilosc);

    int rowCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola) const override;

    // The question of a row (row 0 is question 1).
    Pytanie pytanie(int wiersz) const;

    // A question's text as the rows give it.
    static QString tekstPytania(int numer, const Pytanie& p);

private:
    std::shared_ptr<const Pytania> pytania_;
    int ilosc_ = 0;
};

}  // namespace kwizor
