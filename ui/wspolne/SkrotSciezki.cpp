#include "SkrotSciezki.h"

#include <algorithm>

namespace kwizor {
namespace {

// A box wraps a path at its separators; a single name longer than a line
// would run past its edge and take the rest of the message with it, so such
// a name gets places where it may wrap (an invisible space every 40
// characters).
QString ZawijanaNazwa(const QString& sciezka) {
    constexpr int Najwyzej = 40;
    QString wynik;
    wynik.reserve(sciezka.size() + sciezka.size() / Najwyzej);
    int bezPrzerwy = 0;
    for (const QChar z : sciezka) {
        if (bezPrzerwy >= Najwyzej && !z.isLowSurrogate()) {
            wynik += QChar(0x200B);
            bezPrzerwy = 0;
        }
        wynik += z;
        bezPrzerwy = (z == '/' || z == '\\' || z.isSpace()) ? 0 : bezPrzerwy + 1;
    }
    return wynik;
}

}  // namespace

QString SkroconaSciezka(const QString& sciezka, const QFontMetrics& miara, int szerokosc) {
    if (miara.horizontalAdvance(sciezka) <= szerokosc) return ZawijanaNazwa(sciezka);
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
    return ZawijanaNazwa(miara.elidedText(folder, Qt::ElideMiddle, naFolder) + nazwa);
}

}  // namespace kwizor
