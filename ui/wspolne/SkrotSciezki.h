#pragma once

#include <QFontMetrics>
#include <QString>

namespace kwizor {

// `sciezka` (native separators) fitted into `szerokosc` pixels: the folder
// part loses its middle ("…"), the last name stays whole, for that is what
// the user looks for in a message. A name longer than a line gets invisible
// places where it may wrap.
QString SkroconaSciezka(const QString& sciezka, const QFontMetrics& miara, int szerokosc);

}  // namespace kwizor
