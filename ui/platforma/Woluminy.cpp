/*
 * Builds the drive list's volumes and finds which of them holds a path. On Windows the list is
 * just the drives QDir reports. Elsewhere the mounted volumes are filtered: helper file systems
 * are dropped, only the home folder's volume and volumes under the usual media places are kept,
 * and these are sorted with the system root put first. WoluminZawierajacy matches a path against
 * any given list as text, while KorzenWoluminu asks the system and falls back to walking up the
 * path.
 */
#include "Woluminy.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <algorithm>

namespace kwizor {

namespace {

// Places where desktops mount removable and external media.
bool MiejsceNosnikow(const QString& sciezka) {
    // Each prefix ends in "/", so "/media/anna/PENDRIVE" matches but "/mediax" and "/mnt" itself
    // do not.
    static const QStringList miejsca = {"/media/", "/run/media/", "/mnt/", "/Volumes/"};
    return std::any_of(miejsca.begin(), miejsca.end(), [&](const QString& m) { return sciezka.startsWith(m); });
}

}  // namespace

bool SystemPlikowPomocniczy(const QString& typ) {
    // Compared without regard to case, so "TMPFS" counts as "tmpfs".
    static const QStringList pomocnicze = {
        "proc",       "sysfs",         "tmpfs",      "devtmpfs", "devpts",      "ramfs",           "cgroup",
        "cgroup2",    "securityfs",    "pstore",     "debugfs",  "tracefs",     "configfs",        "fusectl",
        "mqueue",     "hugetlbfs",     "bpf",        "autofs",   "binfmt_misc", "efivarfs",        "squashfs",
        "nsfs",       "overlay",       "rpc_pipefs", "nfsd",     "selinuxfs",   "fuse.gvfsd-fuse", "fuse.portal",
        "fuse.lxcfs", "fuse.snapfuse", "devfs",      "nullfs",   "none",
    };
    return pomocnicze.contains(typ, Qt::CaseInsensitive);
}

QStringList WoluminySystemu() {
#ifdef Q_OS_WIN
    QStringList dyski;
    for (const QFileInfo& d : QDir::drives()) dyski << d.absolutePath();
    return dyski;
#else
    const QString korzen = QDir::rootPath();
    const QString domowy = QStorageInfo(QDir::homePath()).rootPath();
    QStringList inne;
    for (const QStorageInfo& w : QStorageInfo::mountedVolumes()) {
        const QString sciezka = w.rootPath();
        // The root is skipped here because it is put first after sorting; the contains check drops
        // a volume mounted twice at one path.
        if (!w.isValid() || sciezka == korzen || inne.contains(sciezka)) continue;
        if (SystemPlikowPomocniczy(QString::fromLatin1(w.fileSystemType()))) continue;
        // A volume is kept only if it holds the home folder or lies under a media place; any other
        // mount is left out.
        if (sciezka == domowy || MiejsceNosnikow(sciezka)) inne << sciezka;
    }
    QCollator porzadek{QLocale(QLocale::Polish, QLocale::Poland)};
    // Numeric mode sorts "USB2" before "USB10".
    porzadek.setNumericMode(true);
    std::sort(inne.begin(), inne.end(), porzadek);
    inne.prepend(korzen);
    return inne;
#endif
}

QString WoluminZawierajacy(const QStringList& woluminy, const QString& sciezka) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity wielkosc = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity wielkosc = Qt::CaseSensitive;
#endif
    const QString s = QDir::cleanPath(QDir::fromNativeSeparators(sciezka));
    QString najlepszy;
    for (const QString& w : woluminy) {
        const QString korzen = QDir::cleanPath(w);
        const QString zUkosnikiem = korzen.endsWith('/') ? korzen : korzen + '/';
        // The root itself or a path under its root plus "/" counts, so "/media/ab" is not inside
        // "/media/a". For "/" and "/media/anna/P" with the path "/media/anna/P/x", both match and
        // the longer one wins.
        const bool zawiera = s.compare(korzen, wielkosc) == 0 || s.startsWith(zUkosnikiem, wielkosc);
        if (zawiera && korzen.size() > najlepszy.size()) najlepszy = w;
    }
    return najlepszy;
}

QString KorzenWoluminu(const QString& sciezka) {
    const QStorageInfo wolumin(sciezka);
    if (wolumin.isValid() && !wolumin.rootPath().isEmpty()) return wolumin.rootPath();
    // Fallback when the system gives no root: cut the last name off until QDir calls it a root.
    QString s = QDir::cleanPath(QDir::fromNativeSeparators(sciezka));
    while (!QDir(s).isRoot()) {
        const int ukosnik = s.lastIndexOf('/');
        // A relative path with no "/" left gives the file system's root.
        if (ukosnik < 0) return QDir::rootPath();
        s = ukosnik == 0 ? QStringLiteral("/") : s.left(ukosnik);
        // "C:/x" is cut to "C:", which gets its "/" back as "C:/".
        if (s.endsWith(':')) s += '/';
    }
    return s;
}

}  // namespace kwizor
