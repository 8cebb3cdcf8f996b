#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <filesystem>
#include <fstream>
#include <string>

// Fixture trees for the chooser's tests, made at test time in temporary
// folders so that nothing depends on the machine's own files.

// A good set of three questions whose right answers are 1, 2 and 3; `znak`
// tells the sets apart on screen.
inline QByteArray ZestawTrzechPytan(const QString& znak) {
    QByteArray s;
    for (int i = 1; i <= 3; ++i)
        s += QStringLiteral("\"%1: pytanie %2\",\"%1 a\",\"%1 b\",\"%1 c\",\"%1 d\",%2\r\n").arg(znak).arg(i).toUtf8();
    return s;
}

// Writes a file (and the folders above it); a path ending in '/' makes a
// folder. Returns false when that fails.
[[nodiscard]] inline bool Utworz(const QString& sciezka, const QByteArray& tresc = {}) {
    if (sciezka.endsWith('/')) return QDir().mkpath(sciezka);
    if (!QDir().mkpath(QFileInfo(sciezka).absolutePath())) return false;
    QFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly | QIODevice::Truncate) && plik.write(tresc) == tresc.size();
}

// Sets whose names are not UTF-8, as a classroom's ZIP from an old machine
// unpacks them: "zaj\xb1c.tst" (ISO 8859-2) and "dwa\nwiersze.tst" in
// `katalog`, and "w\xb6rodku.tst" in its folder "stare\xb3", which it returns.
// Only where names are bytes (not on Windows).
inline std::filesystem::path UtworzNazwyNieUtf8(const std::filesystem::path& katalog) {
    const std::string zestaw = ZestawTrzechPytan(QStringLiteral("Z")).toStdString();
    std::ofstream(katalog /
                      "zaj\xb1"
                      "c.tst",
                  std::ios::binary)
        << zestaw;
    std::ofstream(katalog / "dwa\nwiersze.tst", std::ios::binary) << zestaw;
    const std::filesystem::path stare = katalog / "stare\xb3";
    std::filesystem::create_directory(stare);
    std::ofstream(stare / "w\xb6rodku.tst", std::ios::binary) << zestaw;
    return stare;
}
