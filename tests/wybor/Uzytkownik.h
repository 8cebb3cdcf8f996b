#pragma once

#include <QAbstractItemView>
#include <QScrollBar>
#include <QTest>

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
