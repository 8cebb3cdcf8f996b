#pragma once

#include <QTreeWidget>

#include <functional>

#include "NazwySystemu.h"

namespace kwizor {

// The folder list of the chooser: the chain of folders from the volume's root
// down to the current folder, then the current folder's subfolders, one level
// deeper. A double click or Enter on a folder opens it. `Change` follows every
// change of the path; the folder shown, set or opened again, is listed anew
// without it.
//
// Paths are in Qt's form and end with a separator only at a root ("/",
// "C:/", "/home/anna/Zestawy"); a name that is not UTF-8 is held as
// NazwySystemu.h tells, and shown with "�" for each of its stray bytes.
class ListaFolderow : public QTreeWidget {
    Q_OBJECT

public:
    // Where the chain of a path starts: the root of the volume holding it.
    using Korzen = std::function<QString(const QString&)>;

    explicit ListaFolderow(QWidget* parent = nullptr);

    void ustawKorzen(Korzen korzen) { korzen_ = std::move(korzen); }

    QString sciezka() const { return sciezka_; }

    // Shows the folder `sciezka`. A folder that does not exist or cannot be
    // read changes nothing and returns false.
    bool ustawSciezke(const QString& sciezka);

    // Lists the current folder again. If the folder has gone or become
    // unreadable, its nearest readable parent takes its place and `Change`
    // runs; returns false when not even the root is left, and the list is
    // then empty.
    bool odswiez();

    // Whether a folder can be listed and entered.
    static bool daSieCzytac(const QString& sciezka);

signals:
    void Change();
    // A folder the user opened cannot be entered; the list stays as it was.
    void odmowa(const QString& folder, kwizor::DostepDoFolderu powod);

protected:
    void changeEvent(QEvent* e) override;
    // The chain is always open, so no folder gets an expand arrow.
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}

private:
    void zbuduj(const QString& sciezka);
    void otworz(QTreeWidgetItem* folder);

    QString sciezka_;
    Korzen korzen_;
};

}  // namespace kwizor
