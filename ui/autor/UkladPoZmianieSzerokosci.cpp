/*
 * Watches a list's viewport. When its width changes, a single-shot zero-interval timer asks the
 * list for one new layout once the event loop runs again. Several resizes before then give one
 * layout.
 */
#include "UkladPoZmianieSzerokosci.h"

#include <QAbstractItemView>
#include <QResizeEvent>

namespace kwizor {

UkladPoZmianieSzerokosci::UkladPoZmianieSzerokosci(QAbstractItemView* widok) : QObject(widok), widok_(widok) {
    zegar_.setSingleShot(true);
    zegar_.setInterval(0);
    connect(&zegar_, &QTimer::timeout, widok_, [this] { widok_->doItemsLayout(); });
    widok_->viewport()->installEventFilter(this);
}

bool UkladPoZmianieSzerokosci::eventFilter(QObject*, QEvent* zdarzenie) {
    if (zdarzenie->type() == QEvent::Resize) {
        const auto* zmiana = static_cast<QResizeEvent*>(zdarzenie);
        if (zmiana->size().width() != zmiana->oldSize().width()) zegar_.start();
    }
    // Returning false lets the viewport still get its resize.
    return false;
}

}  // namespace kwizor
