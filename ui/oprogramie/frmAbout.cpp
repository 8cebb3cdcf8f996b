#include "frmAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "Aplikacja.h"
#include "OknoKomunikatu.h"
#include "Okno.h"
#include "PrzyciskZawijany.h"
#include "Twipy.h"

namespace kwizor {

using kwizor::Piksele;
using kwizor::ProstokatTwipy;

frmAbout::frmAbout(QWidget* rodzic)
    : QDialog(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(Piksele(5805), Piksele(3750));
    setFont(kwizor::CzcionkaOkien());
    setWindowIcon(kwizor::IkonaProgramu());

    // Made in the tab order: OK first, then the web page button.
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(ProstokatTwipy(4245, 2625, 1500, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(kwizor::IkonaProgramu().pixmap(32, 32));
    picIcon->setGeometry(ProstokatTwipy(240, 240, 480, 480));
    picIcon->resize(picIcon->sizeHint());
    picIcon->setAccessibleName(QStringLiteral("Ikona programu"));

    cmdSysInfo = new PrzyciskZawijany(this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(ProstokatTwipy(4260, 3075, 1485, 585));
    cmdSysInfo->ustawTekst(QStringLiteral("Strona WWW autora programu"));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    lblDescription =
        kwizor::NowaEtykieta(this, "lblDescription",
                             QStringLiteral("Ten program przepytuje Ciebie ze znajomości programu Trelomir"), 1050,
                             1125, 3885, 1170);
    lblDescription->setWordWrap(true);

    lblDisclaimer =
        kwizor::NowaEtykieta(this, "lblDisclaimer",
                             QStringLiteral("Program Kwizor wolno bezpłatnie kopiować i przekazywać innym, w całości "
                                            "i bez zmian. Autor nie udziela na niego żadnej gwarancji."),
                             255, 2625, 3870, 825);
    lblDisclaimer->setWordWrap(true);

    lblTitle = kwizor::NowaEtykieta(this, "lblTitle", QStringLiteral("Application Title"), 1050, 240, 3885, 480);
    QFont tytul = font();
    tytul.setPointSizeF(13.5);
    tytul.setBold(true);
    lblTitle->setFont(tytul);

    lblVersion = kwizor::NowaEtykieta(this, "lblVersion", QStringLiteral("Version"), 1050, 780, 3885, 225);

    // An etched separator above the notice and the buttons: a dark line with
    // a light one right under it, in the colours of the current palette.
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(QRect(QPoint(Piksele(90), Piksele(2445)), QPoint(Piksele(5654), Piksele(2460))));

    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
    Form_Load();
    kwizor::WysrodkujNaEkranie(*this);
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("O programie ") + QApplication::applicationName());
    lblVersion->setText(kwizor::TekstWersji());
    // Its box is lower than a line of a larger system font (Wine's, a Windows
    // set to bigger text): it grows down into the free space above the
    // description rather than cutting its letters.
    const int potrzeba = lblVersion->fontMetrics()
                             .boundingRect(QRect(0, 0, lblVersion->width(), 10 * lblVersion->height()),
                                           int(lblVersion->alignment()), lblVersion->text())
                             .height();
    if (lblVersion->height() < potrzeba) lblVersion->resize(lblVersion->width(), potrzeba);
    lblTitle->setText(QApplication::applicationName());
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() {
    const QString adres = QString::fromLatin1(AdresStronyAutora);
    if (QDesktopServices::openUrl(QUrl(adres))) return;

    kwizor::OknoKomunikatu okno(this, "bladPrzegladarki", QStringLiteral("Strona WWW autora programu"));
    // Plain and selectable, so that the address can be copied from the box.
    okno.setTextFormat(Qt::PlainText);
    okno.setText(QStringLiteral("Nie udało się otworzyć przeglądarki internetowej. Adres strony "
                                "autora można skopiować stąd:\n\n%1")
                     .arg(adres));
    okno.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    okno.pokaz();
}

void frmAbout::keyPressEvent(QKeyEvent* zdarzenie) {
    // Esc presses OK, just as Enter does.
    if (zdarzenie->matches(QKeySequence::Cancel)) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

}  // namespace kwizor
