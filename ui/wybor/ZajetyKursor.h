#pragma once

#include <QGuiApplication>

namespace kwizor {

// The busy cursor for as long as the object lives: reading a large folder
// takes a moment, and the user sees that the program is at work.
class ZajetyKursor {
public:
    ZajetyKursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ZajetyKursor() { QGuiApplication::restoreOverrideCursor(); }
    ZajetyKursor(const ZajetyKursor&) = delete;
    ZajetyKursor& operator=(const ZajetyKursor&) = delete;
};

}  // namespace kwizor
