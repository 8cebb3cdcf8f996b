#pragma once

#include <QListWidget>
#include <QRegularExpression>

namespace kwizor {

// The file list of the chooser: the regular files of its folder whose names
// match its pattern, without regard to case, hidden files left out, in the
// order a person expects ("zestaw 2" before "zestaw 10", Polish letters in
// their places). A click selects one file; nothing else happens on a click.
class ListaPlikow : public QListWidget {
    Q_OBJECT

public:
    explicit ListaPlikow(QWidget* parent = nullptr);

    QString wzorzec() const { return wzorzec_; }
    void ustawWzorzec(const QString& wzorzec);

    // The folder listed, as it was set (Qt's form).
    QString sciezka() const { return sciezka_; }

    // Lists the files of `sciezka`; a folder that cannot be read lists none.
    void ustawSciezke(const QString& sciezka);

    // The selected file's name, empty when none is selected. It is the name
    // as the system holds it (NazwySystemu.h), which the entry may show
    // otherwise.
    QString nazwaPliku() const;

    // The position of the file named `nazwa`, -1 when it is not listed.
    int pozycja(const QString& nazwa) const;

    int liczbaPlikow() const { return count(); }

    // Selects the file at `pozycja`, 0 the first.
    void zaznacz(int pozycja);

protected:
    // The whole path of the entry under the pointer, made when asked for.
    bool viewportEvent(QEvent* e) override;

private:
    void wypisz();
    bool pasuje(const QString& widoczna) const;

    QString sciezka_;
    QString wzorzec_ = QStringLiteral("*.*");
    QRegularExpression wyrazenie_;
    QString rozszerzenie_;  // ".tst" for the pattern "*.tst", else empty
    // The names as the system holds them, one for each row: the entries
    // show them otherwise where they are not UTF-8. Kept beside the list,
    // not in its entries, so that a folder of 100,000 sets fills the list
    // in one step.
    QStringList nazwy_;
};

}  // namespace kwizor
