#include "TekstyAutora.h"

#include "TekstDoPokazania.h"
#include "TekstyPytan.h"

namespace kwizor {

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
