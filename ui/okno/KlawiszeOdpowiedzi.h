#pragma once

#include <QObject>

#include <array>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace kwizor {

// Keys 1 to 4, on the main row and on the keypad, press the answer buttons 0
// to 3 of one window, and one physical press is one answer however the
// system repeats a held key: as presses marked as repeats, as presses with
// no release between them, or (X11) as pairs of a release and a press that
// share one time stamp and are not always marked as repeats.
//
// The keys are read from the application's events rather than as shortcuts,
// since a shortcut is given no time stamp to tell such a pair from a new press.
class KlawiszeOdpowiedzi : public QObject {
    Q_OBJECT

public:
    KlawiszeOdpowiedzi(QWidget& okno, const std::array<QAbstractButton*, 4>& przyciski);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    struct Klawisz {
        bool wcisniety = false;
        ulong puszczonyO = 0;  // time stamp of its last release, 0 when unknown
    };

    static int numerKlawisza(const QKeyEvent& zdarzenie);
    bool wOknie(QObject* obiekt) const;
    void nacisniety(Klawisz& klawisz, const QKeyEvent& zdarzenie, QAbstractButton* przycisk);

    QWidget& okno_;
    std::array<QAbstractButton*, 4> przyciski_;
    std::array<Klawisz, 4> klawisze_{};
};

}  // namespace kwizor
