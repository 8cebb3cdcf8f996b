/*
 * Runs "Zapisz jako zestaw…" as a chain of steps that alternate between one worker thread and the
 * window's thread: `zapisz` starts a conversion, `poZamianie` may ask about rows without six cells
 * and start a second conversion that leaves them out, then asks for the target and starts the
 * writing, and `poZapisie` reports the result. Each step passes its shared `WynikZapisuArkusza` to
 * the next through `wTle`, which queues the next step back onto the window's thread. The counter
 * `najnowsze_` numbers the save under way. Each step is run only while `trwa_` holds and the
 * number it started with is still current, so a save that was given up or replaced stays silent.
 */
#include "ZapisArkuszaWOknie.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMetaObject>
#include <QPushButton>

#include <new>
#include <utility>

#include "NazwySystemu.h"
#include "OknoKomunikatu.h"
#include "TekstyAutora.h"
#include "ZapisArkuszaSlowami.h"
#include "ZapiszArkuszJakoZestaw.h"
#include "ZmianyArkusza.h"

namespace kwizor {
namespace {

// Returns true only when the skip button was clicked; closing the box any other way counts as
// cancelling.
bool PominacZleWiersze(QWidget* okno, const WynikZamiany& zamiana) {
    OknoKomunikatu pytanie(okno, "zleWiersze", QStringLiteral("Wiersze bez sześciu komórek"), QMessageBox::Question);
    pytanie.ustawTekst(ZUtf8(PytanieOZleWiersze(zamiana)));
    QPushButton* pomin = pytanie.addButton(QStringLiteral("&Pomiń te wiersze"), QMessageBox::AcceptRole);
    pytanie.addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
    pytanie.setDefaultButton(pomin);
    pytanie.pokaz();
    return pytanie.clickedButton() == pomin;
}

}  // namespace

ZapisArkuszaWOknie::ZapisArkuszaWOknie(QWidget* okno)
    : QObject(okno), okno_(okno), najnowsze_(std::make_shared<std::atomic<std::uint64_t>>(0)) {
    // One thread, so a queued step never runs alongside another.
    pula_.setMaxThreadCount(1);
}

ZapisArkuszaWOknie::~ZapisArkuszaWOknie() {
    // Makes queued tasks that have not started return at once, `clear` drops the rest, and
    // `waitForDone` waits for the running one, so its queued call still finds `this`.
    ++*najnowsze_;
    pula_.clear();
    pula_.waitForDone();
}

void ZapisArkuszaWOknie::zapisz(const QString& arkusz, std::shared_ptr<const std::string> bajty) {
    // A second call during a save, or a call with no bytes, is ignored.
    if (trwa_ || !bajty) return;
    // A new number here means results still arriving from an earlier save fail `aktualny`.
    ++*najnowsze_;
    trwa_ = true;
    arkusz_ = arkusz;
    bajty_ = std::move(bajty);
    wTle(
        QStringLiteral("Zamieniam arkusz na zestaw…"),
        [bajty = bajty_](WynikZapisuArkusza& w) { w = ZamienDoZapisu(*bajty, false); },
        std::make_shared<WynikZapisuArkusza>(), &ZapisArkuszaWOknie::poZamianie);
}

void ZapisArkuszaWOknie::porzuc() {
    ++*najnowsze_;
    // Only the counter changes when nothing is under way.
    if (trwa_) zakoncz();
}

void ZapisArkuszaWOknie::zakoncz() {
    trwa_ = false;
    bajty_.reset();
    emit stan(QString());
}

void ZapisArkuszaWOknie::wTle(const QString& opis, std::function<void(WynikZapisuArkusza&)> praca,
                              std::shared_ptr<WynikZapisuArkusza> w, Krok dalej) {
    emit stan(opis);
    const std::uint64_t numer = najnowsze_->load();
    pula_.start([this, numer, najnowsze = najnowsze_, praca = std::move(praca), w = std::move(w), dalej]() mutable {
        // Work queued before the save was given up is never started.
        if (najnowsze->load() != numer) return;
        try {
            praca(*w);
        } catch (const std::bad_alloc&) {
            // Null: memory ran out. What was made so far goes with it.
            w.reset();
        }
        // Into the window's thread; dropped there if the save was given up
        // meanwhile. The destructor waits for this task, so `this` is still
        // there when it is queued.
        QMetaObject::invokeMethod(
            this,
            [this, numer, w = std::move(w), dalej]() mutable {
                // Checked again on arrival, since the save may have been given up while the work
                // ran.
                if (aktualny(numer)) (this->*dalej)(std::move(w));
            },
            Qt::QueuedConnection);
    });
}

void ZapisArkuszaWOknie::poZamianie(std::shared_ptr<WynikZapisuArkusza> w) {
    // Read at the start because the modal boxes and the file dialog run the event loop, during
    // which `porzuc` may be called; after each of them the save goes on only if this number is
    // still current.
    const std::uint64_t numer = najnowsze_->load();
    if (!w) {
        zakoncz();
        PokazOstrzezenie(okno_, "bladZamiany", QStringLiteral("Nie można zamienić arkusza"),
                         ZUtf8(ZaMaloPamieciNaArkusz));
        return;
    }
    if (MoznaPominacZleWiersze(*w)) {
        emit stan(QStringLiteral("Czekam na odpowiedź…"));
        const bool pomin = PominacZleWiersze(okno_, w->zamiana);
        if (!aktualny(numer)) return;
        if (!pomin) return zakoncz();
        // Frees the first result before the second conversion builds another.
        w.reset();
        return wTle(
            QStringLiteral("Zamieniam arkusz na zestaw bez wierszy, które nie mają sześciu komórek…"),
            [bajty = bajty_](WynikZapisuArkusza& w) { w = ZamienDoZapisu(*bajty, true); },
            std::make_shared<WynikZapisuArkusza>(), &ZapisArkuszaWOknie::poZamianie);
    }
    if (!w->zamiana.udane()) {
        zakoncz();
        PokazOstrzezenie(okno_, "bladZamiany", QStringLiteral("Nie można zamienić arkusza"),
                         ZUtf8(DlaczegoNieZapisano(*w, {}, Odbiorca::Okno)));
        return;
    }
    // The target is asked for only once a set could be made.
    emit stan(QStringLiteral("Czekam na wybór pliku zestawu…"));
    // The suggested target sits beside the spreadsheet with its last suffix changed:
    // "/d/pyt.v2.xlsx" gives "/d/pyt.v2.tst".
    const QFileInfo plik(arkusz_);
    const QString cel = QFileDialog::getSaveFileName(
        okno_, QStringLiteral("Zapisz jako zestaw"),
        QDir(plik.absolutePath()).filePath(plik.completeBaseName() + QStringLiteral(".tst")),
        QStringLiteral("Zestawy pytań (*.tst)"));
    if (!aktualny(numer)) return;
    // An empty name means the dialog was cancelled.
    if (cel.isEmpty()) return zakoncz();
    // Kept so that `poZapisie` can name the file in its message.
    cel_ = cel;
    wTle(
        QStringLiteral("Zapisuję zestaw…"),
        [cel = SciezkaSystemu(cel)](WynikZapisuArkusza& w) {
            // The dialog has asked before replacing a file.
            ZapiszZamieniony(w, cel, true);
        },
        std::move(w), &ZapisArkuszaWOknie::poZapisie);
}

void ZapisArkuszaWOknie::poZapisie(std::shared_ptr<WynikZapisuArkusza> w) {
    if (!w) {
        zakoncz();
        PokazOstrzezenie(okno_, "bladZapisu", QStringLiteral("Nie można zapisać zestawu"),
                         ZUtf8(ZaMaloPamieciNaArkusz));
        return;
    }
    // Copied because `zakoncz` and the message box come before the name is used.
    const QString cel = cel_;
    if (w->stan != StanZapisuArkusza::Zapisano) {
        zakoncz();
        PokazOstrzezenie(okno_, "bladZapisu", QStringLiteral("Nie można zapisać zestawu"),
                         ZUtf8(DlaczegoNieZapisano(*w, NazwaWOknie(QDir::toNativeSeparators(cel)).toStdString(),
                                                   Odbiorca::Okno)));
        return;
    }
    auto zestaw = std::make_shared<ZapisanyZestaw>();
    zestaw->plik = cel;
    zestaw->arkusz = NazwaWOknie(QFileInfo(arkusz_).fileName());
    GrupyZmian grupy = PogrupujZmiany(w->zamiana, w->pominietoZleWiersze);
    zestaw->zmiany = std::move(grupy.wiersze);
    zestaw->wszystkieWidac = grupy.wszystkie;
    // Taken before `zakoncz`, which resets `bajty_`.
    zestaw->bajty = bajty_;
    zestaw->pominietoZleWiersze = w->pominietoZleWiersze;
    // Ended before the signal, so a receiver already sees `trwa()` false and may start another
    // save.
    zakoncz();
    emit zapisano(std::move(zestaw));
}

}  // namespace kwizor
