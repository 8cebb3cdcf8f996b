#include "RysowaniePytania.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "ModelPytan.h"
#include "TekstyPytan.h"
#include "UkladPytania.h"

namespace kwizor {

namespace {

constexpr int Margines = 6;

// A soft yellow on a light ground, a dark amber on a dark one.
QColor TloBezPunktu(const QPalette& paleta) {
    const QColor baza = paleta.color(QPalette::Base);
    return baza.lightness() > 128 ? QColor(255, 240, 190) : QColor(90, 70, 20);
}

// What the tooltip of a row whose texts do not fit says.
QString PodpowiedzPrzycietego() {
    return QStringLiteral(
        "To pytanie jest za długie, by pokazać je tu całe. Całe pokazuje Enter, dwukrotne "
        "kliknięcie albo „Pokaż całe pytanie” w menu pod prawym przyciskiem myszy.");
}

}  // namespace

int RysowaniePytania::szerokoscTekstu(const QStyleOptionViewItem& opcje) const {
    // The list's width, not the hint's: a row is as wide as the list.
    int szerokosc = opcje.rect.width();
    if (const auto* widok = qobject_cast<const QAbstractItemView*>(opcje.widget))
        szerokosc = widok->viewport()->width();
    return std::max(50, szerokosc - 2 * Margines);
}

std::unique_ptr<UkladPytania> RysowaniePytania::uloz(const QStyleOptionViewItem& opcje,
                                                     const QModelIndex& indeks) const {
    const auto* model = qobject_cast<const ModelPytan*>(indeks.model());
    if (!model) return nullptr;
    return std::make_unique<UkladPytania>(indeks.row() + 1, model->pytanie(indeks.row()), opcje.font,
                                          szerokoscTekstu(opcje));
}

QSize RysowaniePytania::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const {
    QStyleOptionViewItem o = opcje;
    initStyleOption(&o, indeks);
    const auto uklad = uloz(o, indeks);
    const int wysokosc = uklad ? static_cast<int>(std::ceil(uklad->wysokosc())) : 0;
    return {szerokoscTekstu(o) + 2 * Margines, wysokosc + 2 * Margines};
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

    if (const auto uklad = uloz(o, indeks)) {
        malarz->setPen(o.palette.color(zaznaczony ? QPalette::HighlightedText : QPalette::Text));
        malarz->setClipRect(o.rect.adjusted(0, 0, 0, -1));
        uklad->rysuj(*malarz, o.rect.topLeft() + QPoint(Margines, Margines));
    }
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

bool RysowaniePytania::helpEvent(QHelpEvent* zdarzenie, QAbstractItemView* widok, const QStyleOptionViewItem& opcje,
                                 const QModelIndex& indeks) {
    // A tooltip of the whole text would cover the screen for a long one.
    if (zdarzenie && zdarzenie->type() == QEvent::ToolTip && indeks.isValid()) {
        QStyleOptionViewItem o = opcje;
        initStyleOption(&o, indeks);
        if (const auto uklad = uloz(o, indeks); uklad && uklad->przyciety()) {
            QToolTip::showText(zdarzenie->globalPos(), PodpowiedzPrzycietego(), widok);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(zdarzenie, widok, opcje, indeks);
}

}  // namespace kwizor
