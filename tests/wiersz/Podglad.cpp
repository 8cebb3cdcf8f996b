// A Qt generic plugin that the end-to-end tests load into the real program
// (QT_QPA_GENERIC_PLUGINS=kwizorpodglad): it watches the windows from inside
// the running program and writes what they show to the file named by
// KWIZOR_PODGLAD, one "key<TAB>value" line each, then ends the program. The
// program itself knows nothing of it.
//
// What it does, step by step, as the program's event loops run:
// 1. a message box: note its name and text, press its OK;
// 2. the main window shown, no modal window: note the question, number,
//    score and whether the answer buttons are on; open the chooser (mopen);
// 3. the chooser shown: note its file list and selected file, cancel it;
// 4. the chooser gone: end the program with exit code 0.
// The author's window (kwizor --sprawdz) is watched instead while it is
// shown: after each check it puts on screen, its title, refusal, warnings
// ("WIERSZ:KOLUMNA:PYTANIE:OPIS" each, "|" between) and number of questions
// are noted under "sprawdzanie.*", the check's number last; the program goes
// on until the test ends it.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QGenericPlugin>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

namespace {

class Podglad : public QObject {
public:
    Podglad() : plik_(qEnvironmentVariable("KWIZOR_PODGLAD")) {
        plik_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
        zegar_.setInterval(20);
        connect(&zegar_, &QTimer::timeout, this, &Podglad::krok);
        zegar_.start();
    }

private:
    void zapisz(const QString& klucz, const QString& wartosc) {
        QString jednaLinia = wartosc;
        jednaLinia.replace('\n', QStringLiteral("\\n"));
        plik_.write((klucz + '\t' + jednaLinia + '\n').toUtf8());
        plik_.flush();
    }

    QWidget* oknoGlowne() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("Test") && w->isVisible()) return w;
        return nullptr;
    }

    QWidget* oknoSprawdzania() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("OknoSprawdzania") && w->isVisible()) return w;
        return nullptr;
    }

    void notujSprawdzanie(QWidget* okno) {
        const QVariant pokolenie = okno->property("pokolenie");
        if (!pokolenie.isValid() || pokolenie == pokolenie_) return;
        pokolenie_ = pokolenie;
        zapisz(QStringLiteral("sprawdzanie.tytul"), okno->windowTitle());
        const auto* odmowa = okno->findChild<QWidget*>(QStringLiteral("odmowa"));
        const auto* tekstOdmowy = okno->findChild<QLabel*>(QStringLiteral("odmowaTekst"));
        zapisz(QStringLiteral("sprawdzanie.odmowa"),
               odmowa && tekstOdmowy && odmowa->isVisible() ? tekstOdmowy->text() : QString());
        QStringList wiersze;
        if (const auto* lista = okno->findChild<QTreeWidget*>(QStringLiteral("ostrzezenia")))
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* w = lista->topLevelItem(i);
                wiersze << QStringList{w->text(0), w->text(1), w->text(2), w->text(3)}.join(':');
            }
        zapisz(QStringLiteral("sprawdzanie.ostrzezenia"), wiersze.join('|'));
        if (const auto* pytania = okno->findChild<QTreeView*>(QStringLiteral("pytania")))
            zapisz(QStringLiteral("sprawdzanie.pytania"), QString::number(pytania->model()->rowCount()));
        zapisz(QStringLiteral("sprawdzanie.pokolenie"), pokolenie.toString());
    }

    void krok() {
        if (QWidget* sprawdzanie = oknoSprawdzania()) {
            notujSprawdzanie(sprawdzanie);
            return;
        }
        QWidget* modalne = QApplication::activeModalWidget();
        if (auto* komunikat = qobject_cast<QMessageBox*>(modalne)) {
            zapisz(QStringLiteral("komunikat"), komunikat->objectName());
            zapisz(QStringLiteral("komunikat.tytul"), komunikat->windowTitle());
            zapisz(QStringLiteral("komunikat.tekst"), komunikat->text());
            komunikat->accept();
            return;
        }
        if (auto* wybor = qobject_cast<QDialog*>(modalne); wybor && wybor->objectName() == QStringLiteral("fOpen")) {
            if (auto* pliki = wybor->findChild<QListWidget*>(QStringLiteral("File1"))) {
                QStringList nazwy, zaznaczone;
                for (int i = 0; i < pliki->count(); ++i) nazwy << pliki->item(i)->text();
                for (const QListWidgetItem* p : pliki->selectedItems()) zaznaczone << p->text();
                zapisz(QStringLiteral("wybor.pliki"), nazwy.join('|'));
                zapisz(QStringLiteral("wybor.zaznaczony"), zaznaczone.join('|'));
            }
            wybor->reject();
            wyborZamkniety_ = true;
            return;
        }
        if (modalne != nullptr) return;
        QWidget* okno = oknoGlowne();
        if (okno == nullptr) return;
        if (wyborZamkniety_) {
            zegar_.stop();
            QApplication::exit(0);
            return;
        }
        if (wyborOtwarty_) return;
        for (const char* nazwa : {"NumerPytania", "Punkty", "Pytanko"})
            if (auto* etykieta = okno->findChild<QLabel*>(QString::fromLatin1(nazwa)))
                zapisz(QString::fromLatin1(nazwa), etykieta->text());
        if (auto* odp = okno->findChild<QAbstractButton*>(QStringLiteral("Odp0")))
            zapisz(QStringLiteral("Odp0.wlaczony"), odp->isEnabled() ? QStringLiteral("tak") : QStringLiteral("nie"));
        if (auto* mopen = okno->findChild<QAction*>(QStringLiteral("mopen"))) {
            wyborOtwarty_ = true;
            // Queued: the chooser's own loop must not run inside this step.
            QTimer::singleShot(0, mopen, &QAction::trigger);
        }
    }

    QFile plik_;
    QTimer zegar_;
    bool wyborOtwarty_ = false;
    bool wyborZamkniety_ = false;
    QVariant pokolenie_;
};

}  // namespace

class PodgladPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "podglad.json")

public:
    QObject* create(const QString& klucz, const QString&) override {
        return klucz.compare(QStringLiteral("kwizorpodglad"), Qt::CaseInsensitive) == 0 ? new Podglad : nullptr;
    }
};

#include "Podglad.moc"
