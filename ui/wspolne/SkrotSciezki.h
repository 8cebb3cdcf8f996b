#pragma once

#include <QFontMetrics>
#include <QString>

namespace kwizor {

// `sciezka` (native separators) fitted into `szerokosc` pixels: the folder
// part loses its middle ("…"), the last name stays whole, for that is what
// the user looks for in a message. Nothing is added to the text: where a
// long name wraps is the box's business (UstawTekstKomunikatu).
QString SkroconaSciezka(const QString& sciezka, const QFontMetrics& miara, int szerokosc);

}  // namespace kwizor
