#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Sprawdzenie.h"
#include "ZamienArkusz.h"

namespace kwizor {

// One check of a file, as the author's window gets it.
struct SprawdzonyPlik {
    QString plik;  // the name checked, in the form NazwySystemu.h tells
    std::uint64_t pokolenie = 0;
    Sprawdzenie sprawdzenie;
    std::optional<OpisArkusza> arkusz;  // the file is a spreadsheet's export, not a set
    // A spreadsheet's bytes as they were checked, for its conversion into a
    // set, so that the set is made of what the window shows; null for a set.
    std::shared_ptr<const std::string> bajtyArkusza;
};

// How one file is checked: from `wynik.plik`, the rest of `wynik` filled
// in. The window's is SprawdzPlik (read the file, recognise a spreadsheet,
// check it as kwizor-check does); a test may put in one that fails.
using SprawdzaniePliku = std::function<void(SprawdzonyPlik& wynik)>;
void SprawdzPlik(SprawdzonyPlik& wynik);

// Checks set files away from the window's thread, so that a large set never
// stops the window. Only the newest check is reported: one asked for while
// another runs makes the earlier one's result go unseen, and checks that
// have not started by then are never run. A check that runs out of memory
// (std::bad_alloc anywhere in it) is reported as the loader reports it, a
// refusal BladWczytania::BrakPamieci with nothing else, and the program goes
// on.
class SprawdzanieWTle : public QObject {
    Q_OBJECT

public:
    // An empty `sprawdzanie`: SprawdzPlik.
    explicit SprawdzanieWTle(QObject* rodzic = nullptr, SprawdzaniePliku sprawdzanie = {});
    // Waits for a check that is running.
    ~SprawdzanieWTle() override;

    // Starts a check of `plik` and returns its number.
    std::uint64_t sprawdz(const QString& plik);

    // The number of the newest check asked for.
    std::uint64_t pokolenie() const { return najnowsze_->load(); }

signals:
    // The newest check is done. Emitted in the window's thread.
    void sprawdzono(std::shared_ptr<const SprawdzonyPlik> wynik);

private:
    SprawdzaniePliku sprawdzanie_;
    QThreadPool pula_;
    std::shared_ptr<std::atomic<std::uint64_t>> najnowsze_;
};

}  // namespace kwizor
