#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

namespace kwizor {

// How a caption is set inside a small box: the font it is drawn in, its lines
// as they stand, and whether it had to be cut short.
struct UkladNapisu {
    QFont czcionka;
    QStringList wiersze;
    bool skrocony = false;
};

// Sets `tekst` inside `miejsce`: on one line in `bazowa` if it fits there,
// otherwise wrapped at word boundaries in the largest font, down to
// `najmniejszyPunkt` points, whose lines all fit. When not even that is
// enough, the smallest font is used and the last line that fits ends in "…".
UkladNapisu RozlozNapis(const QString& tekst, const QFont& bazowa, QSize miejsce, qreal najmniejszyPunkt);

}  // namespace kwizor
