#pragma once

#include <QDialog>
#include <QString>

#include <optional>

#include "NazwySystemu.h"
#include "Woluminy.h"

class QPushButton;

namespace kwizor {

class ListaDyskow;
class ListaFolderow;
class ListaPlikow;

// The question set chooser: a folder list, a drive list, a file list of
// "*.tst" files, OK and Anuluj. It never opens a file itself: wybierz()
// shows it and returns the chosen file's path, or nothing.
//
// The tag holds the answer as text: "1" after OK, "0" after Anuluj, Esc or a
// close. OK, Anuluj and Esc only hide the window, so its next showing finds
// the folder and selection as they were left (the drive list is read again,
// for a stick plugged in meanwhile); a window closed any other way is
// unloaded (wyladowany()), and its owner makes a new one for the next use.
class fOpen : public QDialog {
    Q_OBJECT

public:
    // Opens on the program's folder of sample sets (FolderZestawow), among
    // the machine's volumes.
    explicit fOpen(QWidget* parent = nullptr);

    // Opens on `folderProgramu` among the volumes that `woluminy` lists.
    fOpen(ZrodloWoluminow woluminy, const QString& folderProgramu, QWidget* parent = nullptr);

    QString Tag() const { return tag_; }

    // Shows the chooser modally. After OK: the chosen file's full path (in
    // Qt's form, a name that is not UTF-8 held as NazwySystemu.h tells);
    // after Anuluj, Esc or a close: nothing.
    std::optional<QString> wybierz();

    // The chosen file's path after the last showing, as Wybierz returns it.
    std::optional<QString> wybranyPlik() const;

    // Moves to the folder of `sciezka` and selects its file there, if the
    // list holds it (names as NazwySystemu.h holds them). A folder that cannot be shown changes nothing.
    void pokazPlik(const QString& sciezka);

    // True once the window has been closed other than by OK or Anuluj; it is
    // then to be discarded and made anew at the next use.
    bool wyladowany() const { return wyladowany_; }

    // The controls, by the names that tests and screen readers know.
    ListaFolderow* const Dir1;
    ListaDyskow* const Drive1;
    ListaPlikow* const File1;
    QPushButton* const Command1;
    QPushButton* const Command2;

    // Esc, like Anuluj, hides the window with the result "0".
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void rozmiesc();
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_Odmowa(const QString& folder, kwizor::DostepDoFolderu powod);
    void Command1_Click();
    void Command2_Click();
    void Form_Unload();
    void wlaczOK();

    QString folderProgramu_;
    QString tag_;
    bool wyladowany_ = false;
    bool pokazany_ = false;
};

}  // namespace kwizor
