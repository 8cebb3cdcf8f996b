#include "Test.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

#include <algorithm>
#include <filesystem>

#include "Aplikacja.h"
#include "KlawiszeOdpowiedzi.h"
#include "OknoKomunikatu.h"
#include "Komunikaty.h"
#include "Okno.h"
#include "PolePytania.h"
#include "PrzyciskZawijany.h"
#include "RozmiarDoTresci.h"
#include "TekstDoPokazania.h"
#include "NazwySystemu.h"
#include "SciezkaPliku.h"
#include "Twipy.h"
#include "WczytajZestaw.h"
#include "fOpen.h"
#include "frmAbout.h"

namespace kwizor {

using kwizor::Piksele;
using kwizor::ProstokatTwipy;

namespace {

constexpr int SzerokoscKlienta = 4680;
constexpr int WysokoscKlienta = 2655;

// Places of the answer buttons: answers 1 and 2 above, 3 and 4 below.
constexpr std::array<QPoint, 4> MiejscaOdpowiedzi{{{240, 1680}, {2520, 1680}, {240, 2160}, {2520, 2160}}};

}  // namespace

Test::Test(QWidget* rodzic)
    : QMainWindow(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Test"));
    setWindowTitle(QStringLiteral("Test wiedzy o Trelomir"));
    setWindowIcon(kwizor::IkonaProgramu());
    utworzMenu();
    utworzKontrolki();
    utworzKlawisze();
    // The client area has a fixed size; the window is that plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    kwizor::WysrodkujNaEkranie(*this);
}

void Test::utworzMenu() {
    QMenu* program = menuBar()->addMenu(QStringLiteral("Program"));
    program->setObjectName(QStringLiteral("program"));
    QAction* mopen = program->addAction(QStringLiteral("Wybierz zestaw pytań"), this, &Test::mopen_Click);
    mopen->setObjectName(QStringLiteral("mopen"));
    mopen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* koniec = program->addAction(QStringLiteral("Koniec"), this, &Test::koniec_Click);
    koniec->setObjectName(QStringLiteral("koniec"));
    koniec->setShortcut(QKeySequence(Qt::Key_F12));

    QMenu* pomoc = menuBar()->addMenu(QStringLiteral("Pomoc"));
    pomoc->setObjectName(QStringLiteral("pomoc"));
    QAction* autor = pomoc->addAction(QStringLiteral("O programie"), this, &Test::autor_Click);
    autor->setObjectName(QStringLiteral("autor"));
    autor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
}

void Test::utworzKontrolki() {
    auto* klient = new QWidget(this);
    klient->setObjectName(QStringLiteral("klient"));
    klient->setFixedSize(Piksele(SzerokoscKlienta), Piksele(WysokoscKlienta));
    klient->setFont(kwizor::CzcionkaOkien());
    setCentralWidget(klient);

    // Each caption comes right before its value, the order a screen reader
    // walks them in; the buddies tie the two together for it as well.
    Label1 = kwizor::NowaEtykieta(klient, "Label1", QStringLiteral("Numer pytania"), 120, 120, 1455, 255);
    NumerPytania = kwizor::NowaEtykieta(klient, "NumerPytania", QStringLiteral("1"), 1680, 120, 375, 255);
    Label2 = kwizor::NowaEtykieta(klient, "Label2", QStringLiteral("Liczba punktów"), 120, 360, 1335, 255);
    Punkty = kwizor::NowaEtykieta(klient, "Punkty", QStringLiteral("0"), 1680, 360, 495, 255);
    Label1->setBuddy(NumerPytania);
    Label2->setBuddy(Punkty);
    Label3 = kwizor::NowaEtykieta(klient, "Label3", QStringLiteral("Pytanie:"), 120, 720, 735, 255);

    PytankoPrzewijane = new PolePytania(klient);
    PytankoPrzewijane->setObjectName(QStringLiteral("PytankoPrzewijane"));
    PytankoPrzewijane->setGeometry(ProstokatTwipy(120, 960, 4455, 495));
    Pytanko = PytankoPrzewijane->etykieta();

    for (int k = 0; k < 4; ++k) {
        auto* przycisk = new PrzyciskZawijany(klient);
        przycisk->setObjectName(QStringLiteral("Odp%1").arg(k));
        przycisk->setProperty("Index", k);
        przycisk->setGeometry(ProstokatTwipy(MiejscaOdpowiedzi[k].x(), MiejscaOdpowiedzi[k].y(), 1935, 375));
        przycisk->setAutoDefault(false);
        przycisk->setEnabled(false);
        connect(przycisk, &QPushButton::clicked, this, [this, k] { Odp_Click(k); });
        przycisk->installEventFilter(this);
        Odp[static_cast<std::size_t>(k)] = przycisk;
    }

    for (std::size_t k = 0; k + 1 < Odp.size(); ++k) setTabOrder(Odp[k], Odp[k + 1]);
}

void Test::utworzKlawisze() {
    // Keys 1 to 4, on the main row and on the keypad, press answer buttons
    // 0 to 3, once per press.
    std::array<QAbstractButton*, 4> przyciski{};
    std::copy(Odp.begin(), Odp.end(), przyciski.begin());
    new KlawiszeOdpowiedzi(*this, przyciski);
}

// Shows the chooser and, after OK, loads the chosen set and starts it. A load
// that fails has already told the user why and left the quiz on screen as it
// was, so nothing is retried and nothing else needs undoing here.
void Test::mopen_Click() {
    if (!wybor_) {
        auto* nowy = new fOpen(this);
        if (!plikStartowy_.isEmpty()) nowy->pokazPlik(std::exchange(plikStartowy_, QString()));
        wybor_ = nowy;
    }
    const std::optional<QString> plik = wybor_->wybierz();
    if (!wybor_) return;  // discarded while it was shown
    // Closed rather than hidden: the next use makes it anew, from the
    // program's own folder.
    if (wybor_->wyladowany()) delete wybor_.data();
    if (plik) wczytajIRozpocznij(*plik);
}

bool Test::otworzPlik(const QString& sciezka) {
    // Absolute, as the chooser gives it, so the message names the same path;
    // ".." is left for the system to follow, as it does for every other
    // program given this path.
    const QString pelna = kwizor::SciezkaBezwzgledna(sciezka);
    plikStartowy_ = pelna;
    return wczytajIRozpocznij(pelna);
}

bool Test::wczytajIRozpocznij(const QString& sciezka) {
    const auto odmowa = [&](const kwizor::BladWczytania& blad) {
        kwizor::OknoKomunikatu okno(this, "bladWczytania", QStringLiteral("Nie można wczytać zestawu"));
        const QString nazwa = okno.sciezka(kwizor::NazwaDoPokazania(sciezka));
        okno.ustawTekst(QString::fromStdString(kwizor::OpisBledu(blad, nazwa.toStdString())));
        okno.pokaz();
        return false;
    };
    // The table changes only once the new set is on screen; the screen is
    // put back if showing it fails halfway.
    const kwizor::WidokTestu poprzedni = czytajWidok();
    try {
        const std::filesystem::path plik = kwizor::SciezkaSystemu(sciezka);
        kwizor::WynikWczytania wynik = wczytaj_ ? wczytaj_(plik) : kwizor::WczytajZestaw(plik);
        if (!wynik.udane()) return odmowa(*wynik.blad);
        kwizor::WidokTestu widok = czytajWidok();
        kwizor::Rozpocznij(widok, wynik.pytania);
        pokazWidok(widok);
        Pytania = std::move(wynik.pytania);
        IloscPytan = wynik.IloscPytan;
        return true;
    } catch (const std::bad_alloc&) {
        // Whatever was shown of the new set goes: the quiz on screen is the
        // one that was there.
        try {
            pokazWidok(poprzedni);
        } catch (const std::bad_alloc&) {}
        return odmowa(kwizor::BladWczytania::BrakPamieci());
    }
}

void Test::Odp_Click(int Index) {
    kwizor::WidokTestu widok = czytajWidok();
    kwizor::Odp_Click(widok, Pytania, IloscPytan, static_cast<std::int16_t>(Index));
    pokazWidok(widok);
}

kwizor::WidokTestu Test::czytajWidok() const {
    kwizor::WidokTestu widok;
    widok.Pytanko = Pytanko->text().toStdString();
    for (std::size_t k = 0; k < Odp.size(); ++k) {
        widok.Odp[k] = Odp[k]->tekst().toStdString();
        widok.Wlaczona[k] = Odp[k]->isEnabled();
    }
    widok.NumerPytania = NumerPytania->text().toStdString();
    widok.Punkty = Punkty->text().toStdString();
    return widok;
}

void Test::pokazWidok(const kwizor::WidokTestu& widok) {
    // However long a text in the set, the widgets get only as much of it as
    // anyone can read there (it is kept whole in the table).
    PytankoPrzewijane->ustawTekst(kwizor::DoPokazania(widok.Pytanko));
    // The four answers share one font size: the one that the answer needing
    // the smallest font takes on its own.
    std::array<QString, 4> odpowiedzi;
    qreal punkty = 0;
    for (std::size_t k = 0; k < Odp.size(); ++k) {
        odpowiedzi[k] = kwizor::DoPokazania(widok.Odp[k]);
        Odp[k]->ustawTekst(odpowiedzi[k]);
        const qreal wlasne = Odp[k]->uklad().czcionka.pointSizeF();
        if (punkty <= 0 || wlasne < punkty) punkty = wlasne;
    }
    for (std::size_t k = 0; k < Odp.size(); ++k) {
        Odp[k]->ustawTekst(odpowiedzi[k], punkty);
        Odp[k]->setEnabled(widok.Wlaczona[k]);
    }
    kwizor::PokazWPoszerzanejEtykiecie(*NumerPytania, QString::fromStdString(widok.NumerPytania), 375);
    kwizor::PokazWPoszerzanejEtykiecie(*Punkty, QString::fromStdString(widok.Punkty), 495);
}

void Test::koniec_Click() { close(); }

void Test::autor_Click() {
    frmAbout okno(this);
    kwizor::PokazModalnie(okno);
}

bool Test::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // The keys that scroll the question do it whichever answer button has
    // the focus; a button would take the arrows to move the focus.
    if (zdarzenie->type() == QEvent::KeyPress && PytankoPrzewijane->przewin(static_cast<QKeyEvent&>(*zdarzenie)))
        return true;
    return QMainWindow::eventFilter(obiekt, zdarzenie);
}

void Test::keyPressEvent(QKeyEvent* zdarzenie) {
    // With no button to take the focus (before a set, after its end) the
    // keys come to the window itself.
    if (PytankoPrzewijane->przewin(*zdarzenie)) return;
    QMainWindow::keyPressEvent(zdarzenie);
}

void Test::closeEvent(QCloseEvent* zdarzenie) {
    Form_Unload();
    zdarzenie->accept();
}

void Test::Form_Unload() {
    if (wybor_) {
        wybor_->close();
        delete wybor_.data();
    }
    if (!proba_) QCoreApplication::exit(0);
}

}  // namespace kwizor
