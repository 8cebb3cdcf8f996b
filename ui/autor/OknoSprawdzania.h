#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QSplitter;
class QTreeView;

namespace kwizor {

class ListaOstrzezen;
class ModelPytan;
class ObserwatorPliku;
class PanelPodsumowania;
class SprawdzanieWTle;
class Test;
class ZapisArkuszaWOknie;
struct SprawdzonyPlik;

// The author's window, "Sprawdzanie zestawu — NAZWA": what the program will
// make of one set file, kept up to date while the author edits it. Whatever
// it says about the set or a spreadsheet (the summary, the refusal, the
// warnings, the questions as the learner gets them, a spreadsheet's
// conversion) is worded by quiz/raport and the core; its own words are its
// controls' and its states' (checking, waiting for the file, no editor).
// Its parts: PanelPodsumowania (the summary, the refusal, the spreadsheet),
// ListaOstrzezen, ListaPytan (the questions over ModelPytan), and for a
// spreadsheet ZapiszArkuszWOknie; the window keeps the file, its watch, the
// checks and the buttons.
//
// The file is watched (ObserwatorPliku) and checked again in the background
// (SprawdzanieWTle) once it has settled after a change; only the newest
// check is shown, and the selected question and the lists' scroll positions
// stay across checks. A check that runs out of memory leaves the last one on
// screen and says so.
//
// Object names, for tests and accessibility tools: "plik", "stan",
// "podsumowanie", "odmowa" (the frame of a refusal) with "odmowaTekst",
// "ostrzezenia" (a row a warning: line, column, question, description),
// "pytania" (a row a question; "calePytanie" shows one whole), the buttons "edytor", "rozpocznij", "inny";
// for a spreadsheet's export "arkusz" (what it is) and the button
// "zapiszZestaw" with "stanZapisu" beside it while a save is under way, and
// after a conversion "zmiany" (the changes grouped by kind).
class OknoSprawdzania : public QWidget {
    Q_OBJECT

public:
    // `sprawdzanie`: how a file is checked (SprawdzanieWTle.h); empty for
    // the real check, another one in tests.
    explicit OknoSprawdzania(QWidget* rodzic = nullptr, std::function<void(SprawdzonyPlik&)> sprawdzanie = {});
    ~OknoSprawdzania() override;

    // Checks `plik` (a name as NazwySystemu.h tells; relative to the current
    // folder) and watches it from now on. An empty name: no file yet.
    void sprawdz(const QString& plik);

    // The file checked, absolute; empty for none.
    QString plik() const { return plik_; }

    // The check on screen; null before the first one.
    std::shared_ptr<const SprawdzonyPlik> pokazany() const { return pokazany_; }

    // The main window of the try-out, once "Rozpocznij test" has made it.
    Test* oknoTestu() const;

public slots:
    void otworzWEdytorze();
    void rozpocznijTest();
    void sprawdzInnyPlik();
    // For a spreadsheet's export: writes it as a set where the author
    // chooses, and checks the set at once. Returns at once: the conversion
    // and the writing run on a worker thread (ZapisArkuszaWOknie).
    void zapiszJakoZestaw();

signals:
    // A check's result is on screen.
    void pokazano();

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void utworzKontrolki();
    void sprawdzTeraz();
    void pokaz(std::shared_ptr<const SprawdzonyPlik> wynik);
    void pokazPytania(const SprawdzonyPlik& wynik);
    void doPytania(int pytanie);
    QString nazwaDoPokazania() const;

    QString plik_;
    std::shared_ptr<const SprawdzonyPlik> pokazany_;
    ObserwatorPliku* obserwator_ = nullptr;
    SprawdzanieWTle* sprawdzanie_ = nullptr;
    ZapisArkuszaWOknie* zapis_ = nullptr;
    QPointer<Test> test_;
    // The question selected before the file went missing or was refused,
    // for when it is back.
    int zapamietanePytanie_ = -1;

    QLabel* plikEtykieta_ = nullptr;
    QLabel* stan_ = nullptr;
    PanelPodsumowania* panel_ = nullptr;
    ListaOstrzezen* ostrzezenia_ = nullptr;
    QLabel* naglowekPytan_ = nullptr;
    QTreeView* pytania_ = nullptr;
    ModelPytan* model_ = nullptr;
    QSplitter* podzial_ = nullptr;
    QPushButton* edytor_ = nullptr;
    QPushButton* rozpocznij_ = nullptr;
    QPushButton* inny_ = nullptr;
    QPushButton* zapiszZestaw_ = nullptr;
    QLabel* stanZapisu_ = nullptr;
};

}  // namespace kwizor
