#pragma once

#include <QObject>
#include <QTimer>

class QAbstractItemView;

namespace kwizor {

// Lists whose rows wrap at the list's width lay their rows out again when
// that width changes: a row's height follows its width. Owned by the list.
class UkladPoZmianieSzerokosci : public QObject {
public:
    explicit UkladPoZmianieSzerokosci(QAbstractItemView* widok);

protected:
    bool eventFilter(QObject*, QEvent* zdarzenie) override;

private:
    QAbstractItemView* widok_;
    QTimer zegar_;
};

}  // namespace kwizor
