#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

// A modal window runs its own event loop inside the call that shows it, so a
// test acts on it from a timer armed before that call.
//
// An `Oczekiwanie` waits for the top modal window of type T (with the object
// name given, if any) and runs its action on it once. If none shows within a
// few seconds, it rejects whatever modal window is up, so a test never hangs;
// `wykonane()` then stays false. Waiting stops when the object goes, so arm
// every window a test expects before the call that shows the first of them.
class Oczekiwanie {
public:
    template <class T>
    static Oczekiwanie Na(std::function<void(T*)> akcja, const QString& nazwa = {}) {
        Oczekiwanie o;
        auto wykonane = o.wykonane_;
        QTimer* zegar = o.zegar_;
        const QDeadlineTimer koniec(5000);
        QObject::connect(zegar, &QTimer::timeout, [=] {
            QWidget* wierzch = QApplication::activeModalWidget();
            T* okno = qobject_cast<T*>(wierzch);
            // Acts once the window is up and has the keyboard, as a person
            // would. Under Windows' style a dialog counts as active as soon
            // as its owner is (they share activation), before the system has
            // given it the keyboard: only the active window itself will do.
            if (okno && okno->isVisible() && QApplication::activeWindow() == okno &&
                (nazwa.isEmpty() || okno->objectName() == nazwa)) {
                zegar->stop();
                *wykonane = true;
                akcja(okno);
            } else if (koniec.hasExpired()) {
                zegar->stop();
                if (auto* dialog = qobject_cast<QDialog*>(wierzch)) dialog->reject();
            }
        });
        zegar->start(5);
        return o;
    }

    Oczekiwanie(Oczekiwanie&& o) noexcept
        : zegar_(std::exchange(o.zegar_, nullptr)), wykonane_(o.wykonane_) {}
    Oczekiwanie& operator=(Oczekiwanie&&) = delete;
    ~Oczekiwanie() {
        if (!zegar_) return;
        zegar_->stop();
        zegar_->deleteLater();
    }

    bool wykonane() const { return *wykonane_; }

private:
    Oczekiwanie() : zegar_(new QTimer), wykonane_(std::make_shared<bool>(false)) {}

    QPointer<QTimer> zegar_;
    std::shared_ptr<bool> wykonane_;
};

// Clicks an entry of a list or tree as a person does: first scrolls it into
// view, then clicks the visible part of it. A double click comes as the system
// delivers one: press, release, double click, release (a double-click event
// alone counts only as a press).
inline void KliknijWpis(QAbstractItemView* widok, const QModelIndex& wpis, bool dwukrotnie = false,
                        Qt::KeyboardModifiers klawisze = {}) {
    widok->scrollTo(wpis);
    QRect miejsce = widok->visualRect(wpis);
    if (!widok->viewport()->rect().intersects(miejsce)) {
        widok->horizontalScrollBar()->setValue(widok->horizontalScrollBar()->value() + miejsce.left());
        miejsce = widok->visualRect(wpis);
    }
    const QPoint cel = (miejsce & widok->viewport()->rect()).center();
    QTest::mouseClick(widok->viewport(), Qt::LeftButton, klawisze, cel);
    if (dwukrotnie) QTest::mouseDClick(widok->viewport(), Qt::LeftButton, klawisze, cel);
}
