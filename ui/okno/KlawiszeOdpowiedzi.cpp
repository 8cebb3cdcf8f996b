#include "KlawiszeOdpowiedzi.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace kwizor {

KlawiszeOdpowiedzi::KlawiszeOdpowiedzi(QWidget& okno, const std::array<QAbstractButton*, 4>& przyciski)
    : QObject(&okno), okno_(okno), przyciski_(przyciski) {
    // The whole application's events: a release may reach another window
    // than the press did, and a press must be seen before any widget of this
    // window acts on it.
    QCoreApplication::instance()->installEventFilter(this);
}

int KlawiszeOdpowiedzi::numerKlawisza(const QKeyEvent& zdarzenie) {
    if ((zdarzenie.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return -1;
    const int numer = zdarzenie.key() - Qt::Key_1;
    return numer >= 0 && numer < 4 ? numer : -1;
}

bool KlawiszeOdpowiedzi::wOknie(QObject* obiekt) const {
    const auto* widzet = qobject_cast<QWidget*>(obiekt);
    return widzet && widzet->window() == &okno_;
}

bool KlawiszeOdpowiedzi::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    switch (zdarzenie->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto& klawisz = static_cast<const QKeyEvent&>(*zdarzenie);
        const int numer = numerKlawisza(klawisz);
        if (numer < 0) return false;
        Klawisz& stan = klawisze_[static_cast<std::size_t>(numer)];
        if (zdarzenie->type() == QEvent::KeyRelease) {
            // A release marked as a repeat is followed by its press at once.
            if (!klawisz.isAutoRepeat()) {
                stan.wcisniety = false;
                stan.puszczonyO = klawisz.timestamp();
            }
            return false;
        }
        if (!wOknie(obiekt)) return false;
        nacisniety(stan, klawisz, przyciski_[static_cast<std::size_t>(numer)]);
        return true;
    }
    case QEvent::WindowDeactivate:
        // The release of a key held now may go to another program: the next
        // press, after the window is back, is a new one.
        if (obiekt == &okno_) klawisze_ = {};
        return false;
    default: return false;
    }
}

void KlawiszeOdpowiedzi::nacisniety(Klawisz& klawisz, const QKeyEvent& zdarzenie, QAbstractButton* przycisk) {
    // A time stamp of 0 is no time at all (an event made by a program), so
    // it never pairs a press with a release.
    const bool zaraz = zdarzenie.timestamp() != 0 && zdarzenie.timestamp() == klawisz.puszczonyO;
    const bool powtorzenie = zdarzenie.isAutoRepeat() || klawisz.wcisniety || zaraz;
    klawisz.wcisniety = true;
    if (!powtorzenie && przycisk) przycisk->click();
}

}  // namespace kwizor
