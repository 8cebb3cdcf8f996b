#pragma once

#include <QMap>
#include <QString>

#include <filesystem>

#include "CzytajPlik.h"

// What the inspection plugin (Podglad.cpp) noted, key by key, the latest value
// of each; empty while the program has not started it yet. The plugin writes
// text, so its lines end in CR LF on Windows.
inline QMap<QString, QString> StanPodgladu(const QString& plik) {
    QMap<QString, QString> stan;
    const std::filesystem::path sciezka(plik.toStdU16String());
    if (!std::filesystem::exists(sciezka)) return stan;
    const QString tekst =
        QString::fromStdString(CzytajPlik(sciezka)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& linia : tekst.split('\n', Qt::SkipEmptyParts))
        stan.insert(linia.section('\t', 0, 0), linia.section('\t', 1));
    return stan;
}
