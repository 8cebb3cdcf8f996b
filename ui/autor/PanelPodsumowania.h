#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QLabel;
class QListWidget;

namespace kwizor {

struct SprawdzonyPlik;

// The top of the author's window, what the check says of the file as a
// whole: the summary, or a refusal in a frame that stands out; for a
// spreadsheet's export what it is; after a spreadsheet was written as a set,
// the changes made on the way. All of it in quiz/raport's words. The panel
// takes no room while it shows nothing.
//
// Object names: "podsumowanie", "odmowa" (the frame) with "odmowaTekst",
// "arkusz", "naglowekZmian" and "zmiany" (a row a change).
class PanelPodsumowania : public QWidget {
    Q_OBJECT

public:
    explicit PanelPodsumowania(QWidget* rodzic = nullptr);

    // Nothing shown: no file yet, or a new one not checked yet.
    void wyczysc();

    // A check's result; `nazwa` is the file's name as the window shows it.
    void pokaz(const SprawdzonyPlik& wynik, const QString& nazwa);

    // The changes made when the spreadsheet `arkusz` (its name as shown) was
    // written as a set, one line each.
    void pokazZmiany(const QString& arkusz, const std::vector<std::string>& zmiany);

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
};

}  // namespace kwizor
