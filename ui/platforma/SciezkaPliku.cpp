#include "SciezkaPliku.h"

#include <QDir>

#include <filesystem>
#include <system_error>

#include "NazwySystemu.h"

namespace kwizor {

QString SciezkaBezwzgledna(const QString& sciezka) {
    // Qt's form: on Windows "/" for "\\" (elsewhere a backslash is part of a name).
    const QString s = QDir::fromNativeSeparators(sciezka);
    if (s.isEmpty()) return s;
    std::error_code kod;
#ifdef Q_OS_WIN
    // The system's own answer (GetFullPathNameW): "\\x" and "/x" lie on the
    // current drive, "C:x" in that drive's current folder, ".." is text.
    const std::filesystem::path pelna = std::filesystem::absolute(SciezkaSystemu(s), kod);
    return kod ? s : QDir::fromNativeSeparators(NazwaZSystemu(pelna));
#else
    if (QDir::isAbsolutePath(s)) return s;
    const std::filesystem::path biezacy = std::filesystem::current_path(kod);
    if (kod) return s;
    QString folder = QDir::fromNativeSeparators(NazwaZSystemu(biezacy));
    if (!folder.endsWith('/')) folder += '/';
    return folder + s;
#endif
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
