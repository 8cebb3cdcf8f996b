#include "UkladPytania.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>

#include "TekstyAutora.h"
#include "TekstyPytan.h"

namespace kwizor {

namespace {

// The answers' columns stand in from the question, each cell with a pixel
// of room around it.
constexpr qreal WciecieOdpowiedzi = 8;
constexpr qreal Odstep = 1;
const QChar Wielokropek(0x2026);

QFont Pogrubiona(QFont f) {
    f.setBold(true);
    return f;
}

// Lays out the lines of `uklad` at `szerokosc`, at most `najwiecej` of them;
// gives how many.
int UlozWiersze(QTextLayout& uklad, qreal szerokosc, int najwiecej, qreal& wysokosc) {
    uklad.beginLayout();
    int ile = 0;
    wysokosc = 0;
    while (ile < najwiecej) {
        QTextLine wiersz = uklad.createLine();
        if (!wiersz.isValid()) break;
        wiersz.setLineWidth(szerokosc);
        wiersz.setPosition(QPointF(0, wysokosc));
        wysokosc += wiersz.height();
        ++ile;
    }
    uklad.endLayout();
    return ile;
}

// A paragraph: `glowa` in bold, then `tresc` (in bold when `pogrubiona`),
// then `ogon`; at most `najwiecej` lines, the last ending in "…" and `ogon`
// when the text goes on.
UkladPytania::Blok UlozBlok(const QString& glowa, QString tresc, bool pogrubiona, const QString& ogon,
                            const QFont& czcionka, qreal szerokosc, int najwiecej) {
    const QFont czcionkaTresci = pogrubiona ? Pogrubiona(czcionka) : czcionka;
    const QFontMetricsF miara(czcionkaTresci);
    // Only as much of a long text as can fill the lines is laid out: a
    // line seldom holds twice the average number of characters.
    const qreal naWiersz = szerokosc / std::max<qreal>(1, miara.averageCharWidth());
    const qsizetype limit = najwiecej == INT_MAX ? tresc.size()
                                                 : static_cast<qsizetype>(najwiecej) *
                                                       std::max<qsizetype>(100, static_cast<qsizetype>(2 * naWiersz));
    bool uciety = false;
    if (tresc.size() > limit) {
        qsizetype koniec = limit;
        if (tresc.at(koniec - 1).isHighSurrogate()) --koniec;
        tresc.truncate(koniec);
        uciety = true;
    }
    const auto zbuduj = [&](const QString& t, bool zOgonem) {
        auto uklad = std::make_unique<QTextLayout>(glowa + t + (zOgonem ? ogon : QString()), czcionka);
        QTextOption opcje;
        opcje.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        uklad->setTextOption(opcje);
        QTextCharFormat gruby;
        gruby.setFontWeight(QFont::Bold);
        QList<QTextLayout::FormatRange> formaty;
        if (!glowa.isEmpty()) formaty.append({0, static_cast<int>(glowa.size()), gruby});
        if (pogrubiona && !t.isEmpty())
            formaty.append({static_cast<int>(glowa.size()), static_cast<int>(t.size()), gruby});
        uklad->setFormats(formaty);
        return uklad;
    };

    // One line more than allowed tells that the text is too long; no limit
    // (INT_MAX) has no line more.
    const int zZapasem = najwiecej == INT_MAX ? INT_MAX : najwiecej + 1;
    UkladPytania::Blok blok;
    blok.uklad = zbuduj(tresc, true);
    if (UlozWiersze(*blok.uklad, szerokosc, zZapasem, blok.wysokosc) <= najwiecej && !uciety) return blok;

    // Where the last line allowed starts, in the text without its ending.
    auto bezOgona = zbuduj(tresc, false);
    qreal wysokosc = 0;
    const int wiersze = UlozWiersze(*bezOgona, szerokosc, najwiecej, wysokosc);
    const qsizetype poczatek =
        std::clamp<qsizetype>(bezOgona->lineAt(std::max(0, wiersze - 1)).textStart() - glowa.size(), 0, tresc.size());
    const qreal ogonSzerokosc = QFontMetricsF(czcionka).horizontalAdvance(ogon);
    qreal miejsce = szerokosc - ogonSzerokosc;
    for (int proba = 0; proba < 4; ++proba) {
        QString ostatni =
            miara.elidedText(tresc.mid(poczatek) + Wielokropek, Qt::ElideRight, std::max<qreal>(0, miejsce));
        if (!ostatni.endsWith(Wielokropek)) ostatni = Wielokropek;
        blok.uklad = zbuduj(tresc.left(poczatek) + ostatni, true);
        if (UlozWiersze(*blok.uklad, szerokosc, zZapasem, blok.wysokosc) <= najwiecej) break;
        // Shaping the line whole can take a little more than the pieces.
        miejsce -= miara.averageCharWidth();
    }
    blok.przyciety = true;
    return blok;
}

// One line that never wraps (the sign and the number of an answer).
UkladPytania::Blok UlozNapis(const QString& napis, const QFont& czcionka) {
    UkladPytania::Blok blok;
    blok.uklad = std::make_unique<QTextLayout>(napis, czcionka);
    UlozWiersze(*blok.uklad, 1e6, 1, blok.wysokosc);
    return blok;
}

}  // namespace

UkladPytania::UkladPytania(int numer, const Pytanie& p, const QFont& czcionka, qreal szerokosc) {
    const QFont gruba = Pogrubiona(czcionka);
    const qreal wiersz = QFontMetricsF(czcionka).height();
    qreal y = 0;

    bloki_.push_back(UlozBlok(ZUtf8(NaglowekPytania(numer)) + ':', QLatin1Char(' ') + TekstDoListy(p.Tresc), false,
                              QString(), czcionka, szerokosc, NajwiecejWierszyPytania));
    y += bloki_.back().wysokosc;

    // The answers in three columns: the sign, the number, the text.
    const std::array<std::string_view, 4> odpowiedzi{p.Odp1, p.Odp2, p.Odp3, p.Odp4};
    std::array<QString, 4> znaki, numery;
    qreal znakSzerokosc = 0, numerSzerokosc = 0;
    for (int j = 1; j <= 4; ++j) {
        const bool poprawna = j == p.Poprawna;
        znaki[j - 1] = poprawna ? QStringLiteral("✔\u00A0") : QString();
        numery[j - 1] = QStringLiteral("%1.\u00A0").arg(j);
        znakSzerokosc = std::max(znakSzerokosc, QFontMetricsF(czcionka).horizontalAdvance(znaki[j - 1]));
        numerSzerokosc =
            std::max(numerSzerokosc, QFontMetricsF(poprawna ? gruba : czcionka).horizontalAdvance(numery[j - 1]));
    }
    const qreal xZnaku = WciecieOdpowiedzi + Odstep;
    const qreal xNumeru = xZnaku + znakSzerokosc + 2 * Odstep;
    const qreal xTekstu = xNumeru + numerSzerokosc + 2 * Odstep;
    const qreal szerokoscTekstu = std::max<qreal>(20, szerokosc - xTekstu - Odstep);
    for (int j = 1; j <= 4; ++j) {
        const bool poprawna = j == p.Poprawna;
        const qreal gora = y + Odstep;
        if (!znaki[j - 1].isEmpty()) {
            bloki_.push_back(UlozNapis(znaki[j - 1], czcionka));
            bloki_.back().miejsce = QPointF(xZnaku, gora);
        }
        bloki_.push_back(UlozNapis(numery[j - 1], poprawna ? gruba : czcionka));
        bloki_.back().miejsce = QPointF(xNumeru, gora);
        odpowiedzi_[j - 1] = static_cast<int>(bloki_.size());
        bloki_.push_back(UlozBlok(QString(), TekstDoListy(odpowiedzi[static_cast<std::size_t>(j - 1)]), poprawna,
                                  poprawna ? QStringLiteral(" (") + ZUtf8(OznaczeniePoprawnej) + ')' : QString(),
                                  czcionka, szerokoscTekstu, NajwiecejWierszyOdpowiedzi));
        bloki_.back().miejsce = QPointF(xTekstu, gora);
        y = gora + std::max(bloki_.back().wysokosc, wiersz) + Odstep;
    }
    if (!DajePunkt(p.Poprawna)) {
        bloki_.push_back(UlozBlok(QStringLiteral("⚠ ") + ZWielkiej(ZUtf8(BezPoprawnejOdpowiedzi(p.Poprawna))),
                                  QString(), false, QString(), czcionka, szerokosc, INT_MAX));
        bloki_.back().miejsce = QPointF(0, y);
        y += bloki_.back().wysokosc;
    }
    wysokosc_ = y;
    for (const Blok& b : bloki_) przyciety_ = przyciety_ || b.przyciety;
}

UkladPytania::~UkladPytania() = default;

QString UkladPytania::tekstPytania() const { return bloki_[static_cast<std::size_t>(pytanie_)].uklad->text(); }

int UkladPytania::wierszePytania() const { return bloki_[static_cast<std::size_t>(pytanie_)].uklad->lineCount(); }

QString UkladPytania::tekstOdpowiedzi(int j) const {
    return bloki_[static_cast<std::size_t>(odpowiedzi_[j - 1])].uklad->text();
}

int UkladPytania::wierszeOdpowiedzi(int j) const {
    return bloki_[static_cast<std::size_t>(odpowiedzi_[j - 1])].uklad->lineCount();
}

void UkladPytania::rysuj(QPainter& malarz, QPointF poczatek) const {
    for (const Blok& b : bloki_) b.uklad->draw(&malarz, poczatek + b.miejsce);
}

}  // namespace kwizor
