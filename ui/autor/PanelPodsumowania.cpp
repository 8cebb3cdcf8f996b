/*
 * Builds the top panel of the author's window and fills it from a check's result and from a
 * written set. pokaz shows either the summary or the framed refusal, plus the spreadsheet label
 * when the file is one. pokazZmiany keeps the set in zestaw_ and lists its grouped changes. The
 * button later opens the full list from that kept set. Every method that changes what is shown
 * ends in dopasujWidocznosc, which hides the whole panel when none of its parts would be visible.
 */
#include "PanelPodsumowania.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "EtykietaDoCzytania.h"
#include "OknoWszystkichZmian.h"
#include "Podsumowanie.h"
#include "SprawdzanieWTle.h"
#include "TekstyAutora.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"
#include "ZapisArkuszaSlowami.h"
#include "ZapisArkuszaWOknie.h"

namespace kwizor {

PanelPodsumowania::PanelPodsumowania(QWidget* rodzic) : QWidget(rodzic) {
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);

    podsumowanie_ = EtykietaDoCzytania(this, "podsumowanie");
    uklad->addWidget(podsumowanie_);

    // A refusal stands out: an error sign, a frame, the words in bold.
    odmowa_ = new QFrame(this);
    odmowa_->setObjectName(QStringLiteral("odmowa"));
    odmowa_->setFrameShape(QFrame::Box);
    odmowa_->setLineWidth(2);
    QPalette paleta = odmowa_->palette();
    paleta.setColor(QPalette::WindowText, QColor(170, 0, 0));
    odmowa_->setPalette(paleta);
    auto* ukladOdmowy = new QHBoxLayout(odmowa_);
    auto* znak = new QLabel(odmowa_);
    const int rozmiarZnaku = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    znak->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(rozmiarZnaku));
    znak->setAlignment(Qt::AlignTop);
    ukladOdmowy->addWidget(znak);
    odmowaTekst_ = EtykietaDoCzytania(odmowa_, "odmowaTekst");
    QFont gruba = odmowaTekst_->font();
    gruba.setBold(true);
    odmowaTekst_->setFont(gruba);
    // The frame's red WindowText would pass down to this label, so the label takes the application
    // palette back and only the frame's line stays red.
    odmowaTekst_->setPalette(QApplication::palette());
    ukladOdmowy->addWidget(odmowaTekst_, 1);
    uklad->addWidget(odmowa_);

    arkusz_ = EtykietaDoCzytania(this, "arkusz");
    uklad->addWidget(arkusz_);
    naglowekZmian_ = new QLabel(QStringLiteral("Zmiany przy zamianie arkusza na zestaw:"), this);
    naglowekZmian_->setObjectName(QStringLiteral("naglowekZmian"));
    zmiany_ = new QListWidget(this);
    zmiany_->setObjectName(QStringLiteral("zmiany"));
    zmiany_->setAccessibleName(QStringLiteral("Zmiany przy zamianie arkusza na zestaw"));
    zmiany_->setWordWrap(true);
    // Caps the list at about six lines plus 8 pixels for its frame, and more rows scroll. With a
    // line spacing of 16 that is 6·16+8 = 104 pixels.
    zmiany_->setMaximumHeight(6 * fontMetrics().lineSpacing() + 8);
    naglowekZmian_->setBuddy(zmiany_);
    uklad->addWidget(naglowekZmian_);
    uklad->addWidget(zmiany_);
    wszystkieZmiany_ = new QPushButton(QStringLiteral("Pokaż &wszystkie zmiany…"), this);
    wszystkieZmiany_->setObjectName(QStringLiteral("pokazWszystkieZmiany"));
    // In a dialog, Enter would otherwise press this button as the default one and open the window.
    wszystkieZmiany_->setAutoDefault(false);
    connect(wszystkieZmiany_, &QPushButton::clicked, this, &PanelPodsumowania::pokazWszystkieZmiany);
    auto* ukladPrzycisku = new QHBoxLayout;
    ukladPrzycisku->addWidget(wszystkieZmiany_);
    ukladPrzycisku->addStretch(1);
    uklad->addLayout(ukladPrzycisku);
}

// The small sign and the header are left out; the list that the header names comes right after
// arkusz_.
QList<QWidget*> PanelPodsumowania::kolejnoscTab() const {
    return {podsumowanie_, odmowaTekst_, arkusz_, zmiany_, wszystkieZmiany_};
}

// Dropping the set makes pokazWszystkieZmiany return at once until pokazZmiany gives a new one.
void PanelPodsumowania::wyczysc() {
    podsumowanie_->clear();
    podsumowanie_->setVisible(false);
    odmowa_->setVisible(false);
    arkusz_->setVisible(false);
    naglowekZmian_->setVisible(false);
    zmiany_->clear();
    zmiany_->setVisible(false);
    wszystkieZmiany_->setVisible(false);
    zestaw_.reset();
    dopasujWidocznosc();
}

// Leaves the changes list and its button as they are; only pokazZmiany and wyczysc touch them.
void PanelPodsumowania::pokaz(const SprawdzonyPlik& w, const QString& nazwa) {
    pokazPodsumowanie(w, nazwa);
    if (w.arkusz) arkusz_->setText(ZUtf8(ArkuszZamiastZestawu(*w.arkusz)));
    arkusz_->setVisible(w.arkusz.has_value());
    dopasujWidocznosc();
}

void PanelPodsumowania::pokazPodsumowanie(const SprawdzonyPlik& w, const QString& nazwa) {
    const WynikWczytania& wynik = w.sprawdzenie.wynik;
    const ZdaniaPodsumowania zdania = Zdania(nazwa.toStdString(), wynik);
    QStringList dalsze;
    for (const std::string& z : zdania.dalsze) dalsze << ZUtf8(z);
    // A refusal shows these lines in order: the main sentence with a capital, the further
    // sentences, at most one hint of a fix, then the waiting line when the file is missing.
    if (wynik.blad) {
        QStringList tekst{ZWielkiej(ZUtf8(zdania.glowne))};
        tekst << dalsze;
        // For a spreadsheet the fix is the button beside it, not the command
        // line that kwizor-check suggests.
        if (w.arkusz)
            tekst << ZUtf8(PoprawkaArkuszaWOknie);
        else if (const std::string wskazowka = WskazowkaSeparatora(w.sprawdzenie.ostrzezenia); !wskazowka.empty())
            tekst << ZUtf8(wskazowka);
        if (wynik.blad->rodzaj == RodzajBledu::BrakPliku)
            tekst << QStringLiteral("Okno czeka na plik i sprawdzi go, gdy znów się pojawi.");
        odmowaTekst_->setText(tekst.join('\n'));
        odmowa_->setVisible(true);
        podsumowanie_->setVisible(false);
        return;
    }
    QStringList tekst{ZWielkiej(ZUtf8(zdania.glowne))};
    tekst << dalsze;
    podsumowanie_->setText(tekst.join('\n'));
    podsumowanie_->setVisible(true);
    odmowa_->setVisible(false);
}

// `zestaw` must not be null, because it is read with no check. The header's words depend on
// whether there are changes, the list is hidden when there are none, and the button shows only
// when wszystkieWidac is false.
void PanelPodsumowania::pokazZmiany(std::shared_ptr<const ZapisanyZestaw> zestaw) {
    zestaw_ = std::move(zestaw);
    zmiany_->clear();
    // A line a kind of change (and its first rows), never a line a change:
    // a sheet may have hundreds of thousands.
    for (const std::string& z : zestaw_->zmiany) {
        auto* wiersz = new QListWidgetItem(ZUtf8(Widoczny(z)), zmiany_);
        wiersz->setToolTip(wiersz->text());
        wiersz->setData(Qt::AccessibleTextRole, wiersz->text());
    }
    const bool saZmiany = !zestaw_->zmiany.empty();
    naglowekZmian_->setText(ZUtf8(NaglowekZmian(zestaw_->arkusz.toStdString(), saZmiany)));
    naglowekZmian_->setVisible(true);
    zmiany_->setVisible(saZmiany);
    wszystkieZmiany_->setVisible(!zestaw_->wszystkieWidac);
    dopasujWidocznosc();
}

void PanelPodsumowania::pokazWszystkieZmiany() {
    // With no set, or a set without its bytes, there is nothing to convert again.
    if (!zestaw_ || !zestaw_->bajty) return;
    auto* okno = new OknoWszystkichZmian(window(), zestaw_->arkusz, zestaw_->bajty, zestaw_->pominietoZleWiersze);
    // The window deletes itself when closed. No member keeps it, so each click opens a separate
    // window.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->show();
}

void PanelPodsumowania::dopasujWidocznosc() {
    // Hidden when empty, so that the window's layout leaves no gap for it.
    bool cos = false;
    // isVisibleTo(this) is used because the panel itself may be hidden now; isVisible() on its
    // parts would then be false, and the panel could never show again.
    for (const QWidget* w : std::initializer_list<const QWidget*>{podsumowanie_, odmowa_, arkusz_, naglowekZmian_,
                                                                  zmiany_, wszystkieZmiany_})
        cos = cos || w->isVisibleTo(this);
    setVisible(cos);
}

}  // namespace kwizor
