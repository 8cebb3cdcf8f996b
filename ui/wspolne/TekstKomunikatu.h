#pragma once

#include <QString>

class QMessageBox;

namespace kwizor {

// Puts `tekst` into a message box as plain text, exactly as given, and lets
// a word longer than the box's line (a long file name, a path without
// spaces) wrap where it must. A label wraps only between words, so such a
// name would run past the box's edge and take the rest of the message with
// it; invisible break points in the text would travel with every copy of it
// (Ctrl+C, a selection, a screen reader) and break a path pasted elsewhere.
// So the box's own label keeps the text (text(), Ctrl+C and tests read it
// there) and a read-only text field of the same look shows it: selectable by
// mouse and keys, read whole by a screen reader, every copy the very text.
void UstawTekstKomunikatu(QMessageBox& okno, const QString& tekst);

}  // namespace kwizor
