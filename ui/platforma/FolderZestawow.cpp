#include "FolderZestawow.h"

#include <QCoreApplication>
#include <QDir>

#include "NazwySystemu.h"

namespace kwizor {

QString FolderZestawow() {
    const QString folder = FolderUruchomionegoProgramu();
    return FolderZestawow(folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder);
}

QString FolderZestawow(const QString& folderProgramu) {
#ifdef KWIZOR_ZESTAWY_OD_PROGRAMU
    // Relative to the program, so that an installed tree may move (another
    // prefix, a DESTDIR): share/kwizor is found from bin/ wherever both lie.
    const QString zainstalowane =
        QDir::cleanPath(folderProgramu + QStringLiteral("/") + QStringLiteral(KWIZOR_ZESTAWY_OD_PROGRAMU));
    if (SprawdzFolder(zainstalowane) != DostepDoFolderu::BrakFolderu) return zainstalowane;
#endif
    return QDir::cleanPath(folderProgramu);
}

}  // namespace kwizor
