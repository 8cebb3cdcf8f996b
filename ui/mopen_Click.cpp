#include <QFileInfo>
#include <QListWidget>

#include <utility>

#include "ListaPlikow.h"
#include "PolaczSciezke.h"
#include "Test.h"
#include "fOpen.h"

// Shows the chooser and, after OK, loads the chosen set and starts it. A load
// that fails has already told the user why and left the quiz on screen as it
// was, so nothing is retried and nothing else needs undoing here.
void Test::mopen_Click() {
    if (!wybor_) {
        auto* nowy = new fOpen(this);
        if (!plikStartowy_.isEmpty()) nowy->PokazPlik(std::exchange(plikStartowy_, QString()));
        wybor_ = nowy;
    }
    auto* wybor = qobject_cast<fOpen*>(wybor_.data());
    if (!wybor) return;

    wybor->exec();
    if (!wybor_) return;  // discarded while it was shown
    const bool ok = wybor->Tag().toInt() == 1;
    const QString folder = wybor->File1->sciezka();
    const QString plik = wybor->File1->nazwaPliku();
    // Closed rather than hidden: the next use makes it anew, from the
    // program's own folder.
    if (wybor->wyladowany()) delete wybor;
    if (!ok || plik.isEmpty()) return;

    WczytajIRozpocznij(PolaczSciezke(folder, plik));
}

bool Test::OtworzPlik(const QString& sciezka) {
    // Absolute, as the chooser gives it, so the message names the same path.
    const QString pelna = QFileInfo(sciezka).absoluteFilePath();
    plikStartowy_ = pelna;
    return WczytajIRozpocznij(pelna);
}
