#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

class QWidget;

// Writes pictures of windows into one folder, each named after what it shows
// and the scale it was taken at ("fOpen-200.png"), and keeps a list of what
// failed, so that one picture gone wrong does not stop the others.
class Zrzuty {
public:
    explicit Zrzuty(const QString& folder) : folder_(folder) {}

    // The window as it is now, once pending relayouts have happened.
    void zapisz(QWidget& okno, const QString& nazwa);
    // The window with the tooltip shown over it, as the screen shows them
    // both: the tooltip is a window of its own.
    void zapiszZPodpowiedzia(QWidget& okno, const QString& nazwa);
    // Something a picture needed did not happen.
    void blad(const QString& opis) { bledy_ << opis; }

    const QStringList& bledy() const { return bledy_; }
    int zapisane() const { return zapisane_; }

private:
    void zapiszObraz(const QPixmap& obraz, const QString& nazwa);

    QDir folder_;
    QStringList bledy_;
    int zapisane_ = 0;
};
