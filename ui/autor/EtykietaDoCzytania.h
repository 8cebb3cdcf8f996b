#pragma once

class QLabel;
class QWidget;

namespace kwizor {

// A label of the author's window that holds what the check says: plain
// text, wrapped, selectable, and reachable by Tab, so that a screen reader
// reads it from the keyboard like the lists.
QLabel* EtykietaDoCzytania(QWidget* rodzic, const char* nazwa);

}  // namespace kwizor
