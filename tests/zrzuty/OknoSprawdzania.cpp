/*
 * Takes pictures of the checking window for several set files and then for saving a large
 * spreadsheet as a set. The set files are written into one temporary folder that lives for the
 * whole of ZrzutyOknaSprawdzania and is shared with the save scene. Each scene writes bytes to a
 * file, opens a fresh window sized 900×720, starts the check with sprawdz and waits for the
 * pokazano signal before grabbing. The dialogs raised while saving are answered by a timer that
 * polls the active modal widget, so they get answered whenever they open. A failed step goes to
 * Zrzuty::blad and the run carries on.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <fstream>

#include "OknoSprawdzania.h"
#include "Sceny.h"
#include "Zrzuty.h"

using namespace kwizor;

namespace {

// Writes the bytes exactly as given, with no text translation. The path goes through UTF-16 so
// that the Polish letters in the file names reach the file system intact. If the file cannot be
// opened, nothing is written and nothing is reported here; the later wait for pokazano then fails
// instead.
void Zapisz(const QString& sciezka, const QByteArray& dane) {
    std::ofstream(std::filesystem::path(sciezka.toStdU16String()), std::ios::binary) << dane.toStdString();
}

// Long Polish texts and many warnings of many kinds.
QByteArray ZestawZOstrzezeniami() {
    // Each row below carries its own trouble for the window to show.
    QByteArray dane;
    dane +=
        "\"Który z wymienionych królów Polski panował najdłużej, licząc od koronacji aż do śmierci lub abdykacji, "
        "i w którym wieku przypadło jego panowanie?\",\"Władysław II Jagiełło, przez czterdzieści osiem lat w "
        "XIV i XV wieku\",\"Zygmunt III Waza\",\"Kazimierz Wielki\",\"Stanisław August Poniatowski\",1\r\n";
    // The doubled line end leaves an empty row after this question.
    dane += "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n\r\n";
    // Two answers are the same and the fourth is empty.
    dane += "\"Ile nóg ma pająk?\",\"6\",\"8\",\"8\",\"\",2\r\n";
    // The right-answer number is 0, outside 1 to 4.
    dane +=
        "\"Źdźbło, gżegżółka i chrząszcz: który wyraz ma najwięcej spółgłosek?\",\"źdźbło\",\"gżegżółka\","
        "\"chrząszcz\",\"wszystkie tyle samo\",0\r\n";
    // The same question again, with a letter where the number should be.
    dane += "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",x\r\n";
    // The opening quote of the question is never closed.
    dane += "\"Niezamknięty cudzysłów,\"a\",\"b\",\"c\",\"d\",1\r\n";
    return dane;
}

// A sheet with thousands of changes of a few kinds and many short rows.
QByteArray ArkuszZeZmianami() {
    // A header row, cells split by semicolons. The loop adds 3000 full rows, 30 rows with a line
    // break inside a quoted cell (i = 0, 100, …, 2900) and 60 three-cell rows (every 50th i): 3091
    // rows in all.
    QByteArray dane = "Pytanie;Odpowiedź 1;Odpowiedź 2;Odpowiedź 3;Odpowiedź 4;Poprawna\r\n";
    for (int i = 0; i < 3000; ++i) {
        // A doubled quote inside a quoted cell stands for one literal quote, as CSV writes it.
        dane +=
            "\"Który z wymienionych utworów napisał Adam Mickiewicz, zanim wyjechał z kraju na zawsze?\";"
            "\"\"\"Pan Tadeusz\"\", epopeja narodowa\";\"\"\"Dziady\"\" część III\";Lalka;Quo vadis;1\r\n";
        if (i % 100 == 0) dane += "\"Pytanie w dwóch\nwierszach komórki\";a;b;c;d;2\r\n";
        if (i % 50 == 0) dane += "Krótki wiersz bez wszystkich odpowiedzi;a;b\r\n";
    }
    return dane;
}

// Polls warunek every 10 ms; qWait keeps events flowing meanwhile. The condition is tested before
// the clock, so a condition that already holds returns true even with ms 0. Otherwise the result
// is false once ms milliseconds pass without it holding.
bool Czekaj(const std::function<bool()>& warunek, int ms = 20000) {
    QElapsedTimer zegar;
    zegar.start();
    while (!warunek()) {
        if (zegar.hasExpired(ms)) return false;
        QTest::qWait(10);
    }
    return true;
}

// „Zapisz jako zestaw…” on a large sheet: while it converts, the question
// about the short rows, the changes grouped afterwards and the list of
// every change.
void ZrzutyZapisuArkusza(Zrzuty& zrzuty, const QTemporaryDir& katalog) {
    const QString arkusz = katalog.filePath(QStringLiteral("Pytania z polskiego od wychowawczyni klasy ósmej.csv"));
    const QString cel = katalog.filePath(QStringLiteral("Pytania z polskiego od wychowawczyni klasy ósmej.tst"));
    Zapisz(arkusz, ArkuszZeZmianami());
    OknoSprawdzania okno;
    okno.resize(900, 720);
    // The spy is made before show and sprawdz so that an emission during either is not missed.
    QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
    okno.show();
    okno.sprawdz(arkusz);
    // wait gives false on timeout even if the signal came before wait began, for example inside
    // sprawdz itself; the isEmpty check treats that case as success.
    if (!pokazano.wait(10000) && pokazano.isEmpty())
        return zrzuty.blad(QStringLiteral("zapis arkusza: nie sprawdzono"));
    // Makes sure the question box is pictured and answered only the first time it is seen; later
    // boxes are left alone.
    bool pytanie = false;
    QTimer odpowiedz;
    QObject::connect(&odpowiedz, &QTimer::timeout, [&] {
        QWidget* wierzch = QApplication::activeModalWidget();
        if (auto* m = qobject_cast<QMessageBox*>(wierzch); m && !pytanie) {
            pytanie = true;
            zrzuty.zapisz(*m, QStringLiteral("sprawdzanie-zle-wiersze"));
            // Matches the button text exactly, mnemonic ampersand included; if no button matches,
            // the box stays open.
            for (QAbstractButton* b : m->buttons())
                if (b->text() == QStringLiteral("&Pomiń te wiersze")) b->click();
        } else if (auto* d = qobject_cast<QFileDialog*>(wierzch)) {
            // Picks cel and accepts, as pressing the dialog's save button would.
            d->selectFile(cel);
            static_cast<QDialog*>(d)->accept();
        }
    });
    // Started before the click, so the timer is already running when the first dialog opens.
    odpowiedz.start(20);
    okno.findChild<QPushButton*>(QStringLiteral("zapiszZestaw"))->click();
    // Taken right after the click, while the conversion is still under way.
    zrzuty.zapisz(okno, QStringLiteral("sprawdzanie-zapis-w-toku"));
    // The save counts as done only when the window names cel as its file and reports itself shown
    // again.
    if (!Czekaj([&] { return okno.plik() == cel && okno.pokazany(); }))
        return zrzuty.blad(QStringLiteral("zapis arkusza: nie zapisano"));
    QTest::qWait(50);
    zrzuty.zapisz(okno, QStringLiteral("sprawdzanie-zmiany"));
    okno.findChild<QPushButton*>(QStringLiteral("pokazWszystkieZmiany"))->click();
    QDialog* lista = nullptr;
    // The list dialog counts as ready only once its list view has a model with at least one row.
    if (!Czekaj([&] {
            lista = okno.findChild<QDialog*>(QStringLiteral("wszystkieZmiany"));
            auto* widok = lista ? lista->findChild<QListView*>(QStringLiteral("listaZmian")) : nullptr;
            return widok && widok->model() && widok->model()->rowCount() > 0;
        }))
        return zrzuty.blad(QStringLiteral("zapis arkusza: brak listy wszystkich zmian"));
    QTest::qWait(50);
    // lista is set here, since the wait succeeds only after lista was found.
    zrzuty.zapisz(*lista, QStringLiteral("sprawdzanie-wszystkie-zmiany"));
    // Closed so that no window outlives the scene.
    lista->close();
}

// Questions and answers too long for their lines, among short ones.
QByteArray ZestawZDlugimiTekstami() {
    // Repeats the sentence until the text has at least 3000 UTF-16 units, and the answer below
    // until it has at least 1000.
    QString dlugie;
    while (dlugie.size() < 3000)
        dlugie += QStringLiteral(
            "Przeczytaj uważnie fragment „Pana Tadeusza”, w którym Wojski gra na rogu, i zastanów "
            "się, jakie środki stylistyczne oddają brzmienie tej muzyki oraz echo w puszczy. ");
    QString odpowiedz;
    while (odpowiedz.size() < 1000)
        odpowiedz += QStringLiteral("Onomatopeje, wyliczenia i porównania, które naśladują dźwięk rogu i jego echo. ");
    QByteArray dane;
    // The long answer is the second one, and 2 marks it as the right one.
    dane += QStringLiteral("\"%1\",\"Epitety i metafory\",\"%2\",\"Apostrofy\",\"Pytania retoryczne\",2\r\n")
                .arg(dlugie, odpowiedz)
                .toUtf8();
    dane += "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n";
    // The long answer is the third, and the right-answer number is 0.
    dane += QStringLiteral("\"%1\",\"Tak\",\"Nie\",\"%2\",\"Nie wiem\",0\r\n").arg(dlugie, odpowiedz).toUtf8();
    dane += "\"Ile nóg ma pająk?\",\"6\",\"8\",\"10\",\"4\",2\r\n";
    return dane;
}

}  // namespace

void ZrzutyOknaSprawdzania(Zrzuty& zrzuty) {
    QTemporaryDir katalog;
    struct Stan {
        QString nazwa, plik;
        QByteArray dane;
    };
    // A set with many warnings, a .tst written with semicolons, a .csv with a header, a
    // doubled-quote escape and a short row, and a set with overlong texts.
    const Stan stany[] = {
        {QStringLiteral("sprawdzanie-ostrzezenia"),
         QStringLiteral("Sprawdzian z historii i ortografii dla klasy siódmej.tst"), ZestawZOstrzezeniami()},
        {QStringLiteral("sprawdzanie-odmowa"), QStringLiteral("Zestaw zapisany w arkuszu ze średnikami.tst"),
         "Stolica Polski to:;Kraków;Warszawa;Gdańsk;Poznań;2\r\nIle nóg ma pająk?;6;8;10;4;2\r\n"},
        {QStringLiteral("sprawdzanie-arkusz"), QStringLiteral("Pytania z przyrody od wychowawczyni.csv"),
         "Pytanie;Odpowiedź 1;Odpowiedź 2;Odpowiedź 3;Odpowiedź 4;Poprawna\r\n"
         "Stolica Polski to:;Kraków;Warszawa;Gdańsk;Poznań;2\r\n"
         "\"Kto napisał \"\"Pana Tadeusza\"\"?\";Mickiewicz;Słowacki;Prus;Sienkiewicz;1\r\n"
         "Krótki wiersz;a;b\r\n"},
        {QStringLiteral("sprawdzanie-dlugie"), QStringLiteral("Lektury klasy ósmej.tst"), ZestawZDlugimiTekstami()},
    };
    // Each window is destroyed at the end of its pass, before the next scene opens.
    for (const Stan& s : stany) {
        const QString sciezka = katalog.filePath(s.plik);
        Zapisz(sciezka, s.dane);
        OknoSprawdzania okno;
        okno.resize(900, 720);
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        okno.show();
        okno.sprawdz(sciezka);
        // A scene whose check never showed is recorded and skipped without a picture.
        if (!pokazano.wait(10000) && pokazano.isEmpty()) {
            zrzuty.blad(s.nazwa + QStringLiteral(": nie sprawdzono"));
            continue;
        }
        // A warning chosen: its question brought into view.
        auto* ostrzezenia = okno.findChild<QTreeWidget*>(QStringLiteral("ostrzezenia"));
        // Picks the third warning only when there are at least three; scenes with fewer are
        // pictured as they came.
        if (ostrzezenia && ostrzezenia->topLevelItemCount() > 2)
            ostrzezenia->setCurrentItem(ostrzezenia->topLevelItem(2));
        QTest::qWait(50);
        zrzuty.zapisz(okno, s.nazwa);
    }
    // Runs after the loop and uses the same folder.
    ZrzutyZapisuArkusza(zrzuty, katalog);
}
