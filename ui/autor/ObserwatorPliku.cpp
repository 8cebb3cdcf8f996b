#include "ObserwatorPliku.h"

#include <QFileInfo>

#include <system_error>

#include "NazwySystemu.h"

namespace kwizor {

namespace {

// Often enough to catch what a watch missed within a few seconds, seldom
// enough to cost nothing.
constexpr int CoIleZapas = 2000;

}  // namespace

int ObserwatorPliku::zwloka() {
    bool liczba = false;
    const int ms = qEnvironmentVariableIntValue("KWIZOR_ZWLOKA_SPRAWDZANIA", &liczba);
    return liczba && ms >= 0 ? ms : 300;
}

ObserwatorPliku::ObserwatorPliku(QObject* rodzic) : QObject(rodzic) {
    cisza_.setSingleShot(true);
    cisza_.setInterval(zwloka());
    connect(&cisza_, &QTimer::timeout, this, &ObserwatorPliku::poCiszy);
    zapas_.setInterval(CoIleZapas);
    connect(&zapas_, &QTimer::timeout, this, [this] {
        if (podpisPliku() != ostatni_) poZmianie(false);
    });
    connect(&obserwator_, &QFileSystemWatcher::fileChanged, this, [this] { poZmianie(true); });
    connect(&obserwator_, &QFileSystemWatcher::directoryChanged, this, [this] { poZmianie(false); });
}

void ObserwatorPliku::obserwuj(const QString& plik) {
    if (!obserwator_.files().isEmpty()) obserwator_.removePaths(obserwator_.files());
    if (!obserwator_.directories().isEmpty()) obserwator_.removePaths(obserwator_.directories());
    cisza_.stop();
    plik_ = plik;
    if (plik_.isEmpty()) {
        zapas_.stop();
        return;
    }
    sciezka_ = SciezkaSystemu(plik_);
    ostatni_ = podpisPliku();
    const QString folder = QFileInfo(plik_).absolutePath();
    if (QFileInfo(folder).isDir()) obserwator_.addPath(folder);
    dopilnujObserwacji();
    zapas_.start();
}

ObserwatorPliku::Podpis ObserwatorPliku::podpisPliku() const {
    Podpis p;
    std::error_code blad;
    const auto status = std::filesystem::status(sciezka_, blad);
    if (blad || !std::filesystem::exists(status)) return p;
    p.jest = true;
    p.rozmiar = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(sciezka_, blad) : 0;
    p.czas = std::filesystem::last_write_time(sciezka_, blad);
    return p;
}

void ObserwatorPliku::dopilnujObserwacji() {
    // A file renamed over or written anew is another file: its watch must
    // be taken up again once it is there.
    if (!obserwator_.files().contains(plik_) && QFileInfo::exists(plik_)) obserwator_.addPath(plik_);
}

void ObserwatorPliku::poZmianie(bool wPliku) {
    if (plik_.isEmpty()) return;
    zmianaWPliku_ = zmianaWPliku_ || wPliku;
    dopilnujObserwacji();
    // Every further change starts the quiet time anew: an editor's save is
    // several steps, and the file is checked once it has settled.
    cisza_.start();
}

void ObserwatorPliku::poCiszy() {
    dopilnujObserwacji();
    // Other files in the folder change too (an editor's swap file): only a
    // change of this file counts.
    const Podpis teraz = podpisPliku();
    const bool zmiana = zmianaWPliku_ || teraz != ostatni_;
    zmianaWPliku_ = false;
    ostatni_ = teraz;
    if (zmiana) emit zmieniony();
}

}  // namespace kwizor
