#include "OknoSprawdzania.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "Aplikacja.h"
#include "EdytorTekstu.h"
#include "Komunikaty.h"
#include "ModelPytan.h"
#include "NazwySystemu.h"
#include "ObserwatorPliku.h"
#include "Odmiana.h"
#include "Okno.h"
#include "Podsumowanie.h"
#include "RaportArkusza.h"
#include "RysowaniePytania.h"
#include "SciezkaPliku.h"
#include "SprawdzanieWTle.h"
#include "Test.h"
#include "TekstKomunikatu.h"
#include "TekstyAutora.h"
#include "Widoczne.h"
#include "WierszeOstrzezen.h"
#include "ZamienArkusz.h"
#include "ZapiszPlik.h"

namespace kwizor {

namespace {

QLabel* Etykieta(QWidget* rodzic, const char* nazwa) {
    auto* e = new QLabel(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setTextFormat(Qt::PlainText);
    e->setWordWrap(true);
    // Reachable by Tab and readable by a screen reader, like the lists.
    e->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    e->setFocusPolicy(Qt::StrongFocus);
    return e;
}

// Lists whose rows wrap at the list's width lay their rows out again when
// that width changes: a row's height follows its width.
class UkladPoZmianieSzerokosci : public QObject {
public:
    explicit UkladPoZmianieSzerokosci(QAbstractItemView* widok) : QObject(widok), widok_(widok) {
        zegar_.setSingleShot(true);
        zegar_.setInterval(0);
        connect(&zegar_, &QTimer::timeout, widok_, [this] { widok_->doItemsLayout(); });
        widok_->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* zdarzenie) override {
        if (zdarzenie->type() == QEvent::Resize) {
            const auto* zmiana = static_cast<QResizeEvent*>(zdarzenie);
            if (zmiana->size().width() != zmiana->oldSize().width()) zegar_.start();
        }
        return false;
    }

private:
    QAbstractItemView* widok_;
    QTimer zegar_;
};

// A warning's description wraps in its column: the row is as tall as the
// wrapped text, so no description is cut short.
class ZawijanyOpis : public QStyledItemDelegate {
public:
    explicit ZawijanyOpis(QTreeView* widok) : QStyledItemDelegate(widok), widok_(widok) {}

    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override {
        QSize rozmiar = QStyledItemDelegate::sizeHint(opcje, indeks);
        const int margines = 2 * (widok_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widok_) + 1);
        const int szerokosc = std::max(40, widok_->header()->sectionSize(indeks.column()) - margines);
        const QRect tekst = opcje.fontMetrics.boundingRect(QRect(0, 0, szerokosc, 1 << 20), Qt::TextWordWrap,
                                                           indeks.data().toString());
        rozmiar.setHeight(std::max(rozmiar.height(), tekst.height() + 4));
        return rozmiar;
    }

private:
    QTreeView* widok_;
};

QString TekstWierszaOstrzezenia(const Ostrzezenie& o, const QString& opis) {
    QString s;
    if (o.miejsce.wiersz > 0) s = QStringLiteral("Wiersz %1, kolumna %2").arg(o.miejsce.wiersz).arg(o.miejsce.kolumna);
    if (o.pytanie > 0) s += (s.isEmpty() ? QStringLiteral("Pytanie nr %1") : QStringLiteral(", pytanie nr %1")).arg(o.pytanie);
    return s.isEmpty() ? opis : s + QStringLiteral(": ") + opis;
}

}  // namespace

OknoSprawdzania::OknoSprawdzania(QWidget* rodzic) : QWidget(rodzic, Qt::Window) {
    setObjectName(QStringLiteral("OknoSprawdzania"));
    setWindowIcon(IkonaProgramu());
    setAttribute(Qt::WA_DeleteOnClose, false);
    obserwator_ = new ObserwatorPliku(this);
    sprawdzanie_ = new SprawdzanieWTle(this);
    connect(obserwator_, &ObserwatorPliku::zmieniony, this, &OknoSprawdzania::sprawdzTeraz);
    connect(sprawdzanie_, &SprawdzanieWTle::sprawdzono, this, &OknoSprawdzania::pokaz);
    utworzKontrolki();
    sprawdz(QString());
}

OknoSprawdzania::~OknoSprawdzania() {
    // The check that runs is waited for before the lists it reports to go.
    delete sprawdzanie_;
}

void OknoSprawdzania::utworzKontrolki() {
    auto* uklad = new QVBoxLayout(this);

    plikEtykieta_ = Etykieta(this, "plik");
    stan_ = Etykieta(this, "stan");
    podsumowanie_ = Etykieta(this, "podsumowanie");
    uklad->addWidget(plikEtykieta_);
    uklad->addWidget(stan_);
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
    odmowaTekst_ = Etykieta(odmowa_, "odmowaTekst");
    QFont gruba = odmowaTekst_->font();
    gruba.setBold(true);
    odmowaTekst_->setFont(gruba);
    odmowaTekst_->setPalette(QApplication::palette());
    ukladOdmowy->addWidget(odmowaTekst_, 1);
    uklad->addWidget(odmowa_);

    arkusz_ = Etykieta(this, "arkusz");
    uklad->addWidget(arkusz_);
    naglowekZmian_ = new QLabel(QStringLiteral("Zmiany przy zamianie arkusza na zestaw:"), this);
    naglowekZmian_->setObjectName(QStringLiteral("naglowekZmian"));
    zmiany_ = new QListWidget(this);
    zmiany_->setObjectName(QStringLiteral("zmiany"));
    zmiany_->setAccessibleName(QStringLiteral("Zmiany przy zamianie arkusza na zestaw"));
    zmiany_->setWordWrap(true);
    zmiany_->setMaximumHeight(6 * fontMetrics().lineSpacing() + 8);
    naglowekZmian_->setBuddy(zmiany_);
    uklad->addWidget(naglowekZmian_);
    uklad->addWidget(zmiany_);

    podzial_ = new QSplitter(Qt::Vertical, this);
    podzial_->setChildrenCollapsible(false);

    auto* gora = new QWidget(podzial_);
    auto* ukladGory = new QVBoxLayout(gora);
    ukladGory->setContentsMargins(0, 0, 0, 0);
    naglowekOstrzezen_ = new QLabel(gora);
    naglowekOstrzezen_->setObjectName(QStringLiteral("naglowekOstrzezen"));
    ostrzezenia_ = new QTreeWidget(gora);
    ostrzezenia_->setObjectName(QStringLiteral("ostrzezenia"));
    ostrzezenia_->setAccessibleName(QStringLiteral("Ostrzeżenia"));
    ostrzezenia_->setHeaderLabels({QStringLiteral("Wiersz"), QStringLiteral("Kolumna"), QStringLiteral("Pytanie"),
                                   QStringLiteral("Opis")});
    ostrzezenia_->setRootIsDecorated(false);
    ostrzezenia_->setUniformRowHeights(false);
    ostrzezenia_->setWordWrap(true);
    ostrzezenia_->setAllColumnsShowFocus(true);
    ostrzezenia_->setTextElideMode(Qt::ElideNone);
    ostrzezenia_->setItemDelegateForColumn(3, new ZawijanyOpis(ostrzezenia_));
    ostrzezenia_->setSelectionMode(QAbstractItemView::SingleSelection);
    ostrzezenia_->header()->setStretchLastSection(true);
    for (int k = 0; k < 3; ++k) ostrzezenia_->header()->setSectionResizeMode(k, QHeaderView::ResizeToContents);
    new UkladPoZmianieSzerokosci(ostrzezenia_);
    naglowekOstrzezen_->setBuddy(ostrzezenia_);
    ukladGory->addWidget(naglowekOstrzezen_);
    ukladGory->addWidget(ostrzezenia_);

    auto* dol = new QWidget(podzial_);
    auto* ukladDolu = new QVBoxLayout(dol);
    ukladDolu->setContentsMargins(0, 0, 0, 0);
    naglowekPytan_ = new QLabel(dol);
    naglowekPytan_->setObjectName(QStringLiteral("naglowekPytan"));
    pytania_ = new QTreeView(dol);
    pytania_->setObjectName(QStringLiteral("pytania"));
    pytania_->setAccessibleName(QStringLiteral("Pytania tak, jak zobaczy je uczeń"));
    model_ = new ModelPytan(pytania_);
    pytania_->setModel(model_);
    pytania_->setItemDelegate(new RysowaniePytania(pytania_));
    pytania_->setHeaderHidden(true);
    pytania_->setRootIsDecorated(false);
    pytania_->setUniformRowHeights(false);
    pytania_->setSelectionMode(QAbstractItemView::SingleSelection);
    pytania_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new UkladPoZmianieSzerokosci(pytania_);
    naglowekPytan_->setBuddy(pytania_);
    ukladDolu->addWidget(naglowekPytan_);
    ukladDolu->addWidget(pytania_);

    podzial_->addWidget(gora);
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
        p->setAutoDefault(false);
        przyciski->addWidget(p);
    }
    przyciski->addStretch(1);
    uklad->addLayout(przyciski);

    connect(edytor_, &QPushButton::clicked, this, &OknoSprawdzania::otworzWEdytorze);
    connect(rozpocznij_, &QPushButton::clicked, this, &OknoSprawdzania::rozpocznijTest);
    connect(inny_, &QPushButton::clicked, this, &OknoSprawdzania::sprawdzInnyPlik);
    connect(zapiszZestaw_, &QPushButton::clicked, this, &OknoSprawdzania::zapiszJakoZestaw);
    connect(ostrzezenia_, &QTreeWidget::currentItemChanged, this, &OknoSprawdzania::doPytaniaOstrzezenia);

    // The lists first, then the buttons; the summary's texts are in the
    // chain too, so that a screen reader reaches them from the keyboard.
    setTabOrder(plikEtykieta_, stan_);
    setTabOrder(stan_, podsumowanie_);
    setTabOrder(podsumowanie_, odmowaTekst_);
    setTabOrder(odmowaTekst_, arkusz_);
    setTabOrder(arkusz_, zmiany_);
    setTabOrder(zmiany_, ostrzezenia_);
    setTabOrder(ostrzezenia_, pytania_);
    setTabOrder(pytania_, zapiszZestaw_);
    setTabOrder(zapiszZestaw_, edytor_);
    setTabOrder(edytor_, rozpocznij_);
    setTabOrder(rozpocznij_, inny_);

    // The keyboard starts on the warnings, where the work is.
    ostrzezenia_->setFocus();
    resize(900, 720);
}

Test* OknoSprawdzania::oknoTestu() const { return test_.data(); }

QString OknoSprawdzania::nazwaDoPokazania() const { return QDir::toNativeSeparators(NazwaDoPokazania(plik_)); }

void OknoSprawdzania::sprawdz(const QString& plik) {
    plik_ = plik.isEmpty() ? QString() : SciezkaBezwzgledna(plik);
    pokazany_.reset();
    zapamietanePytanie_ = -1;
    const QString nazwa = plik_.isEmpty() ? QString() : NazwaDoPokazania(QFileInfo(plik_).fileName());
    setWindowTitle(plik_.isEmpty() ? QStringLiteral("Sprawdzanie zestawu")
                                   : QStringLiteral("Sprawdzanie zestawu — %1").arg(nazwa));
    plikEtykieta_->setText(plik_.isEmpty() ? QStringLiteral("Nie wybrano pliku: wybierz go przyciskiem „Sprawdź inny plik…”.")
                                           : QStringLiteral("Plik: %1").arg(nazwaDoPokazania()));
    podsumowanie_->clear();
    podsumowanie_->setVisible(false);
    odmowa_->setVisible(false);
    arkusz_->setVisible(false);
    zapiszZestaw_->setVisible(false);
    naglowekZmian_->setVisible(false);
    zmiany_->clear();
    zmiany_->setVisible(false);
    ostrzezenia_->clear();
    naglowekOstrzezen_->setText(QStringLiteral("Ostr&zeżenia"));
    model_->ustaw(nullptr, 0);
    naglowekPytan_->setText(QStringLiteral("&Pytania tak, jak zobaczy je uczeń"));
    edytor_->setEnabled(!plik_.isEmpty());
    rozpocznij_->setEnabled(false);
    stan_->setVisible(!plik_.isEmpty());
    obserwator_->obserwuj(plik_);
    if (!plik_.isEmpty()) sprawdzTeraz();
}

void OknoSprawdzania::sprawdzTeraz() {
    if (plik_.isEmpty()) return;
    stan_->setText(QStringLiteral("Sprawdzam plik…"));
    sprawdzanie_->sprawdz(plik_);
}

void OknoSprawdzania::pokaz(std::shared_ptr<const SprawdzonyPlik> wynik) {
    if (!wynik || wynik->plik != plik_) return;
    pokazany_ = std::move(wynik);
    const SprawdzonyPlik& w = *pokazany_;
    stan_->setText(QStringLiteral("Sprawdzono o %1. Okno sprawdzi plik znowu po każdym zapisie.")
                       .arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    pokazPodsumowanie(w);
    if (w.arkusz)
        arkusz_->setText(QStringLiteral("Ten plik to tekst zapisany z arkusza kalkulacyjnego (%1), nie zestaw pytań. "
                                        "„Zapisz jako zestaw…” zamieni go na zestaw.")
                             .arg(Utf8(OpisArkuszaSlowami(*w.arkusz))));
    arkusz_->setVisible(w.arkusz.has_value());
    zapiszZestaw_->setVisible(w.arkusz.has_value());
    pokazOstrzezenia(w);
    pokazPytania(w);
    rozpocznij_->setEnabled(w.sprawdzenie.wynik.udane());
    setProperty("pokolenie", QVariant::fromValue<qulonglong>(w.pokolenie));
    emit pokazano();
}

void OknoSprawdzania::pokazPodsumowanie(const SprawdzonyPlik& w) {
    const WynikWczytania& wynik = w.sprawdzenie.wynik;
    const ZdaniaPodsumowania zdania = Zdania(nazwaDoPokazania().toStdString(), wynik);
    QStringList dalsze;
    for (const std::string& z : zdania.dalsze) dalsze << Utf8(z);
    if (wynik.blad) {
        QStringList tekst{ZWielkiej(Utf8(zdania.glowne))};
        tekst << dalsze;
        // For a spreadsheet the fix is the button beside it, not the command
        // line that kwizor-check suggests.
        if (w.arkusz)
            tekst << QStringLiteral("W tym pliku pozycje rozdzielają średniki albo tabulatory, a nie przecinki. "
                                    "Poprawka: zamień arkusz na zestaw przyciskiem „Zapisz jako zestaw…”.");
        else if (const std::string wskazowka = WskazowkaSeparatora(w.sprawdzenie.ostrzezenia); !wskazowka.empty())
            tekst << Utf8(wskazowka);
        if (wynik.blad->rodzaj == RodzajBledu::BrakPliku)
            tekst << QStringLiteral("Okno czeka na plik i sprawdzi go, gdy znów się pojawi.");
        odmowaTekst_->setText(tekst.join('\n'));
        odmowa_->setVisible(true);
        podsumowanie_->setVisible(false);
        return;
    }
    QStringList tekst{ZWielkiej(Utf8(zdania.glowne))};
    tekst << dalsze;
    podsumowanie_->setText(tekst.join('\n'));
    podsumowanie_->setVisible(true);
    odmowa_->setVisible(false);
}

void OknoSprawdzania::pokazOstrzezenia(const SprawdzonyPlik& w) {
    const int wybrany = ostrzezenia_->currentItem() ? ostrzezenia_->indexOfTopLevelItem(ostrzezenia_->currentItem()) : -1;
    const int przewiniecie = ostrzezenia_->verticalScrollBar()->value();
    {
        // Rebuilding the list must not move the questions' list.
        const QSignalBlocker cisza(ostrzezenia_);
        ostrzezenia_->clear();
        QList<QTreeWidgetItem*> wiersze;
        for (const Ostrzezenie& o : w.sprawdzenie.ostrzezenia) {
            const QString opis = Utf8(Widoczny(o.opis));
            auto* wiersz = new QTreeWidgetItem;
            if (o.miejsce.wiersz > 0) {
                wiersz->setText(0, QString::number(o.miejsce.wiersz));
                wiersz->setText(1, QString::number(o.miejsce.kolumna));
            }
            if (o.pytanie > 0) wiersz->setText(2, QString::number(o.pytanie));
            wiersz->setText(3, opis);
            const QString calosc = TekstWierszaOstrzezenia(o, opis);
            for (int k = 0; k < 4; ++k) {
                wiersz->setData(k, Qt::AccessibleTextRole, calosc);
                wiersz->setToolTip(k, calosc);
                if (k < 3) wiersz->setTextAlignment(k, Qt::AlignRight | Qt::AlignTop);
            }
            wiersz->setData(0, Qt::UserRole, o.pytanie);
            wiersze << wiersz;
        }
        ostrzezenia_->addTopLevelItems(wiersze);
        if (wybrany >= 0 && wybrany < ostrzezenia_->topLevelItemCount())
            ostrzezenia_->setCurrentItem(ostrzezenia_->topLevelItem(wybrany));
    }
    ostrzezenia_->verticalScrollBar()->setValue(przewiniecie);
    const int ile = static_cast<int>(w.sprawdzenie.ostrzezenia.size());
    naglowekOstrzezen_->setText(ile == 0 ? QStringLiteral("Ostr&zeżenia: brak") : QStringLiteral("Ostr&zeżenia: %1").arg(Utf8(ZapisLiczby(ile))));
}

void OknoSprawdzania::pokazPytania(const SprawdzonyPlik& w) {
    const WynikWczytania& wynik = w.sprawdzenie.wynik;
    const QModelIndex biezacy = pytania_->currentIndex();
    if (biezacy.isValid()) zapamietanePytanie_ = biezacy.row();
    const int przewiniecie = pytania_->verticalScrollBar()->value();
    const bool byly = model_->rowCount() > 0;
    // The table is shared with the check, not copied.
    auto pytania = std::shared_ptr<const Pytania>(pokazany_, &pokazany_->sprawdzenie.wynik.pytania);
    model_->ustaw(wynik.udane() ? pytania : nullptr, wynik.udane() ? wynik.IloscPytan : 0);
    if (model_->rowCount() == 0) {
        naglowekPytan_->setText(QStringLiteral("&Pytania tak, jak zobaczy je uczeń: brak"));
        return;
    }
    naglowekPytan_->setText(QStringLiteral("&Pytania tak, jak zobaczy je uczeń: %1").arg(Utf8(ZapisLiczby(model_->rowCount()))));
    if (zapamietanePytanie_ >= 0) {
        const int wiersz = std::min(zapamietanePytanie_, model_->rowCount() - 1);
        pytania_->selectionModel()->setCurrentIndex(model_->index(wiersz), QItemSelectionModel::ClearAndSelect);
    }
    pytania_->doItemsLayout();
    if (byly) pytania_->verticalScrollBar()->setValue(przewiniecie);
}

void OknoSprawdzania::doPytaniaOstrzezenia() {
    const QTreeWidgetItem* wiersz = ostrzezenia_->currentItem();
    if (!wiersz || model_->rowCount() == 0) return;
    const int pytanie = wiersz->data(0, Qt::UserRole).toInt();
    if (pytanie <= 0) return;
    // A warning past the loaded questions (where reading stops) shows the
    // last of them.
    const QModelIndex indeks = model_->index(std::min(pytanie, model_->rowCount()) - 1);
    pytania_->selectionModel()->setCurrentIndex(indeks, QItemSelectionModel::ClearAndSelect);
    pytania_->scrollTo(indeks, QAbstractItemView::PositionAtTop);
    zapamietanePytanie_ = indeks.row();
}

void OknoSprawdzania::otworzWEdytorze() {
    if (plik_.isEmpty()) return;
    if (OtworzWEdytorze(plik_)) return;
    QMessageBox okno(QMessageBox::Warning, QStringLiteral("Nie można otworzyć edytora"), {}, QMessageBox::Ok, this);
    okno.setObjectName(QStringLiteral("bladEdytora"));
    UstawTekstKomunikatu(okno, QStringLiteral("Nie znaleziono edytora tekstu, który otworzyłby plik „%1”. "
                                              "Otwórz ten plik w edytorze tekstu samodzielnie.")
                                   .arg(nazwaDoPokazania()));
    PokazModalnie(okno);
}

void OknoSprawdzania::rozpocznijTest() {
    if (plik_.isEmpty()) return;
    if (!test_) {
        test_ = new Test;
        test_->setAttribute(Qt::WA_DeleteOnClose);
        test_->tylkoProba();
    }
    test_->show();
    test_->raise();
    test_->activateWindow();
    test_->WczytajIRozpocznij(plik_);
}

void OknoSprawdzania::zapiszJakoZestaw() {
    if (plik_.isEmpty()) return;
    const auto blad = [this](const QString& tytul, const QString& tekst) {
        QMessageBox okno(QMessageBox::Warning, tytul, {}, QMessageBox::Ok, this);
        okno.setObjectName(QStringLiteral("bladZamiany"));
        UstawTekstKomunikatu(okno, tekst);
        PokazModalnie(okno);
    };
    BajtyPliku bajty = CzytajBajtyPliku(SciezkaSystemu(plik_));
    if (bajty.blad) {
        blad(QStringLiteral("Nie można zamienić arkusza"), Utf8(OpisBledu(*bajty.blad, nazwaDoPokazania().toStdString())));
        return;
    }
    WynikZamiany zamiana = ZamienArkusz(bajty.dane);
    bool pominiete = false;
    if (!zamiana.udane() && !zamiana.zleWiersze.empty()) {
        // A row without six cells is never made into a question: the author
        // fixes it, or leaves such rows out.
        QStringList wiersze;
        for (const ZlyWiersz& z : zamiana.zleWiersze) wiersze << Utf8(OpisZlegoWiersza(z));
        QMessageBox pytanie(QMessageBox::Question, QStringLiteral("Wiersze bez sześciu komórek"), {},
                            QMessageBox::NoButton, this);
        pytanie.setObjectName(QStringLiteral("zleWiersze"));
        UstawTekstKomunikatu(pytanie, Utf8(*zamiana.blad) + QStringLiteral("\n\n") + wiersze.join('\n') +
                                          QStringLiteral("\n\nPominąć te wiersze i zapisać zestaw z pozostałych?"));
        QPushButton* pomin = pytanie.addButton(QStringLiteral("&Pomiń te wiersze"), QMessageBox::AcceptRole);
        pytanie.addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
        pytanie.setDefaultButton(pomin);
        PokazModalnie(pytanie);
        if (pytanie.clickedButton() != pomin) return;
        pominiete = true;
        zamiana = ZamienArkusz(bajty.dane, {true});
    }
    bajty = {};
    if (!zamiana.udane()) {
        blad(QStringLiteral("Nie można zamienić arkusza"), Utf8(*zamiana.blad));
        return;
    }
    const QFileInfo arkusz(plik_);
    const QString cel = QFileDialog::getSaveFileName(
        this, QStringLiteral("Zapisz jako zestaw"),
        QDir(arkusz.absolutePath()).filePath(arkusz.completeBaseName() + QStringLiteral(".tst")),
        QStringLiteral("Zestawy pytań (*.tst)"));
    if (cel.isEmpty()) return;
    // The dialog has asked before replacing a file.
    if (const auto bladZapisu = ZapiszPlik(SciezkaSystemu(cel), zamiana.zestaw, true)) {
        blad(QStringLiteral("Nie można zapisać zestawu"),
             QStringLiteral("Nie można zapisać pliku „%1”: %2.")
                 .arg(QDir::toNativeSeparators(NazwaDoPokazania(cel)), Utf8(bladZapisu->opis)));
        return;
    }
    // The new set is checked at once, here; the changes stay in view.
    const std::vector<std::string> zmiany = WierszeZmian(zamiana, pominiete);
    sprawdz(cel);
    for (const std::string& z : zmiany) {
        auto* wiersz = new QListWidgetItem(Utf8(Widoczny(z)), zmiany_);
        wiersz->setToolTip(wiersz->text());
        wiersz->setData(Qt::AccessibleTextRole, wiersz->text());
    }
    naglowekZmian_->setText(zmiany.empty()
                                ? QStringLiteral("Zestaw zapisano z arkusza „%1” bez zmian w tekstach.")
                                      .arg(NazwaDoPokazania(arkusz.fileName()))
                                : QStringLiteral("Zestaw zapisano z arkusza „%1”; &zmiany przy zamianie:")
                                      .arg(NazwaDoPokazania(arkusz.fileName())));
    naglowekZmian_->setVisible(true);
    zmiany_->setVisible(!zmiany.empty());
}

void OknoSprawdzania::sprawdzInnyPlik() {
    const QString folder = plik_.isEmpty() ? QDir::currentPath() : QFileInfo(plik_).absolutePath();
    const QString wybrany = QFileDialog::getOpenFileName(
        this, QStringLiteral("Sprawdź inny plik"), folder,
        QStringLiteral("Zestawy pytań (*.tst);;Pliki tekstowe i arkusze (*.txt *.csv);;Wszystkie pliki (*)"));
    if (!wybrany.isEmpty()) sprawdz(wybrany);
}

}  // namespace kwizor
