#pragma once

#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "Aplikacja.h"

using namespace kwizor;

// The fixture files of these tests.
inline QString Dane(const QString& nazwa) { return QDir(QStringLiteral(KWIZOR_DANE)).filePath(nazwa); }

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
