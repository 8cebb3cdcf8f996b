/*
 * A modeless window that shows one question's full text in a read-only box that wraps at the
 * window's width, with a close button. pokaz fills it and brings it forward each time, so the same
 * window can serve question after question.
 */
#include "OknoCalegoPytania.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kwizor {

OknoCalegoPytania::OknoCalegoPytania(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName(QStringLiteral("calePytanie"));
    auto* uklad = new QVBoxLayout(this);
    tekst_ = new QPlainTextEdit(this);
    tekst_->setObjectName(QStringLiteral("calePytanieTekst"));
    tekst_->setReadOnly(true);
    // Set after setReadOnly, so the text can still be selected and copied, by mouse and by
    // keyboard.
    tekst_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    tekst_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    uklad->addWidget(tekst_);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Close, this);
    przyciski->button(QDialogButtonBox::Close)->setText(QStringLiteral("&Zamknij"));
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
    resize(640, 480);
}

void OknoCalegoPytania::pokaz(int numer, const QString& tekst) {
    setWindowTitle(QStringLiteral("Całe pytanie nr %1").arg(numer));
    // The box is named after the title, so a screen reader says which question it holds.
    tekst_->setAccessibleName(windowTitle());
    tekst_->setPlainText(tekst);
    show();
    raise();
    activateWindow();
    tekst_->setFocus();
}

}  // namespace kwizor
