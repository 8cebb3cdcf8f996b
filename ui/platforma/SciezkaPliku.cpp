#include "SciezkaPliku.h"

#include <QDir>

#include <filesystem>
#include <system_error>

#include "NazwySystemu.h"

namespace kwizor {

QString SciezkaBezwzgledna(const QString& sciezka) {
    // Qt's form: on Windows "/" for "\\" (elsewhere a backslash is part of a name).
    const QString s = QDir::fromNativeSeparators(sciezka);
    if (s.isEmpty() || QDir::isAbsolutePath(s)) return s;
    std::error_code kod;
    const std::filesystem::path biezacy = std::filesystem::current_path(kod);
    if (kod) return s;
    QString folder = QDir::fromNativeSeparators(NazwaZSystemu(biezacy));
    if (!folder.endsWith('/')) folder += '/';
    return folder + s;
}

QString RozwiazanyFolder(const QString& sciezka) {
    const QString pelna = SciezkaBezwzgledna(sciezka);
#ifndef Q_OS_WIN
    const QStringList czlony = pelna.split('/');
    if (czlony.contains(QStringLiteral(".")) || czlony.contains(QStringLiteral(".."))) {
        std::error_code kod;
        const std::filesystem::path prawdziwa = std::filesystem::canonical(SciezkaSystemu(pelna), kod);
        return kod ? QString() : NazwaZSystemu(prawdziwa);
    }
#endif
    return QDir::cleanPath(pelna);
}

}  // namespace kwizor
