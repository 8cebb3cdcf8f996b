#include <QDir>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include "OknoModalne.h"
#include "PrzyciskZawijany.h"
#include "Sceny.h"
#include "Test.h"
#include "Zrzuty.h"
#include "fOpen.h"
#include "frmAbout.h"

using namespace kwizor;

namespace {

QString Dane(const QString& nazwa) { return QDir(QStringLiteral(KWIZOR_DANE_OKNA)).filePath(nazwa); }

// The box refusing `plik`, shown by the quiz window as a user would see it.
void ZrzutOdmowy(Zrzuty& zrzuty, Test& okno, const QString& plik, const QString& nazwa) {
    const OknoModalne<QMessageBox> komunikat(
        [&](QMessageBox* m) {
            zrzuty.zapisz(*m, nazwa);
            m->accept();
        },
        QStringLiteral("bladWczytania"));
    if (okno.wczytajIRozpocznij(plik)) zrzuty.blad(plik + QStringLiteral(": wczytany"));
    if (!komunikat.wykonane()) zrzuty.blad(nazwa + QStringLiteral(": brak komunikatu"));
}

}  // namespace

void ZrzutyOknaTestu(Zrzuty& zrzuty) {
    Test glowne;
    glowne.show();
    if (!QTest::qWaitForWindowExposed(&glowne)) return zrzuty.blad(QStringLiteral("okno testu niewidoczne"));
    zrzuty.zapisz(glowne, QStringLiteral("test-poczatek"));
    if (!glowne.wczytajIRozpocznij(Dane(QStringLiteral("dlugie.tst"))))
        return zrzuty.blad(QStringLiteral("dlugie.tst niewczytany"));
    zrzuty.zapisz(glowne, QStringLiteral("test-dlugie"));
    // Scrolled as a keyboard user does, the focus on an answer.
    auto* odpowiedz = glowne.findChild<PrzyciskZawijany*>(QStringLiteral("Odp1"));
    odpowiedz->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(odpowiedz, Qt::Key_PageDown);
    zrzuty.zapisz(glowne, QStringLiteral("test-dlugie-przewiniete"));
    // A long answer reached by Shift+Tab, its whole text shown below it.
    QTest::keyPress(odpowiedz, Qt::Key_Backtab);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Backtab);
    if (QTest::qWaitFor([] { return QToolTip::isVisible(); }))
        zrzuty.zapiszZPodpowiedzia(glowne, QStringLiteral("test-dluga-odpowiedz"));
    else
        zrzuty.blad(QStringLiteral("test-dluga-odpowiedz: brak podpowiedzi"));
    QToolTip::hideText();
    glowne.Odp_Click(0);
    zrzuty.zapisz(glowne, QStringLiteral("test-pytanie2"));
    glowne.Odp_Click(0);
    zrzuty.zapisz(glowne, QStringLiteral("test-koniec"));

    frmAbout oProgramie;
    oProgramie.show();
    if (QTest::qWaitForWindowExposed(&oProgramie)) zrzuty.zapisz(oProgramie, QStringLiteral("frmAbout"));
    oProgramie.close();
    fOpen wybor;
    wybor.show();
    if (QTest::qWaitForWindowExposed(&wybor)) zrzuty.zapisz(wybor, QStringLiteral("fOpen"));
    wybor.close();

    // A refused set whose name is longer than the message's line, and the
    // longest message: a right-answer number out of range.
    glowne.activateWindow();
    ZrzutOdmowy(zrzuty, glowne,
                QDir::tempPath() + QStringLiteral("/Zestawy z fizyki dla klasy ósmej/") +
                    QStringLiteral("Sprawdzian_z_ruchu_jednostajnie_przyspieszonego_i_swobodnego_spadku_ciał_"
                                   "w_polu_grawitacyjnym_Ziemi_wersja_poprawiona_po_konsultacjach.tst"),
                QStringLiteral("bladWczytania-dluga-nazwa"));
    ZrzutOdmowy(zrzuty, glowne, Dane(QStringLiteral("poprawna300.tst")),
                QStringLiteral("bladWczytania-numer-poza-zakresem"));
}
