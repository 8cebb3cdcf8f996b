#pragma once

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "Aplikacja.h"

using namespace kwizor;

// The fixture files of these tests.
inline QString Dane(const QString& nazwa) {
    return QDir(QStringLiteral(KWIZOR_DANE_TESTOW)).filePath(nazwa);
}

// Every window test starts with the program's own name, version and icon.
inline void UstawAplikacjeTestu() {
    kwizor::UstawAplikacje(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

// Offscreen has no window manager to give the focus back once a modal window
// has closed, and the closed window's own activation may still be on its way:
// activate `okno` until it stays active.
inline bool Aktywuj(QWidget& okno) {
    for (int proba = 0; proba < 100; ++proba) {
        okno.activateWindow();
        QTest::qWait(10);
        if (QApplication::activeWindow() == &okno) return true;
    }
    return false;
}

// Acts on the modal window that the next call is about to show: a modal
// window runs its own loop, so the test hands over its action beforehand.
// The action should close the window first and leave the checks to the test,
// so a failed check never leaves a modal window hanging. The watch ends with
// the object, so it never reaches into a later test.
class NaOknieModalnym {
public:
    explicit NaOknieModalnym(std::function<void(QWidget*)> dzialanie) : dzialanie_(std::move(dzialanie)) {
        zegar_.setInterval(10);
        QObject::connect(&zegar_, &QTimer::timeout, [this] {
            if (QWidget* okno = QApplication::activeModalWidget()) {
                zegar_.stop();
                wykonane_ = true;
                dzialanie_(okno);
            }
        });
        zegar_.start();
    }

    bool wykonane() const { return wykonane_; }

private:
    std::function<void(QWidget*)> dzialanie_;
    QTimer zegar_;
    bool wykonane_ = false;
};
