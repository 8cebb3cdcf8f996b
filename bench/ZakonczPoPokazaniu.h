#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

// Ends the process right after the first window is exposed and painted, so
// that the whole run of a start-up benchmark program measures exactly the
// time from start to a window on screen. The process ends without tearing
// anything down, as both programs compared do alike.
class ZakonczPoPokazaniu : public QObject {
public:
    explicit ZakonczPoPokazaniu(QCoreApplication& aplikacja) { aplikacja.installEventFilter(this); }

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Expose) {
            auto* okno = qobject_cast<QWindow*>(obiekt);
            // The expose event paints the window; end once it is handled.
            if (okno != nullptr && okno->isExposed()) QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }
};
