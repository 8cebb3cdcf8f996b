#pragma once

#include <QDialog>

#include <memory>
#include <string>

class QLabel;
class QListView;

namespace kwizor {

struct WszystkieZmianyArkusza;

// „Pokaż wszystkie zmiany…”: every change made when a spreadsheet was
// written as a set, a line each, in row order. The window keeps only their
// groups; this one converts the spreadsheet's bytes again, on a worker
// thread, with every change kept, and its list words a row only when it is
// in view, so that 250,000 of them open as quickly as ten. Closing it while
// it converts leaves the worker to finish unseen.
//
// Object names: "stanZmian" (what it is doing, then how many), "listaZmian".
class OknoWszystkichZmian : public QDialog {
    Q_OBJECT

public:
    // `arkusz`: the spreadsheet's name as shown; `pominieto`: its rows without
    // six cells were left out.
    OknoWszystkichZmian(QWidget* rodzic, const QString& arkusz, std::shared_ptr<const std::string> bajty,
                        bool pominieto);
    ~OknoWszystkichZmian() override;

signals:
    // The list is filled (or memory ran out).
    void gotowe();

private:
    void pokaz(std::shared_ptr<const WszystkieZmianyArkusza> zmiany);

    QString arkusz_;
    QLabel* stan_ = nullptr;
    QListView* lista_ = nullptr;
};

}  // namespace kwizor
