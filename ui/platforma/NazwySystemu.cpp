#include "NazwySystemu.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <string_view>
#include <system_error>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Utf8.h"
#endif

#ifdef Q_OS_WIN
extern Q_CORE_EXPORT int qt_ntfs_permission_lookup;
#endif

namespace kwizor {

#ifdef Q_OS_WIN

std::filesystem::path SciezkaSystemu(const QString& nazwa) { return std::filesystem::path(nazwa.toStdWString()); }

QString NazwaZSystemu(const std::filesystem::path& sciezka) { return QString::fromStdWString(sciezka.native()); }

DostepDoFolderu SprawdzFolder(const QString& folder) {
    if (folder.isEmpty()) return DostepDoFolderu::BrakFolderu;
    const QFileInfo f(folder);
    if (!f.isDir()) return DostepDoFolderu::BrakFolderu;
    // Unless asked to read a folder's access list, Qt calls every NTFS folder
    // readable, and a folder the user may not list would open empty.
    ++qt_ntfs_permission_lookup;
    const bool daSie = f.isReadable();
    --qt_ntfs_permission_lookup;
    return daSie ? DostepDoFolderu::Jest : DostepDoFolderu::BrakUprawnien;
}

QString FolderUruchomionegoProgramu() { return {}; }

std::vector<WpisFolderu> WpisyFolderu(const QString& folder, bool tylkoFoldery) {
    std::vector<WpisFolderu> wpisy;
    const QFileInfoList lista = QDir(folder).entryInfoList(
        tylkoFoldery ? QDir::Dirs | QDir::NoDotAndDotDot : QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
    wpisy.reserve(static_cast<std::size_t>(lista.size()));
    for (const QFileInfo& f : lista) wpisy.push_back({f.fileName(), f.isDir()});
    return wpisy;
}

#else

namespace {

constexpr char16_t PierwszyBajt = 0xDC80;  // holds byte 0x80; 0xFF goes to 0xDCFF

DostepDoFolderu ZErrno(int e) {
    switch (e) {
    case EACCES:
    case EPERM: return DostepDoFolderu::BrakUprawnien;
    case ENAMETOOLONG: return DostepDoFolderu::ZaDlugaSciezka;
    case ELOOP: return DostepDoFolderu::PetlaDowiazan;
    case ENOENT:
    case ENOTDIR: return DostepDoFolderu::BrakFolderu;
    default: return DostepDoFolderu::Inny;
    }
}

// The name in that form for the bytes of a name, written straight into the
// text's own storage: a folder lists thousands of them.
QString NazwaZBajtow(std::string_view bajty) {
    // A byte gives at most one UTF-16 unit, four bytes at most two.
    QString nazwa(static_cast<qsizetype>(bajty.size()), Qt::Uninitialized);
    char16_t* const poczatek = reinterpret_cast<char16_t*>(nazwa.data());
    char16_t* w = poczatek;
    const auto* p = reinterpret_cast<const unsigned char*>(bajty.data());
    for (std::size_t i = 0; i < bajty.size();) {
        if (p[i] < 0x80) {
            *w++ = p[i++];
            continue;
        }
        const auto [znak, n] = CzytajZnakUtf8(p + i, p + bajty.size());
        if (n == 0) {
            *w++ = static_cast<char16_t>(PierwszyBajt + (p[i] - 0x80));
            ++i;
            continue;
        }
        if (znak < 0x10000) {
            *w++ = static_cast<char16_t>(znak);
        } else {
            *w++ = QChar::highSurrogate(znak);
            *w++ = QChar::lowSurrogate(znak);
        }
        i += n;
    }
    nazwa.truncate(w - poczatek);
    return nazwa;
}

}  // namespace

std::filesystem::path SciezkaSystemu(const QString& nazwa) {
    std::string bajty;
    bajty.reserve(static_cast<std::size_t>(nazwa.size()) * 2);
    const char16_t* p = reinterpret_cast<const char16_t*>(nazwa.utf16());
    const qsizetype n = nazwa.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t z = p[i];
        if (z >= 0xD800 && z <= 0xDBFF && i + 1 < n && p[i + 1] >= 0xDC00 && p[i + 1] <= 0xDFFF) {
            z = 0x10000 + ((z - 0xD800) << 10) + (p[i + 1] - 0xDC00);
            ++i;
        } else if (z >= PierwszyBajt && z <= 0xDCFF) {
            bajty += static_cast<char>(z - PierwszyBajt + 0x80);
            continue;
        } else if (z >= 0xD800 && z <= 0xDFFF) {
            z = 0xFFFD;
        }
        char znak[4];
        bajty.append(znak, ZapiszZnakUtf8(z, znak));
    }
    return std::filesystem::path(std::move(bajty));
}

QString NazwaZSystemu(const std::filesystem::path& sciezka) { return NazwaZBajtow(sciezka.native()); }

QString FolderUruchomionegoProgramu() {
#ifdef Q_OS_LINUX
    std::error_code kod;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", kod);
    if (!kod && program.is_absolute()) return NazwaZSystemu(program.parent_path());
#endif
    return {};
}

DostepDoFolderu SprawdzFolder(const QString& folder) {
    if (folder.isEmpty()) return DostepDoFolderu::BrakFolderu;
    const std::filesystem::path sciezka = SciezkaSystemu(folder);
    struct stat stan {};
    if (::stat(sciezka.c_str(), &stan) != 0) return ZErrno(errno);
    if (!S_ISDIR(stan.st_mode)) return DostepDoFolderu::BrakFolderu;
    if (::access(sciezka.c_str(), R_OK | X_OK) != 0) return ZErrno(errno);
    return DostepDoFolderu::Jest;
}

std::vector<WpisFolderu> WpisyFolderu(const QString& folder, bool tylkoFoldery) {
    std::vector<WpisFolderu> wpisy;
    DIR* katalog = ::opendir(SciezkaSystemu(folder).c_str());
    if (!katalog) return wpisy;
    const int fd = ::dirfd(katalog);
    while (const dirent* wpis = ::readdir(katalog)) {
        const char* nazwa = wpis->d_name;
        if (nazwa[0] == '.') continue;  // hidden, as the system's own lists leave them
        // The type comes with the entry; only a link or an unknown one is
        // asked about, relative to the folder, so that an entry whose whole
        // path is too long for the system is still listed as what it is,
        // and opening it can say why it fails.
        unsigned char typ = wpis->d_type;
        if (typ == DT_LNK || typ == DT_UNKNOWN) {
            struct stat stan {};
            if (::fstatat(fd, nazwa, &stan, 0) != 0) continue;
            typ = S_ISDIR(stan.st_mode) ? DT_DIR : S_ISREG(stan.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (typ == DT_DIR || (typ == DT_REG && !tylkoFoldery)) wpisy.push_back({NazwaZBajtow(nazwa), typ == DT_DIR});
    }
    ::closedir(katalog);
    return wpisy;
}

#endif

QString NazwaDoPokazania(const QString& nazwa) {
    QString widoczna = nazwa;
    for (qsizetype i = 0; i < widoczna.size(); ++i) {
        const char16_t z = widoczna.at(i).unicode();
        if (z >= 0xDC80 && z <= 0xDCFF && (i == 0 || !widoczna.at(i - 1).isHighSurrogate()))
            widoczna[i] = QChar(QChar::ReplacementCharacter);
        else if (z == '\n' || z == '\r')
            widoczna[i] = QChar(static_cast<char16_t>(0x21B5));  // ↵, which every desktop font has
        else if (z < 0x20 || z == 0x7F)
            widoczna[i] = QChar(QChar::ReplacementCharacter);
    }
    return widoczna;
}

}  // namespace kwizor
