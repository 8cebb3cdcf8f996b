#include "PolaczSciezke.h"

namespace kwizor {

QString PolaczSciezke(const QString& folder, const QString& plik) {
    if (folder.isEmpty()) return plik;
#ifdef Q_OS_WIN
    // A backslash is a separator only here; elsewhere it may be part of a name.
    if (folder.endsWith('/') || folder.endsWith('\\')) return folder + plik;
    const QChar ukosnik = folder.contains('/') ? QChar('/') : QChar('\\');
    return folder + ukosnik + plik;
#else
    if (folder.endsWith('/')) return folder + plik;
    return folder + '/' + plik;
#endif
}

}  // namespace kwizor
