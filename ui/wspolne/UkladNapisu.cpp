#include "UkladNapisu.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace kwizor {
namespace {

struct Zawiniecie {
    QStringList wiersze;
    QList<int> poczatki;     // where each line starts in the text
    bool zaSzeroki = false;  // some word is wider than the box
};

Zawiniecie Zawin(const QString& tekst, const QFont& czcionka, int szerokosc, QTextOption::WrapMode tryb) {
    Zawiniecie wynik;
    QTextLayout uklad(tekst, czcionka);
    QTextOption opcje;
    opcje.setWrapMode(tryb);
    uklad.setTextOption(opcje);
    uklad.beginLayout();
    for (QTextLine wiersz = uklad.createLine(); wiersz.isValid(); wiersz = uklad.createLine()) {
        wiersz.setLineWidth(szerokosc);
        if (wiersz.naturalTextWidth() > szerokosc) wynik.zaSzeroki = true;
        wynik.poczatki.append(wiersz.textStart());
        wynik.wiersze.append(tekst.mid(wiersz.textStart(), wiersz.textLength()).trimmed());
    }
    uklad.endLayout();
    return wynik;
}

int IleWierszy(const QFontMetrics& miary, int wysokosc) {
    // The last line needs only its own height, not the gap below it.
    if (wysokosc < miary.height()) return 1;
    return 1 + (wysokosc - miary.height()) / miary.lineSpacing();
}

QFont WRozmiarze(const QFont& bazowa, qreal punkty) {
    QFont czcionka = bazowa;
    czcionka.setPointSizeF(punkty);
    return czcionka;
}

}  // namespace

UkladNapisu RozlozNapis(const QString& surowy, const QFont& bazowa, QSize miejsce, qreal najmniejszyPunkt) {
    // Line breaks inside an answer would only waste the few lines there are.
    QString tekst = surowy;
    tekst.replace(QLatin1String("\r\n"), QLatin1String(" "));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (tekst.trimmed().isEmpty()) return {bazowa, {}, false};

    const int szerokosc = std::max(1, miejsce.width());
    if (QFontMetrics(bazowa).horizontalAdvance(tekst) <= szerokosc) return {bazowa, {tekst.trimmed()}, false};

    // Half a point at a time, always ending at the smallest size itself.
    const qreal punktyBazowe = bazowa.pointSizeF() > 0 ? bazowa.pointSizeF() : najmniejszyPunkt;
    const qreal najmniejszy = std::min(najmniejszyPunkt, punktyBazowe);
    QList<qreal> rozmiary;
    for (qreal punkty = punktyBazowe; punkty > najmniejszy + 0.01; punkty -= 0.5) rozmiary.append(punkty);
    rozmiary.append(najmniejszy);

    for (const qreal punkty : rozmiary) {
        const QFont czcionka = WRozmiarze(bazowa, punkty);
        const Zawiniecie z = Zawin(tekst, czcionka, szerokosc, QTextOption::WordWrap);
        if (!z.zaSzeroki && z.wiersze.size() <= IleWierszy(QFontMetrics(czcionka), miejsce.height()))
            return {czcionka, z.wiersze, false};
    }

    // It does not fit even in the smallest font: keep whole the lines there
    // is room for, and put the rest on the last one, ending in an ellipsis.
    const QFont czcionka = WRozmiarze(bazowa, najmniejszy);
    const QFontMetrics miary(czcionka);
    const Zawiniecie z = Zawin(tekst, czcionka, szerokosc, QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Lines kept whole: all but the last one that fits, never past the text.
    const int cale = static_cast<int>(std::min<qsizetype>(IleWierszy(miary, miejsce.height()), z.wiersze.size())) - 1;
    UkladNapisu wynik{czcionka, z.wiersze.mid(0, cale), true};
    const QString reszta = tekst.mid(z.poczatki.value(cale, 0)).trimmed();
    wynik.wiersze.append(miary.elidedText(reszta, Qt::ElideRight, szerokosc));
    return wynik;
}

}  // namespace kwizor
