#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

// A modal window runs its own event loop inside the call that shows it, so a
// test hands over what to do with it beforehand: an `OknoModalne<T>` made
// before that call acts once on the top modal window of type T (with the
// object name given, if any), as soon as it is up and has the keyboard.
//
// The action should close the window and leave the checks to the test. Still,
// a test never hangs: a modal window this watch has not acted on within a few
// seconds of showing, or one still up a few seconds after its action, is
// rejected. Waiting ends with the object, so it never reaches into a later
// test; arm every window a test expects before the call that shows the first
// of them.
template <class T = QWidget>
class OknoModalne {
public:
    explicit OknoModalne(std::function<void(T*)> akcja, QString nazwa = {})
        : akcja_(std::move(akcja)), nazwa_(std::move(nazwa)) {
        QObject::connect(&zegar_, &QTimer::timeout, [this] { krok(); });
        zegar_.start(5);
    }
    OknoModalne(const OknoModalne&) = delete;
    OknoModalne& operator=(const OknoModalne&) = delete;

    bool wykonane() const { return wykonane_; }

private:
    static constexpr int CierpliwoscMs = 5000;

    void krok() {
        QWidget* wierzch = QApplication::activeModalWidget();
        if (wykonane_) {
            // The action is done; only a window it left open is still ours.
            if (!obserwowane_ || !obserwowane_->isVisible())
                zegar_.stop();
            else if (od_.hasExpired())
                odrzuc(obserwowane_);
            return;
        }
        if (!wierzch) {
            obserwowane_ = nullptr;
            return;
        }
        if (wierzch != obserwowane_) {
            obserwowane_ = wierzch;
            od_.setRemainingTime(CierpliwoscMs);
        }
        T* okno = qobject_cast<T*>(wierzch);
        // Acts once the window is up and has the keyboard, as a person would.
        // Under Windows' style a dialog counts as active as soon as its owner
        // is (they share activation), before the system has given it the
        // keyboard: only the active window itself will do.
        if (okno && okno->isVisible() && QApplication::activeWindow() == okno &&
            (nazwa_.isEmpty() || okno->objectName() == nazwa_)) {
            zegar_.stop();
            wykonane_ = true;
            akcja_(okno);
            od_.setRemainingTime(CierpliwoscMs);
            zegar_.start();
        } else if (od_.hasExpired()) {
            odrzuc(wierzch);
        }
    }

    // Sends the window away as Esc would; it is no longer waited for.
    void odrzuc(QWidget* okno) {
        zegar_.stop();
        if (auto* dialog = qobject_cast<QDialog*>(okno))
            dialog->reject();
        else
            okno->close();
    }

    std::function<void(T*)> akcja_;
    QString nazwa_;
    QTimer zegar_;
    QPointer<QWidget> obserwowane_;  // the window up now and since when
    QDeadlineTimer od_;
    bool wykonane_ = false;
};
