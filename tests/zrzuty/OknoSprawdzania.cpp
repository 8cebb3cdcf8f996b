#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

#include "OknoSprawdzania.h"
#include "Sceny.h"
#include "Zrzuty.h"

using namespace kwizor;

namespace {

void Zapisz(const QString& sciezka, const QByteArray& dane) {
    std::ofstream(std::filesystem::path(sciezka.toStdU16String()), std::ios::binary) << dane.toStdString();
}

// Long Polish texts and many warnings of many kinds.
QByteArray ZestawZOstrzezeniami() {
    QByteArray dane;
    dane +=
        "\"Który z wymienionych królów Polski panował najdłużej, licząc od koronacji aż do śmierci lub abdykacji, "
        "i w którym wieku przypadło jego panowanie?\",\"Władysław II Jagiełło, przez czterdzieści osiem lat w "
        "XIV i XV wieku\",\"Zygmunt III Waza\",\"Kazimierz Wielki\",\"Stanisław August Poniatowski\",1\r\n";
    dane += "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n\r\n";
    dane += "\"Ile nóg ma pająk?\",\"6\",\"8\",\"8\",\"\",2\r\n";
    dane +=
        "\"Źdźbło, gżegżółka i chrząszcz: który wyraz ma najwięcej spółgłosek?\",\"źdźbło\",\"gżegżółka\","
        "\"chrząszcz\",\"wszystkie tyle samo\",0\r\n";
    dane += "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",x\r\n";
    dane += "\"Niezamknięty cudzysłów,\"a\",\"b\",\"c\",\"d\",1\r\n";
    return dane;
}

// Questions and answers too long for their lines, among short ones.
QByteArray ZestawZDlugimiTekstami() {
    QString dlugie;
    while (dlugie.size() < 3000)
        dlugie += QStringLiteral(
            "Przeczytaj uważnie fragment „Pana Tadeusza”, w którym Wojski gra na rogu, i zastanów "
            "się, jakie środki stylistyczne oddają brzmienie tej muzyki oraz echo w puszczy. ");
    QString odpowiedz;
    while (odpowiedz.size() < 1000)
        odpowiedz += QStringLiteral("Onomatopeje, wyliczenia i porównania, które naśladują dźwięk rogu i jego echo. ");
    QByteArray dane;
    dane += QStringLiteral("\"%1\",\"Epitety i metafory\",\"%2\",\"Apostrofy\",\"Pytania retoryczne\",2\r\n")
                .arg(dlugie, odpowiedz)
                .toUtf8();
    dane += "\"Stolica Polski to:\",\"Kraków\",\"Warszawa\",\"Gdańsk\",\"Poznań\",2\r\n";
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
    for (const Stan& s : stany) {
        const QString sciezka = katalog.filePath(s.plik);
        Zapisz(sciezka, s.dane);
        OknoSprawdzania okno;
        okno.resize(900, 720);
        QSignalSpy pokazano(&okno, &OknoSprawdzania::pokazano);
        okno.show();
        okno.sprawdz(sciezka);
        if (!pokazano.wait(10000) && pokazano.isEmpty()) {
            zrzuty.blad(s.nazwa + QStringLiteral(": nie sprawdzono"));
            continue;
        }
        // A warning chosen: its question brought into view.
        auto* ostrzezenia = okno.findChild<QTreeWidget*>(QStringLiteral("ostrzezenia"));
        if (ostrzezenia && ostrzezenia->topLevelItemCount() > 2)
            ostrzezenia->setCurrentItem(ostrzezenia->topLevelItem(2));
        QTest::qWait(50);
        zrzuty.zapisz(okno, s.nazwa);
    }
}
