#pragma once

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace kwizor {

struct SprawdzonyPlik;
struct ZapisanyZestaw;

// The top of the author's window, what the check says of the file as a
// whole: the summary, or a refusal in a frame that stands out; for a
// spreadsheet's export what it is; after a spreadsheet was written as a set,
// the changes made on the way. All of it in quiz/raport's words. The panel
// takes no room while it shows nothing.
//
// Object names: "podsumowanie", "odmowa" (the frame) with "odmowaTekst",
// "arkusz", "naglowekZmian", "zmiany" (a row a line of the changes grouped
// by kind) and the button "pokazWszystkieZmiany", which opens
// OknoWszystkichZmian.
class PanelPodsumowania : public QWidget {
    Q_OBJECT

public:
    explicit PanelPodsumowania(QWidget* rodzic = nullptr);

    // Nothing shown: no file yet, or a new one not checked yet.
    void wyczysc();

    // A check's result; `nazwa` is the file's name as the window shows it.
    void pokaz(const SprawdzonyPlik& wynik, const QString& nazwa);

    // The changes made when a spreadsheet was written as the set `zestaw`,
    // grouped by kind; the list of every one a button away when some are
    // only counted.
    void pokazZmiany(std::shared_ptr<const ZapisanyZestaw> zestaw);

public slots:
    // Opens the list of every change of the set shown.
    void pokazWszystkieZmiany();

    // The panel's texts in the order Tab reaches them.
    QList<QWidget*> kolejnoscTab() const;

private:
    void pokazPodsumowanie(const SprawdzonyPlik& wynik, const QString& nazwa);
    void dopasujWidocznosc();

    QLabel* podsumowanie_ = nullptr;
    QFrame* odmowa_ = nullptr;
    QLabel* odmowaTekst_ = nullptr;
    QLabel* arkusz_ = nullptr;
    QLabel* naglowekZmian_ = nullptr;
    QListWidget* zmiany_ = nullptr;
    QPushButton* wszystkieZmiany_ = nullptr;
    std::shared_ptr<const ZapisanyZestaw> zestaw_;
};

}  // namespace kwizor
