#include "ZapisArkuszaWOknie.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include "NazwySystemu.h"
#include "OknoKomunikatu.h"
#include "RaportArkusza.h"
#include "TekstyAutora.h"
#include "ZapisArkuszaSlowami.h"
#include "ZapiszArkuszJakoZestaw.h"

namespace kwizor {
namespace {

bool PominacZleWiersze(QWidget* okno, const WynikZamiany& zamiana) {
    OknoKomunikatu pytanie(okno, "zleWiersze", QStringLiteral("Wiersze bez sześciu komórek"), QMessageBox::Question);
    pytanie.ustawTekst(ZUtf8(PytanieOZleWiersze(zamiana)));
    QPushButton* pomin = pytanie.addButton(QStringLiteral("&Pomiń te wiersze"), QMessageBox::AcceptRole);
    pytanie.addButton(QStringLiteral("&Anuluj"), QMessageBox::RejectRole);
    pytanie.setDefaultButton(pomin);
    pytanie.pokaz();
    return pytanie.clickedButton() == pomin;
}

}  // namespace

std::optional<ZapisanyZestaw> ZapiszArkuszWOknie(QWidget* okno, const QString& arkusz, std::string_view bajty) {
    const auto blad = [okno](const QString& tytul, const QString& tekst) {
        PokazOstrzezenie(okno, "bladZamiany", tytul, tekst);
    };
    QString cel;
    const auto wybierzCel = [&]() -> std::optional<std::filesystem::path> {
        const QFileInfo plik(arkusz);
        cel = QFileDialog::getSaveFileName(
            okno, QStringLiteral("Zapisz jako zestaw"),
            QDir(plik.absolutePath()).filePath(plik.completeBaseName() + QStringLiteral(".tst")),
            QStringLiteral("Zestawy pytań (*.tst)"));
        if (cel.isEmpty()) return std::nullopt;
        return SciezkaSystemu(cel);
    };
    OpcjeZapisuArkusza opcje;
    opcje.nadpisz = true;  // the dialog has asked before replacing a file
    opcje.czyPominacZleWiersze = [okno](const WynikZamiany& z) { return PominacZleWiersze(okno, z); };

    const WynikZapisuArkusza w = ZapiszArkuszJakoZestaw(bajty, wybierzCel, opcje);
    switch (w.stan) {
    case StanZapisuArkusza::Zapisano: return ZapisanyZestaw{cel, WierszeZmian(w.zamiana, w.pominietoZleWiersze)};
    case StanZapisuArkusza::Porzucono: return std::nullopt;
    case StanZapisuArkusza::NieZamieniono:
        blad(QStringLiteral("Nie można zamienić arkusza"), ZUtf8(DlaczegoNieZapisano(w, {}, Odbiorca::Okno)));
        return std::nullopt;
    case StanZapisuArkusza::NieZapisano:
        blad(QStringLiteral("Nie można zapisać zestawu"),
             ZUtf8(DlaczegoNieZapisano(w, QDir::toNativeSeparators(NazwaDoPokazania(cel)).toStdString(),
                                       Odbiorca::Okno)));
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kwizor
