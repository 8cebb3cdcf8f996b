#include "TekstyAutora.h"

#include "NazwySystemu.h"
#include "TekstDoPokazania.h"
#include "TekstyPytan.h"
#include "Widoczne.h"

namespace kwizor {

QString NazwaWOknie(const QString& nazwa) {
#ifdef _WIN32
    // UTF-16 as Windows holds it, as kwizor-check gets its arguments.
    const QByteArray utf8 = nazwa.toUtf8();
    return ZUtf8(Widoczny(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))));
#else
    // The very bytes, so that those that are not UTF-8 show as "\xff".
    return ZUtf8(Widoczny(SciezkaSystemu(nazwa).native()));
#endif
}

QString ZWielkiej(QString zdanie) {
    if (!zdanie.isEmpty()) zdanie[0] = zdanie[0].toUpper();
    return zdanie;
}

QString TekstDoListy(std::string_view utf8) {
    if (utf8.empty()) return ZUtf8(PustyTekst);
    QString s = DoPokazania(utf8);
    for (QChar& c : s) {
        // One question stays one block of lines: a control character
        // shows as a sign, never as a break or an invisible gap.
        if (c == '\t')
            c = ' ';
        else if (c.category() == QChar::Other_Control)
            c = QChar(0xFFFD);
    }
    return s;
}

}  // namespace kwizor
