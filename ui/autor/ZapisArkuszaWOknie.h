#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace kwizor {

struct WynikZapisuArkusza;

// A set written from a spreadsheet, as the window shows it afterwards.
struct ZapisanyZestaw {
    QString plik;    // the set, in the form NazwySystemu.h tells
    QString arkusz;  // the spreadsheet's name as the window shows it
    // The changes made on the way, grouped by kind (PogrupujZmiany).
    std::vector<std::string> zmiany;
    bool wszystkieWidac = true;  // every change is one of those lines
    // For the list of every change: the spreadsheet's bytes, converted again
    // when the author asks for it, and whether the rows without six cells
    // were left out.
    std::shared_ptr<const std::string> bajty;
    bool pominietoZleWiersze = false;
};

// „Zapisz jako zestaw…” of the author's window: the steps of
// ZapiszArkuszJakoZestaw with the conversion and the writing on a worker
// thread, so that a sheet of any size leaves the window free, and the
// author's questions (rows without six cells: leave them out?; where to?)
// asked on the window's thread between them. What goes wrong is shown in a
// message box over the window.
//
// One save at a time; `porzuc` (another file shown, the window closed) makes
// the one under way go unreported: no question, no message, no result.
class ZapisArkuszaWOknie : public QObject {
    Q_OBJECT

public:
    explicit ZapisArkuszaWOknie(QWidget* okno);
    // Waits for a step that is running.
    ~ZapisArkuszaWOknie() override;

    // Starts saving the spreadsheet `arkusz` (its file's name) from its
    // bytes, which the window's check holds; returns at once.
    void zapisz(const QString& arkusz, std::shared_ptr<const std::string> bajty);

    // Forgets the save under way.
    void porzuc();

    bool trwa() const { return trwa_; }

signals:
    // What the save is doing, for the window's status; empty once it ended.
    void stan(const QString& opis);
    // A set was written.
    void zapisano(std::shared_ptr<const ZapisanyZestaw> zestaw);

private:
    using Krok = void (ZapisArkuszaWOknie::*)(std::shared_ptr<WynikZapisuArkusza>);
    void wTle(const QString& opis, std::function<void(WynikZapisuArkusza&)> praca,
              std::shared_ptr<WynikZapisuArkusza> w, Krok dalej);
    void poZamianie(std::shared_ptr<WynikZapisuArkusza> w);
    void poZapisie(std::shared_ptr<WynikZapisuArkusza> w);
    void zakoncz();
    bool aktualny(std::uint64_t numer) const { return trwa_ && numer == najnowsze_->load(); }

    QPointer<QWidget> okno_;
    QThreadPool pula_;
    std::shared_ptr<std::atomic<std::uint64_t>> najnowsze_;
    bool trwa_ = false;
    QString arkusz_;
    QString cel_;  // the set's name as the dialog gave it
    std::shared_ptr<const std::string> bajty_;
};

}  // namespace kwizor
