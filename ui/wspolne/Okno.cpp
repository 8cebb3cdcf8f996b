#include "Okno.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>

#include "Twipy.h"

namespace kwizor {

QFont CzcionkaOkien() {
    QFont czcionka = QApplication::font();
    czcionka.setPointSizeF(8);
    return czcionka;
}

namespace {

// A window's position is that of its frame.
void WysrodkujRamke(QWidget& okno) {
    const QScreen* ekran = okno.screen();
    if (!ekran) return;
    const QSize ramka = okno.frameGeometry().size().expandedTo(okno.size());
    okno.move(ekran->availableGeometry().center() - QPoint(ramka.width() / 2, ramka.height() / 2));
}

// Until a window exists on the screen only its inner size is known, so the
// first placing centres that. At the first showing the platform knows the
// frame (Windows does by then, X11 only once the window manager has framed
// it), and the window is placed again so that the whole frame sits in the
// middle, not half a title bar low.
class WysrodkowaniePrzyPokazaniu : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Show) {
            obiekt->removeEventFilter(this);
            WysrodkujRamke(*static_cast<QWidget*>(obiekt));
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void WysrodkujNaEkranie(QWidget& okno) {
    if (okno.layout()) okno.layout()->activate();
    WysrodkujRamke(okno);
    okno.installEventFilter(new WysrodkowaniePrzyPokazaniu(&okno));
}

void OddajKlawiature(const QWidget& okno) {
    QWidget* wlasciciel = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
    if (wlasciciel && wlasciciel->isVisible()) wlasciciel->activateWindow();
}

int PokazModalnie(QDialog& okno) {
    const int wynik = okno.exec();
    OddajKlawiature(okno);
    return wynik;
}

QLabel* NowaEtykieta(QWidget* rodzic, const char* nazwa, const QString& tekst, int lewo, int gora, int szerokosc,
                     int wysokosc) {
    auto* etykieta = new QLabel(rodzic);
    etykieta->setObjectName(QString::fromLatin1(nazwa));
    etykieta->setTextFormat(Qt::PlainText);
    etykieta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etykieta->setGeometry(ProstokatTwipy(lewo, gora, szerokosc, wysokosc));
    etykieta->setText(tekst);
    return etykieta;
}

}  // namespace kwizor
