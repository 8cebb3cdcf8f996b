/*
 * Builds the author's check window and drives its cycle. sprawdz resets every part for a file and
 * hands the file to the watcher; the watcher's zmieniony starts a background check; pokaz takes
 * each result, drops those for another file, and spreads it over the summary, the warnings and the
 * question list. The result on screen is held in pokazany_ and shared with the questions' model
 * and with a spreadsheet's save. A save runs through zapis_, whose state text sits by its button
 * and whose finished set goes back into sprawdz.
 */
#include "OknoSprawdzania.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTime>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "Aplikacja.h"
#include "EdytorTekstu.h"
#include "EtykietaDoCzytania.h"
#include "Komunikaty.h"
#include "ListaOstrzezen.h"
#include "ListaPytan.h"
#include "ModelPytan.h"
#include "NazwySystemu.h"
#include "ObserwatorPliku.h"
#include "Odmiana.h"
#include "PanelPodsumowania.h"
#include "SciezkaPliku.h"
#include "SprawdzanieWTle.h"
#include "Test.h"
#include "OknoKomunikatu.h"
#include "TekstyAutora.h"
#include "ZapisArkuszaWOknie.h"

namespace kwizor {

// The watcher and the background check are made before the controls; zapis_ only after them, and
// the closing sprawdz(QString()) puts the window in its no-file state.
OknoSprawdzania::OknoSprawdzania(QWidget* rodzic, std::function<void(SprawdzonyPlik&)> sprawdzanie)
    : QWidget(rodzic, Qt::Window) {
    setObjectName(QStringLiteral("OknoSprawdzania"));
    setWindowIcon(IkonaProgramu());
    // Closing only hides the window; it can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    obserwator_ = new ObserwatorPliku(this);
    sprawdzanie_ = new SprawdzanieWTle(this, std::move(sprawdzanie));
    connect(obserwator_, &ObserwatorPliku::zmieniony, this, &OknoSprawdzania::sprawdzTeraz);
    connect(sprawdzanie_, &SprawdzanieWTle::sprawdzono, this, &OknoSprawdzania::pokaz);
    utworzKontrolki();
    zapis_ = new ZapisArkuszaWOknie(this);
    connect(zapis_, &ZapisArkuszaWOknie::stan, this, [this](const QString& opis) {
        // One save at a time; what it is doing stays beside its button.
        stanZapisu_->setText(opis);
        stanZapisu_->setVisible(!opis.isEmpty());
        // The save button is off exactly while a state text is shown, that is while a save runs.
        zapiszZestaw_->setEnabled(opis.isEmpty());
    });
    connect(zapis_, &ZapisArkuszaWOknie::zapisano, this, [this](std::shared_ptr<const ZapisanyZestaw> zestaw) {
        // The new set is checked at once, here; the changes stay in view.
        sprawdz(zestaw->plik);
        panel_->pokazZmiany(std::move(zestaw));
    });
    sprawdz(QString());
}

OknoSprawdzania::~OknoSprawdzania() {
    // The check and the save that run are waited for before the lists they
    // report to go.
    delete zapis_;
    delete sprawdzanie_;
}

void OknoSprawdzania::closeEvent(QCloseEvent* zdarzenie) {
    // A save under way is finished unseen: no question or result pops up
    // over a window that is gone.
    zapis_->porzuc();
    QWidget::closeEvent(zdarzenie);
}

void OknoSprawdzania::utworzKontrolki() {
    auto* uklad = new QVBoxLayout(this);

    plikEtykieta_ = EtykietaDoCzytania(this, "plik");
    stan_ = EtykietaDoCzytania(this, "stan");
    panel_ = new PanelPodsumowania(this);
    uklad->addWidget(plikEtykieta_);
    uklad->addWidget(stan_);
    uklad->addWidget(panel_);

    podzial_ = new QSplitter(Qt::Vertical, this);
    // Neither pane can be dragged down to nothing.
    podzial_->setChildrenCollapsible(false);
    ostrzezenia_ = new ListaOstrzezen(podzial_);

    auto* dol = new QWidget(podzial_);
    auto* ukladDolu = new QVBoxLayout(dol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    naglowekPytan_ = new QLabel(dol);
    naglowekPytan_->setObjectName(QStringLiteral("naglowekPytan"));
    auto* lista = new ListaPytan(dol);
    pytania_ = lista;
    // The window works on the model the list made, not on one of its own.
    model_ = lista->modelPytan();
    // The label's & shortcut moves the focus to the list.
    naglowekPytan_->setBuddy(pytania_);
    ukladDolu->addWidget(naglowekPytan_);
    ukladDolu->addWidget(pytania_);

    podzial_->addWidget(ostrzezenia_);
    podzial_->addWidget(dol);
    podzial_->setStretchFactor(0, 1);
    podzial_->setStretchFactor(1, 2);
    uklad->addWidget(podzial_, 1);

    auto* przyciski = new QHBoxLayout;
    edytor_ = new QPushButton(QStringLiteral("&Otwórz w edytorze"), this);
    edytor_->setObjectName(QStringLiteral("edytor"));
    rozpocznij_ = new QPushButton(QStringLiteral("&Rozpocznij test"), this);
    rozpocznij_->setObjectName(QStringLiteral("rozpocznij"));
    inny_ = new QPushButton(QStringLiteral("&Sprawdź inny plik…"), this);
    inny_->setObjectName(QStringLiteral("inny"));
    zapiszZestaw_ = new QPushButton(QStringLiteral("Zapisz &jako zestaw…"), this);
    zapiszZestaw_->setObjectName(QStringLiteral("zapiszZestaw"));
    for (QPushButton* p : {zapiszZestaw_, edytor_, rozpocznij_, inny_}) {
        // No button turns into the default button when it gets the focus.
        p->setAutoDefault(false);
        przyciski->addWidget(p);
    }
    stanZapisu_ = EtykietaDoCzytania(this, "stanZapisu");
    stanZapisu_->setVisible(false);
    przyciski->addWidget(stanZapisu_, 1);
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);

    connect(edytor_, &QPushButton::clicked, this, &OknoSprawdzania::otworzWEdytorze);
    connect(rozpocznij_, &QPushButton::clicked, this, &OknoSprawdzania::rozpocznijTest);
    connect(inny_, &QPushButton::clicked, this, &OknoSprawdzania::sprawdzInnyPlik);
    connect(zapiszZestaw_, &QPushButton::clicked, this, &OknoSprawdzania::zapiszJakoZestaw);
    connect(ostrzezenia_, &ListaOstrzezen::wybranoPytanie, this, &OknoSprawdzania::doPytania);

    // The lists first, then the buttons; the summary's texts are in the
    // chain too, so that a screen reader reaches them from the keyboard.
    QList<QWidget*> kolejnosc{plikEtykieta_, stan_};
    kolejnosc << panel_->kolejnoscTab();
    kolejnosc << QList<QWidget*>{ostrzezenia_->widok(), pytania_, zapiszZestaw_, edytor_, rozpocznij_, inny_};
    // setTabOrder links pairs: n widgets take n−1 calls, each after the one before.
    for (qsizetype i = 1; i < kolejnosc.size(); ++i) setTabOrder(kolejnosc[i - 1], kolejnosc[i]);

    // The keyboard starts on the warnings, where the work is.
    ostrzezenia_->widok()->setFocus();
    resize(900, 720);
}

Test* OknoSprawdzania::oknoTestu() const { return test_.data(); }

QString OknoSprawdzania::nazwaDoPokazania() const { return NazwaWOknie(QDir::toNativeSeparators(plik_)); }

void OknoSprawdzania::sprawdz(const QString& plik) {
    // A relative name is made absolute at once, so a later change of the current folder does not
    // move the file; pokaz compares every result against this string.
    plik_ = plik.isEmpty() ? QString() : SciezkaBezwzgledna(plik);
    // The last result and the remembered question belong to the file shown before and are dropped.
    pokazany_.reset();
    zapamietanePytanie_ = -1;
    const QString nazwa = plik_.isEmpty() ? QString() : NazwaWOknie(QFileInfo(plik_).fileName());
    setWindowTitle(plik_.isEmpty() ? QStringLiteral("Sprawdzanie zestawu")
                                   : QStringLiteral("Sprawdzanie zestawu — %1").arg(nazwa));
    plikEtykieta_->setText(plik_.isEmpty()
                               ? QStringLiteral("Nie wybrano pliku: wybierz go przyciskiem „Sprawdź inny plik…”.")
                               : QStringLiteral("Plik: %1").arg(nazwaDoPokazania()));
    // A save of the file shown before goes unreported.
    if (zapis_) zapis_->porzuc();
    panel_->wyczysc();
    zapiszZestaw_->setVisible(false);
    ostrzezenia_->wyczysc();
    // The rows of the previous file go before the new check starts.
    model_->ustaw(nullptr, 0);
    naglowekPytan_->setText(QStringLiteral("&Pytania tak, jak zobaczy je uczeń"));
    edytor_->setEnabled(!plik_.isEmpty());
    // The test can start only once a check has loaded the file (pokaz enables it).
    rozpocznij_->setEnabled(false);
    stan_->setVisible(!plik_.isEmpty());
    // An empty name stops the watch.
    obserwator_->obserwuj(plik_);
    if (!plik_.isEmpty()) sprawdzTeraz();
}

void OknoSprawdzania::sprawdzTeraz() {
    if (plik_.isEmpty()) return;
    stan_->setText(QStringLiteral("Sprawdzam plik…"));
    // The result comes back through sprawdzono into pokaz.
    sprawdzanie_->sprawdz(plik_);
}

void OknoSprawdzania::pokaz(std::shared_ptr<const SprawdzonyPlik> wynik) {
    // A result for a file no longer shown (the author picked another meanwhile) is dropped, as is
    // a null one.
    if (!wynik || wynik->plik != plik_) return;
    const std::optional<BladWczytania>& blad = wynik->sprawdzenie.wynik.blad;
    // Only running out of memory with an earlier result on screen keeps the old view; any other
    // failure, or a first check that runs out of memory, replaces what is shown.
    if (blad && blad->rodzaj == RodzajBledu::BrakPamieci && pokazany_) {
        // The file is no worse for it: the last check stays in view.
        stan_->setText(ZUtf8(OpisBledu(*blad, nazwaDoPokazania().toStdString())) +
                       QStringLiteral(" Okno pokazuje wynik poprzedniego sprawdzenia i sprawdzi plik znowu po "
                                      "następnym zapisie."));
        // pokazano is sent here too, so whoever waits for a check hears of it.
        emit pokazano();
        return;
    }
    pokazany_ = std::move(wynik);
    const SprawdzonyPlik& w = *pokazany_;
    stan_->setText(QStringLiteral("Sprawdzono o %1. Okno sprawdzi plik znowu po każdym zapisie.")
                       .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    panel_->pokaz(w, nazwaDoPokazania());
    zapiszZestaw_->setVisible(w.arkusz.has_value());
    ostrzezenia_->pokaz(w.sprawdzenie.ostrzezenia);
    pokazPytania(w);
    // The test is offered only when the file loaded.
    rozpocznij_->setEnabled(w.sprawdzenie.wynik.udane());
    // The check's generation number, readable by name from outside.
    setProperty("pokolenie", QVariant::fromValue<qulonglong>(w.pokolenie));
    emit pokazano();
}

void OknoSprawdzania::pokazPytania(const SprawdzonyPlik& w) {
    const WynikWczytania& wynik = w.sprawdzenie.wynik;
    // Taken before the model is reset, which loses the current index; a refused file has no
    // current index, so the row remembered before stays.
    const QModelIndex biezacy = pytania_->currentIndex();
    if (biezacy.isValid()) zapamietanePytanie_ = biezacy.row();
    const int przewiniecie = pytania_->verticalScrollBar()->value();
    // The scroll position is set back only if there were rows before; a list that was empty starts
    // the new one at the top.
    const bool byly = model_->rowCount() > 0;
    // The table is shared with the check, not copied.
    auto pytania = std::shared_ptr<const Pytania>(pokazany_, &pokazany_->sprawdzenie.wynik.pytania);
    // A failed load shows no rows, whatever the table holds.
    model_->ustaw(wynik.udane() ? pytania : nullptr, wynik.udane() ? wynik.IloscPytan : 0);
    if (model_->rowCount() == 0) {
        naglowekPytan_->setText(QStringLiteral("&Pytania tak, jak zobaczy je uczeń: brak"));
        return;
    }
    naglowekPytan_->setText(
        QStringLiteral("&Pytania tak, jak zobaczy je uczeń: %1").arg(ZUtf8(ZapisLiczby(model_->rowCount()))));
    if (zapamietanePytanie_ >= 0) {
        // Clamped to the last row: question 40 was selected and the file now has 25, so row 24 is
        // selected.
        const int wiersz = std::min(zapamietanePytanie_, model_->rowCount() - 1);
        pytania_->selectionModel()->setCurrentIndex(model_->index(wiersz), QItemSelectionModel::ClearAndSelect);
    }
    // The rows are laid out now, so the scroll bar's range fits them before the old position is
    // set back.
    pytania_->doItemsLayout();
    if (byly) pytania_->verticalScrollBar()->setValue(przewiniecie);
}

void OknoSprawdzania::doPytania(int pytanie) {
    if (model_->rowCount() == 0) return;
    // A warning past the loaded questions (where reading stops) shows the
    // last of them.
    const QModelIndex indeks = model_->index(std::min(pytanie, model_->rowCount()) - 1);
    pytania_->selectionModel()->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect);
    pytania_->scrollTo(indeks, QAbstractItemView::PositionAtTop);
    // Remembered, so the next check comes back to it.
    zapamietanePytanie_ = indeks.row();
}

void OknoSprawdzania::otworzWEdytorze() {
    if (plik_.isEmpty()) return;
    // The warning is shown only when no editor could be opened.
    if (OtworzWEdytorze(plik_)) return;
    PokazOstrzezenie(this, "bladEdytora", QStringLiteral("Nie można otworzyć edytora"),
                     QStringLiteral("Nie znaleziono edytora tekstu, który otworzyłby plik „%1”. "
                                    "Otwórz ten plik w edytorze tekstu samodzielnie.")
                         .arg(nazwaDoPokazania()));
}

void OknoSprawdzania::rozpocznijTest() {
    if (plik_.isEmpty()) return;
    // test_ is a QPointer and the test deletes itself on close, so a closed test is made anew; an
    // open one is reused.
    if (!test_) {
        test_ = new Test;
        test_->setAttribute(Qt::WA_DeleteOnClose);
        test_->tylkoProba();
    }
    test_->show();
    test_->raise();
    test_->activateWindow();
    // The file is loaded again on each press, so the test gets it as it is now.
    test_->wczytajIRozpocznij(plik_);
}

void OknoSprawdzania::zapiszJakoZestaw() {
    // Nothing happens with no file, no shown spreadsheet bytes, or a save under way.
    if (plik_.isEmpty() || !pokazany_ || !pokazany_->bajtyArkusza || zapis_->trwa()) return;
    // The set is made of the bytes the window shows; they stay while it is
    // made, whatever a new check brings meanwhile.
    zapis_->zapisz(plik_, pokazany_->bajtyArkusza);
}

void OknoSprawdzania::sprawdzInnyPlik() {
    // The dialog opens in the current file's folder, or the current folder when there is none.
    const QString folder = plik_.isEmpty() ? QDir::currentPath() : QFileInfo(plik_).absolutePath();
    const QString wybrany = QFileDialog::getOpenFileName(
        this, QStringLiteral("Sprawdź inny plik"), folder,
        QStringLiteral("Zestawy pytań (*.tst);;Pliki tekstowe i arkusze (*.txt *.csv);;Wszystkie pliki (*)"));
    // A cancelled dialog gives an empty name and leaves the window as it is.
    if (!wybrany.isEmpty()) sprawdz(wybrany);
}

}  // namespace kwizor
