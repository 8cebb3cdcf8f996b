#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <filesystem>

namespace kwizor {

// Watches one file while its author edits it, and says once the file has
// settled after a change: written in place, replaced by an editor that
// writes a new file and renames it over the old one, deleted, or back again.
// The folder is watched as well as the file, since a rename over the file
// replaces it with another that the file's own watch never sees; the file's
// watch is taken up again whenever it is there. A slow look at the file
// catches what a watch may miss (a network share, a folder that went).
class ObserwatorPliku : public QObject {
    Q_OBJECT

public:
    explicit ObserwatorPliku(QObject* rodzic = nullptr);

    // The file to watch, a name in the form NazwySystemu.h tells; an empty
    // name stops watching.
    void obserwuj(const QString& plik);

    // How long the file must stay quiet after a change before it is
    // checked: 300 ms, or KWIZOR_ZWLOKA_SPRAWDZANIA milliseconds (the tests
    // take less).
    static int zwloka();

signals:
    // The file changed, appeared or vanished, and has been quiet since.
    void zmieniony();

private:
    // What tells one state of the file from another.
    struct Podpis {
        bool jest = false;
        std::uintmax_t rozmiar = 0;
        std::filesystem::file_time_type czas{};
        friend bool operator==(const Podpis&, const Podpis&) = default;
    };
    Podpis podpisPliku() const;

    void poZmianie(bool wPliku);
    void poCiszy();
    void dopilnujObserwacji();

    QFileSystemWatcher obserwator_;
    QTimer cisza_;
    QTimer zapas_;
    QString plik_;
    std::filesystem::path sciezka_;
    Podpis ostatni_;
    bool zmianaWPliku_ = false;
};

}  // namespace kwizor
