#include "RysowaniePytania.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cmath>

#include "ModelPytan.h"
#include "TekstyAutora.h"
#include "TekstyPytan.h"

namespace kwizor {

namespace {

constexpr int Margines = 6;

QString Html(const QString& tekst) {
    return QStringLiteral("<span style=\"white-space:pre-wrap\">") + tekst.toHtmlEscaped() + QStringLiteral("</span>");
}

// A soft yellow on a light ground, a dark amber on a dark one.
QColor TloBezPunktu(const QPalette& paleta) {
    const QColor baza = paleta.color(QPalette::Base);
    return baza.lightness() > 128 ? QColor(255, 240, 190) : QColor(90, 70, 20);
}

}  // namespace

int RysowaniePytania::szerokoscTekstu(const QStyleOptionViewItem& opcje) const {
    // The list's width, not the hint's: a row is as wide as the list.
    int szerokosc = opcje.rect.width();
    if (const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget))
        szerokosc = widok->viewport()->width();
    return std::max(50, szerokosc - 2 * Margines);
}

void RysowaniePytania::ulozDokument(QTextDocument& dokument, const QStyleOptionViewItem& opcje,
                                    const QModelIndex& indeks, int szerokosc) const {
    const auto* model = qobject_cast<const ModelPytan*>(indeks.model());
    if (!model) return;
    const Pytanie p = model->pytanie(indeks.row());
    QString html = QStringLiteral("<p style=\"margin:0\"><b>") +
                   ZUtf8(NaglowekPytania(indeks.row() + 1)).toHtmlEscaped() + QStringLiteral(":</b> ") +
                   Html(TekstDoListy(p.Tresc)) + QStringLiteral("</p>");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-left:8px\">");
    const std::array<std::string_view, 4> odpowiedzi{p.Odp1, p.Odp2, p.Odp3, p.Odp4};
    for (int j = 1; j <= 4; ++j) {
        const QString tekst = Html(TekstDoListy(odpowiedzi[static_cast<std::size_t>(j - 1)]));
        if (j == p.Poprawna) {
            html += QStringLiteral("<tr><td>✔&nbsp;</td><td><b>%1.&nbsp;</b></td><td><b>%2</b> (%3)</td></tr>")
                        .arg(j)
                        .arg(tekst, ZUtf8(OznaczeniePoprawnej).toHtmlEscaped());
        } else {
            html += QStringLiteral("<tr><td></td><td>%1.&nbsp;</td><td>%2</td></tr>").arg(j).arg(tekst);
        }
    }
    html += QStringLiteral("</table>");
    if (!DajePunkt(p.Poprawna))
        html += QStringLiteral("<p style=\"margin:0\"><b>⚠ ") +
                ZWielkiej(ZUtf8(BezPoprawnejOdpowiedzi(p.Poprawna))).toHtmlEscaped() + QStringLiteral("</b></p>");
    dokument.setDefaultFont(opcje.font);
    dokument.setDocumentMargin(0);
    dokument.setHtml(html);
    dokument.setTextWidth(szerokosc);
}

QSize RysowaniePytania::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    QStyleOptionViewItem o = opcje;
    initStyleOption(&o, indeks);
    QTextDocument dokument;
    const int szerokosc = szerokoscTekstu(o);
    ulozDokument(dokument, o, indeks, szerokosc);
    return {szerokosc + 2 * Margines, static_cast<int>(std::ceil(dokument.size().height())) + 2 * Margines};
}

void RysowaniePytania::paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    QStyleOptionViewItem o = opcje;
    initStyleOption(&o, indeks);
    const auto* model = qobject_cast<const ModelPytan*>(indeks.model());
    const bool bezPunktu = model && !DajePunkt(model->pytanie(indeks.row()).Poprawna);
    const bool zaznaczony = o.state & QStyle::State_Selected;

    malarz->save();
    // The ground: the selection's, or the tint of a question with no point.
    o.text.clear();
    if (!zaznaczony && bezPunktu) malarz->fillRect(o.rect, TloBezPunktu(o.palette));
    QStyle* styl = o.widget ? o.widget->style() : QApplication::style();
    if (zaznaczony || !bezPunktu) styl->drawControl(QStyle::CE_ItemViewItem, &o, malarz, o.widget);

    QTextDocument dokument;
    ulozDokument(dokument, o, indeks, szerokoscTekstu(o));
    QAbstractTextDocumentLayout::PaintContext kontekst;
    kontekst.palette = o.palette;
    kontekst.palette.setColor(QPalette::Text, zaznaczony ? o.palette.color(QPalette::HighlightedText)
                                                         : o.palette.color(QPalette::Text));
    malarz->translate(o.rect.topLeft() + QPoint(Margines, Margines));
    malarz->setClipRect(QRect(0, 0, o.rect.width() - Margines, o.rect.height() - Margines));
    dokument.documentLayout()->draw(malarz, kontekst);
    malarz->restore();

    // A thin rule between questions.
    malarz->save();
    malarz->setPen(o.palette.color(QPalette::Mid));
    malarz->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
    malarz->restore();
    // The focus frame last, over everything.
    if (o.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect ramka;
        ramka.QStyleOption::operator=(o);
        ramka.rect = o.rect.adjusted(1, 1, -1, -1);
        styl->drawPrimitive(QStyle::PE_FrameFocusRect, &ramka, malarz, o.widget);
    }
}

}  // namespace kwizor
