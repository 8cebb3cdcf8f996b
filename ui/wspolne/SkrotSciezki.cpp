#include "SkrotSciezki.h"

#include <algorithm>

namespace kwizor {

QString SkroconaSciezka(const QString& sciezka, const QFontMetrics& miara, int szerokosc) {
    if (miara.horizontalAdvance(sciezka) <= szerokosc) return sciezka;
    qsizetype ukosnik = sciezka.lastIndexOf('/');
#ifdef Q_OS_WIN
    ukosnik = std::max(ukosnik, sciezka.lastIndexOf('\\'));
#endif
    if (ukosnik <= 0) return sciezka;
    const QString folder = sciezka.left(ukosnik + 1);
    const QString nazwa = sciezka.mid(ukosnik + 1);
    // The folder keeps at least a few characters of each end, so that where
    // the file lies stays recognisable even beside a very long name.
    const int naFolder = std::max(szerokosc - miara.horizontalAdvance(nazwa), 12 * miara.averageCharWidth());
    return miara.elidedText(folder, Qt::ElideMiddle, naFolder) + nazwa;
}

}  // namespace kwizor
