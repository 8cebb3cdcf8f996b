/*
 * Builds a plain-text, wrapping label named as given, selectable by mouse and keyboard and reached
 * by Tab.
 */
#include "EtykietaDoCzytania.h"

#include <QLabel>

namespace kwizor {

QLabel* EtykietaDoCzytania(QWidget* rodzic, const char* nazwa) {
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    e->setFocusPolicy(Qt::StrongFocus);
    return e;
}

}  // namespace kwizor
