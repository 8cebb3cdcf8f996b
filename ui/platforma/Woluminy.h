#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kwizor {

// The volumes the drive list offers, each by its root path in Qt's form
// ("C:/", "/", "/media/anna/PENDRIVE"). On Windows these are the drives; on
// systems without drive letters they are the mounted volumes a person would
// recognise. The list is read anew each time, so a test can hand the chooser
// its own list, including volumes that do not exist.
using ZrodloWoluminow = std::function<QStringList()>;

// The volumes of this machine: the system's root first, then the others in
// the order a person expects.
QStringList WoluminySystemu();

// Whether a file system type is one a person never thinks of as a disk
// (proc, sysfs, tmpfs, snaps...).
bool SystemPlikowPomocniczy(const QString& typ);

// The root of the volume in `woluminy` that holds `sciezka` (the longest one
// that is a prefix of it, folder by folder), or an empty text when none does.
QString WoluminZawierajacy(const QStringList& woluminy, const QString& sciezka);

// The root of the mounted volume that holds `sciezka` as the system sees it,
// or the file system's root for a path that does not exist.
QString KorzenWoluminu(const QString& sciezka);

}  // namespace kwizor
