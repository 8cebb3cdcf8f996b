#pragma once

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "Pytanie.h"
#include "WczytajZestaw.h"
#include "WidokTestu.h"

class QLabel;

namespace kwizor {
class fOpen;
class PolePytania;
class PrzyciskZawijany;

// The main window: the quiz on screen, the question set it plays and the two
// menus. The quiz steps live in the core; this window only reads its widgets
// into a WidokTestu, runs a step and writes the result back, so the captions
// of NumerPytania and Punkty remain the only store of number and score.
//
// Object names, for tests and accessibility tools: Label1, Label2, Label3,
// NumerPytania, Punkty, Pytanko (the question label; it scrolls inside
// "PytankoPrzewijane" when a question is too long for its box, by PgUp, PgDn,
// Up and Down while an answer button keeps the focus); the answer
// buttons are "Odp0".."Odp3", each also carrying its index in the property
// "Index"; menus "program" and "pomoc", items "mopen", "koniec", "autor".
class Test : public QMainWindow {
    Q_OBJECT

public:
    explicit Test(QWidget* rodzic = nullptr);

    // Loads the set at `sciezka` and starts it at question 1. When the file
    // cannot be used, says why in a modal message box ("bladWczytania"),
    // leaves the quiz on screen exactly as it was and returns false.
    // The path is in Qt's form, a name that is not UTF-8 held as
    // NazwySystemu.h tells. Running out of memory is a failed load like any
    // other.
    bool wczytajIRozpocznij(const QString& sciezka);

    // What loads a set: kwizor::WczytajZestaw, unless a test puts another
    // loader in its place.
    using Wczytywanie = std::function<kwizor::WynikWczytania(const std::filesystem::path&)>;
    void ustawWczytywanie(Wczytywanie wczytaj) { wczytaj_ = std::move(wczytaj); }

    // A set named when the program starts (`kwizor PLIK`): loaded exactly as
    // after OK in the chooser, and the chooser's first showing then opens on
    // its folder with it selected, whether it loaded or not.
    bool otworzPlik(const QString& sciezka);

    // A try-out started from the author's window: closing this window then
    // closes it alone, and the program goes on.
    void tylkoProba() { proba_ = true; }

    const kwizor::Pytania& pytania() const { return Pytania; }
    std::int16_t iloscPytan() const { return IloscPytan; }

public slots:
    void mopen_Click();
    void koniec_Click();
    void autor_Click();
    void Odp_Click(int Index);

protected:
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void utworzMenu();
    void utworzKontrolki();
    void utworzKlawisze();
    void Form_Unload();

    kwizor::WidokTestu czytajWidok() const;
    // Puts a step's result on the widgets.
    void pokazWidok(const kwizor::WidokTestu& widok);

    kwizor::Pytania Pytania;
    std::int16_t IloscPytan = 0;

    // The chooser once it has been created; it stays hidden between showings.
    QPointer<fOpen> wybor_;
    // Where the chooser opens at its first showing; empty: the program's folder.
    QString plikStartowy_;
    Wczytywanie wczytaj_;
    bool proba_ = false;

    QLabel* Label1 = nullptr;
    QLabel* NumerPytania = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Punkty = nullptr;
    QLabel* Label3 = nullptr;
    PolePytania* PytankoPrzewijane = nullptr;
    QLabel* Pytanko = nullptr;
    std::array<PrzyciskZawijany*, 4> Odp{};
};

}  // namespace kwizor
