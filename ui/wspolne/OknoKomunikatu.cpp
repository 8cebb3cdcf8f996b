/*
 * Wraps QMessageBox so each message gets an object name, plain text, shortened paths and a modal
 * showing that hands the keyboard back.
 */
#include "OknoKomunikatu.h"

#include <QDir>

#include "Okno.h"
#include "SkrotSciezki.h"
#include "TekstKomunikatu.h"

namespace kwizor {

OknoKomunikatu::OknoKomunikatu(QWidget* rodzic, const char* nazwa, const QString& tytul, Icon ikona)
    : QMessageBox(ikona, tytul, {}, ikona == Question ? NoButton : Ok, rodzic) {
    setObjectName(QString::fromLatin1(nazwa));
}

void OknoKomunikatu::ustawTekst(const QString& tekst) { UstawTekstKomunikatu(*this, tekst); }

QString OknoKomunikatu::sciezka(const QString& sciezka) const {
    // The width limit is 200 average characters of this box's font.
    return SkroconaSciezka(QDir::toNativeSeparators(sciezka), fontMetrics(), 200 * fontMetrics().averageCharWidth());
}

int OknoKomunikatu::pokaz() { return PokazModalnie(*this); }

void PokazOstrzezenie(QWidget* rodzic, const char* nazwa, const QString& tytul, const QString& tekst) {
    OknoKomunikatu okno(rodzic, nazwa, tytul);
    okno.ustawTekst(tekst);
    okno.pokaz();
}

}  // namespace kwizor
