#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The GUI thread's longest busy stretch: a timer that ticks every
// millisecond whenever the event loop is free (also inside a modal dialog's
// loop); the longest gap between two ticks is the longest time the window
// could not answer a click or a key. For benchmarks only: it measures, it
// asserts nothing.
class NajdluzszyPrzestoj : public QObject {
public:
    explicit NajdluzszyPrzestoj(QObject* rodzic = nullptr) : QObject(rodzic) {
        tykniecie_.setTimerType(Qt::PreciseTimer);
        tykniecie_.setInterval(1);
        connect(&tykniecie_, &QTimer::timeout, this, [this] {
            const qint64 teraz = zegar_.nsecsElapsed();
            najdluzszy_ = std::max(najdluzszy_, teraz - ostatnie_);
            ostatnie_ = teraz;
        });
    }

    // Starts measuring anew.
    void start() {
        zegar_.start();
        ostatnie_ = 0;
        najdluzszy_ = 0;
        tykniecie_.start();
    }

    // The longest stretch so far, in milliseconds, the one still going on
    // included.
    double ms() const {
        const qint64 teraz = zegar_.isValid() ? zegar_.nsecsElapsed() : 0;
        return static_cast<double>(std::max(najdluzszy_, teraz - ostatnie_)) / 1e6;
    }

private:
    QTimer tykniecie_;
    QElapsedTimer zegar_;
    qint64 ostatnie_ = 0;
    qint64 najdluzszy_ = 0;
};
