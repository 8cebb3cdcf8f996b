#include "fOpen.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

#include "FolderZestawow.h"
#include "OknoKomunikatu.h"
#include "PolaczSciezke.h"
#include "RozmiarDoTresci.h"
#include "SciezkaPliku.h"
#include "ListaDyskow.h"
#include "ListaFolderow.h"
#include "ListaPlikow.h"
#include "Okno.h"
#include "NazwySystemu.h"
#include "Twipy.h"
#include "ZajetyKursor.h"

namespace kwizor {

using kwizor::Piksele;

fOpen::fOpen(QWidget* parent) : fOpen(WoluminySystemu, kwizor::FolderZestawow(), parent) {}

namespace {

// The chooser has no control box: no system menu, no close box; Anuluj and
// Esc leave it. Windows draws exactly that. An X11 window manager told of no
// box at all allows every one of them (minimise and maximise too), so there
// the close box is the least it shows.
constexpr Qt::WindowFlags RamkaWyboru = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
#ifndef Q_OS_WIN
                                        Qt::WindowCloseButtonHint |
#endif
                                        Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

fOpen::fOpen(ZrodloWoluminow woluminy, const QString& folderProgramu, QWidget* parent)
    : QDialog(parent, RamkaWyboru), Dir1(new ListaFolderow(this)), Drive1(new ListaDyskow(std::move(woluminy), this)),
      File1(new ListaPlikow(this)), Command1(new QPushButton(QStringLiteral("OK"), this)),
      Command2(new QPushButton(QStringLiteral("Anuluj"), this)), folderProgramu_(folderProgramu) {
    setObjectName(QStringLiteral("fOpen"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    File1->setObjectName(QStringLiteral("File1"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Dir1->setAccessibleName(QStringLiteral("Foldery"));
    File1->setAccessibleName(QStringLiteral("Pliki zestawów"));
    Drive1->setAccessibleName(QStringLiteral("Dysk"));
    // On Linux Qt speaks a drop-down list by its current entry ("/") and
    // takes the list's purpose from the label that names it; the window has
    // no room for a visible one, so the label is there for screen readers
    // alone, and the purpose is the list's description as well.
    Drive1->setAccessibleDescription(QStringLiteral("Dysk, na którym szukasz zestawu"));
    auto* podpisDysku = new QLabel(QStringLiteral("Dysk"), this);
    podpisDysku->setObjectName(QStringLiteral("Drive1_podpis"));
    podpisDysku->setBuddy(Drive1);
    podpisDysku->setVisible(false);
    setWindowTitle(QStringLiteral("Wybierz zestaw pytań"));
    if (parent) setWindowIcon(parent->windowIcon());
    setModal(true);
    setFont(kwizor::CzcionkaOkien());

    File1->ustawWzorzec(QStringLiteral("*.tst"));
    Dir1->ustawKorzen([this](const QString& s) { return Drive1->korzenDla(s); });
    // No default button: Enter presses neither OK nor Anuluj.
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, Drive1);
    setTabOrder(Drive1, Command1);
    setTabOrder(Command1, Command2);

    connect(Drive1, &ListaDyskow::Change, this, &fOpen::Drive1_Change);
    connect(Dir1, &ListaFolderow::Change, this, &fOpen::Dir1_Change);
    connect(Dir1, &ListaFolderow::odmowa, this, &fOpen::Dir1_Odmowa);
    connect(File1, &QListWidget::itemSelectionChanged, this, &fOpen::wlaczOK);
    connect(Command1, &QPushButton::clicked, this, &fOpen::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &fOpen::Command2_Click);

    rozmiesc();
    kwizor::WysrodkujNaEkranie(*this);
    Form_Load();
}

void fOpen::rozmiesc() {
    // The controls keep their places and sizes in twips, and grow only where
    // their text would otherwise be clipped (a larger font); the window grows
    // with them.
    Dir1->setGeometry(Piksele(120), Piksele(120), Piksele(2055), Piksele(2565));
    File1->setGeometry(Piksele(2280), Piksele(120), Piksele(2295), Piksele(2625));
    Drive1->setGeometry(Piksele(120), Piksele(2760), Piksele(2055),
                        kwizor::WysokoscListyDoTekstu(*Drive1, Piksele(2055), Piksele(315)));

    const QSize zadany(Piksele(1335), Piksele(375));
    const QSize ok = kwizor::RozmiarPrzyciskuDoTekstu(*Command1, zadany);
    const QSize anuluj = kwizor::RozmiarPrzyciskuDoTekstu(*Command2, zadany);
    const QSize przycisk(std::max(ok.width(), anuluj.width()), std::max(ok.height(), anuluj.height()));
    Command1->setGeometry(QRect(QPoint(Piksele(4680), Piksele(120)), przycisk));
    const int odstep = Piksele(600) - Piksele(120) - Piksele(375);
    Command2->setGeometry(QRect(QPoint(Piksele(4680), Command1->geometry().bottom() + 1 + odstep), przycisk));

    const int szerokosc = std::max(Piksele(6165), Command1->geometry().right() + 1 + Piksele(150));
    const int wysokosc = std::max(Piksele(3165), Drive1->geometry().bottom() + 1 + Piksele(90));
    setFixedSize(szerokosc, wysokosc);
}

void fOpen::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) rozmiesc();
}

void fOpen::Form_Load() {
    // Straight to the program's folder: its drive follows from it. If that
    // folder cannot be read (or its name could not be found), the chooser
    // starts at its drive's root, and failing that at the system's root, so
    // that it never opens on nothing.
    if (Dir1->ustawSciezke(folderProgramu_)) return;
    if (!folderProgramu_.isEmpty()) Drive1->ustawDysk(folderProgramu_);
    if (Dir1->sciezka().isEmpty()) Dir1->ustawSciezke(QDir::rootPath());
}

void fOpen::pokazPlik(const QString& sciezka) {
    // The folder the system finds the file in: after a link, ".." is not
    // the folder the link lies in.
    const QString pelna = kwizor::SciezkaBezwzgledna(sciezka);
    const qsizetype ukosnik = pelna.lastIndexOf('/');
    if (ukosnik < 0) return;
    const QString folder = kwizor::RozwiazanyFolder(ukosnik == 0 ? QStringLiteral("/") : pelna.left(ukosnik));
    if (folder.isEmpty() || (!Dir1->ustawSciezke(folder) && !Dir1->ustawSciezke(folder + '/'))) return;
    File1->zaznacz(File1->pozycja(pelna.mid(ukosnik + 1)));
}

void fOpen::Dir1_Odmowa(const QString& folder, kwizor::DostepDoFolderu powod) {
    QString dlaczego;
    switch (powod) {
    case kwizor::DostepDoFolderu::BrakUprawnien:
        dlaczego = QStringLiteral(": brak uprawnień do jego odczytu lub otwarcia.");
        break;
    case kwizor::DostepDoFolderu::ZaDlugaSciezka: dlaczego = QStringLiteral(": ścieżka jest za długa."); break;
    case kwizor::DostepDoFolderu::PetlaDowiazan:
        dlaczego = QStringLiteral(": dowiązania symboliczne tworzą pętlę.");
        break;
    default: dlaczego = QStringLiteral("."); break;
    }
    kwizor::OknoKomunikatu komunikat(this, "brakDostepuDoFolderu", QStringLiteral("Wybierz folder"));
    komunikat.ustawTekst(QStringLiteral("Nie można otworzyć folderu „") +
                         komunikat.sciezka(kwizor::NazwaDoPokazania(folder)) + QStringLiteral("”") + dlaczego);
    komunikat.pokaz();
}

void fOpen::Drive1_Change() {
    if (Dir1->ustawSciezke(Drive1->sciezkaDysku())) return;

    kwizor::OknoKomunikatu komunikat(this, "brakDostepuDoDysku", QStringLiteral("Wybierz dysk"));
    // The window's design words this one; it stays the box's own plain text.
    komunikat.setTextFormat(Qt::PlainText);
    komunikat.setText(QStringLiteral("Brak dostępu do dysku :") + Drive1->dysk());
    komunikat.pokaz();

    // Back to the drive of the folder still shown. If that folder has gone
    // meanwhile too, the folder list moves up to what is left of it, and the
    // drive list follows it there.
    {
        const QSignalBlocker cicho(Drive1);
        Drive1->ustawDysk(Dir1->sciezka());
    }
    if (!ListaFolderow::daSieCzytac(Dir1->sciezka())) Dir1->odswiez();
}

void fOpen::Dir1_Change() {
    const kwizor::ZajetyKursor zajety;
    File1->ustawSciezke(Dir1->sciezka());
    if (File1->liczbaPlikow() > 0) File1->zaznacz(0);
    wlaczOK();
    // On a system without drive letters a folder may lie on another volume
    // than its parent; the drive list shows the volume of the folder shown.
    const QSignalBlocker cicho(Drive1);
    Drive1->ustawDysk(Dir1->sciezka());
}

void fOpen::wlaczOK() {
    // OK without a selected file would name a folder, not a set.
    Command1->setEnabled(!File1->nazwaPliku().isEmpty());
}

std::optional<QString> fOpen::wybierz() {
    exec();
    return wybranyPlik();
}

std::optional<QString> fOpen::wybranyPlik() const {
    if (tag_ != QStringLiteral("1") || File1->nazwaPliku().isEmpty()) return std::nullopt;
    return PolaczSciezke(File1->sciezka(), File1->nazwaPliku());
}

void fOpen::Command1_Click() {
    if (File1->nazwaPliku().isEmpty()) return;
    tag_ = QStringLiteral("1");
    done(QDialog::Accepted);
}

void fOpen::Command2_Click() {
    tag_ = QStringLiteral("0");
    done(QDialog::Rejected);
}

void fOpen::reject() { Command2_Click(); }

void fOpen::Form_Unload() {
    tag_ = QStringLiteral("0");
    wyladowany_ = true;
}

void fOpen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A USB stick plugged in or taken out while the chooser was hidden.
    Drive1->przeczytajPonownie();
    if (pokazany_) return;
    pokazany_ = true;
    Dir1->setFocus(Qt::OtherFocusReason);
}

void fOpen::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // The keyboard goes back to the window that asked for the chooser, so
    // that its shortcuts work at once.
    if (!e->spontaneous()) kwizor::OddajKlawiature(*this);
}

void fOpen::closeEvent(QCloseEvent* e) {
    Form_Unload();
    QDialog::closeEvent(e);
}

}  // namespace kwizor
