#pragma once

// Reading the main window as a user sees it, and answering as a user does.

#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "PrzyciskZawijany.h"
#include "Test.h"

using namespace kwizor;

// What the quiz shows, one entry per caption and flag, so that a failed
// comparison names the part that differs.
inline QStringList Stan(const Test& okno) {
    QStringList stan{
        QStringLiteral("pytanie=") + okno.findChild<QLabel*>(QStringLiteral("Pytanko"))->text(),
        QStringLiteral("numer=") + okno.findChild<QLabel*>(QStringLiteral("NumerPytania"))->text(),
        QStringLiteral("punkty=") + okno.findChild<QLabel*>(QStringLiteral("Punkty"))->text(),
    };
    for (int k = 0; k < 4; ++k) {
        const auto* p = okno.findChild<PrzyciskZawijany*>(QStringLiteral("Odp%1").arg(k));
        stan << QStringLiteral("odp%1=%2 %3")
                    .arg(k)
                    .arg(p->tekst(), p->isEnabled() ? QStringLiteral("wł.") : QStringLiteral("wył."));
    }
    return stan;
}

inline PrzyciskZawijany* Przycisk(const Test& okno, int k) {
    return okno.findChild<PrzyciskZawijany*>(QStringLiteral("Odp%1").arg(k));
}

inline QString NazwaDostepna(QObject* obiekt) {
    QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(obiekt);
    return dostep ? dostep->text(QAccessible::Name) : QStringLiteral("<brak>");
}

inline QString OpisDostepny(QObject* obiekt) {
    QAccessibleInterface* dostep = QAccessible::queryAccessibleInterface(obiekt);
    return dostep ? dostep->text(QAccessible::Description) : QStringLiteral("<brak>");
}

enum class Sposob { Klikniecie, Klawisz, KlawiszNumeryczny };

inline void Odpowiedz(Test& okno, int k, Sposob sposob) {
    const auto klawisz = static_cast<Qt::Key>(Qt::Key_1 + k);
    switch (sposob) {
    case Sposob::Klikniecie: QTest::mouseClick(Przycisk(okno, k), Qt::LeftButton); break;
    case Sposob::Klawisz: QTest::keyClick(&okno, klawisz); break;
    case Sposob::KlawiszNumeryczny: QTest::keyClick(&okno, klawisz, Qt::KeypadModifier); break;
    }
}

// A key event as the window system delivers it: with its time stamp and, for
// a press, the shortcut check first. On X11 a held key comes as pairs of a
// release and a press that share one time stamp and are not always marked
// as repeats.
struct KlawiszSystemu {
    QEvent::Type typ;
    ulong czas;
    bool powtorzenie = false;
};
Q_DECLARE_METATYPE(KlawiszSystemu)

inline void Wyslij(QWidget& okno, Qt::Key klawisz, Qt::KeyboardModifiers modyfikatory, const KlawiszSystemu& k) {
    QWidget* cel = QApplication::focusWidget() ? QApplication::focusWidget() : &okno;
    const QString tekst = QKeySequence(klawisz).toString();
    if (k.typ == QEvent::KeyPress &&
        qt_sendShortcutOverrideEvent(cel, k.czas, klawisz, modyfikatory, tekst, k.powtorzenie))
        return;
    QKeyEvent zdarzenie(k.typ, klawisz, modyfikatory, tekst, k.powtorzenie);
    zdarzenie.setTimestamp(k.czas);
    QSpontaneKeyEvent::setSpontaneous(&zdarzenie);
    QApplication::instance()->notify(cel, &zdarzenie);
}
