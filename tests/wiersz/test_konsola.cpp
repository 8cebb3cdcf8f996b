// The real kwizor.exe, a program with windows, started as cmd.exe and
// PowerShell start one: with their console to share, but no standard output
// or error of its own. Help, version and a wrong call must reach that
// console, with the exit codes they have on Linux; output sent to a file
// stays in the file. Windows only: elsewhere the terminal is always there.

#include <QTemporaryDir>
#include <QtTest>

#include <windows.h>

#include <filesystem>

#include "CzytajPlik.h"

namespace {

// The console's lines from row `od` to the cursor, without their trailing spaces.
QString CzytajKonsole(HANDLE konsola, SHORT od) {
    CONSOLE_SCREEN_BUFFER_INFO stan{};
    if (!::GetConsoleScreenBufferInfo(konsola, &stan)) return QStringLiteral("(konsola nieczytelna)");
    QString tekst;
    const SHORT ostatni = stan.dwCursorPosition.X > 0 ? stan.dwCursorPosition.Y : stan.dwCursorPosition.Y - 1;
    for (SHORT y = od; y <= ostatni; ++y) {
        std::wstring wiersz(static_cast<size_t>(stan.dwSize.X), L' ');
        DWORD przeczytane = 0;
        ::ReadConsoleOutputCharacterW(konsola, wiersz.data(), stan.dwSize.X, COORD{0, y}, &przeczytane);
        wiersz.resize(przeczytane);
        tekst += QString::fromStdWString(wiersz).trimmed() + QLatin1Char('\n');
    }
    return tekst;
}

}  // namespace

class TestKonsoli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void doKonsoli_data();
    void doKonsoli();

private:
    HANDLE konsola_ = INVALID_HANDLE_VALUE;
};

void TestKonsoli::initTestCase() {
    // A console of the test's own, wide enough that no line of the help wraps.
    ::FreeConsole();
    QVERIFY(::AllocConsole());
    konsola_ = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    QVERIFY(konsola_ != INVALID_HANDLE_VALUE);
    QVERIFY(::SetConsoleScreenBufferSize(konsola_, COORD{200, 2000}));
}

void TestKonsoli::doKonsoli_data() {
    QTest::addColumn<QString>("argumenty");
    QTest::addColumn<bool>("wyjscieDoPliku");  // standard output given as a file, standard error not
    QTest::addColumn<int>("kod");
    QTest::addColumn<QString>("wKonsoli");  // what the console shows first, "" for nothing
    QTest::addColumn<QString>("wPliku");    // what the file begins with

    // The help's first line; the whole text is test_wiersz's concern.
    const QString pomoc = QStringLiteral("Użycie: kwizor [opcje] [plik]\n");
    const QString wersja = QStringLiteral("Kwizor, wersja " KWIZOR_WERSJA "\n");
    QTest::newRow("help") << "--help" << false << 0 << pomoc << "";
    QTest::newRow("version") << "--version" << false << 0 << wersja << "";
    QTest::newRow("nieznana") << "--nieznana" << false << 2
                              << "kwizor: nieznana opcja „--nieznana”.\n\nUżycie: kwizor [opcje] [plik]\n"
                              << "";
    QTest::newRow("help_do_pliku") << "--help" << true << 0 << "" << pomoc;
    QTest::newRow("nieznana_wyjscie_do_pliku") << "-x" << true << 2 << "kwizor: nieznana opcja „-x”.\n"
                                               << "";
}

void TestKonsoli::doKonsoli() {
    QFETCH(QString, argumenty);
    QFETCH(bool, wyjscieDoPliku);
    QFETCH(int, kod);
    QFETCH(QString, wKonsoli);
    QFETCH(QString, wPliku);

    QTemporaryDir tmp;
    const QString nazwaPliku = QDir::toNativeSeparators(tmp.filePath(QStringLiteral("wyjscie.txt")));
    SECURITY_ATTRIBUTES dziedziczony{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE plik = INVALID_HANDLE_VALUE;
    if (wyjscieDoPliku) {
        plik = ::CreateFileW(reinterpret_cast<const wchar_t*>(nazwaPliku.utf16()), GENERIC_WRITE, FILE_SHARE_READ,
                             &dziedziczony, CREATE_ALWAYS, 0, nullptr);
        QVERIFY(plik != INVALID_HANDLE_VALUE);
    }

    // Each run starts on a line of its own.
    CONSOLE_SCREEN_BUFFER_INFO przed{};
    QVERIFY(::GetConsoleScreenBufferInfo(konsola_, &przed));
    if (przed.dwCursorPosition.X > 0) {
        DWORD zapisane = 0;
        ::WriteConsoleW(konsola_, L"\n", 1, &zapisane, nullptr);
        QVERIFY(::GetConsoleScreenBufferInfo(konsola_, &przed));
    }
    const SHORT od = przed.dwCursorPosition.Y;

    // No standard handles unless a file is given: what a program with
    // windows gets from a console.
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdOutput = wyjscieDoPliku ? plik : nullptr;
    std::wstring wiersz = L"\"" + QDir::toNativeSeparators(QStringLiteral(KWIZOR_PROGRAM)).toStdWString() + L"\" " +
                          argumenty.toStdWString();
    PROCESS_INFORMATION proces{};
    QVERIFY(::CreateProcessW(nullptr, wiersz.data(), nullptr, nullptr, wyjscieDoPliku, 0, nullptr, nullptr, &start,
                             &proces));
    const DWORD czekanie = ::WaitForSingleObject(proces.hProcess, 60000);
    if (czekanie != WAIT_OBJECT_0) ::TerminateProcess(proces.hProcess, 99);
    DWORD wynik = 0;
    ::GetExitCodeProcess(proces.hProcess, &wynik);
    ::CloseHandle(proces.hThread);
    ::CloseHandle(proces.hProcess);
    if (plik != INVALID_HANDLE_VALUE) ::CloseHandle(plik);
    QCOMPARE(czekanie, DWORD(WAIT_OBJECT_0));
    QCOMPARE(int(wynik), kod);

    const QString widac = CzytajKonsole(konsola_, od);
    if (wKonsoli.isEmpty())
        QVERIFY2(widac.isEmpty(), qPrintable(widac));
    else
        QVERIFY2(widac.startsWith(wKonsoli), qPrintable(widac));

    if (wyjscieDoPliku) {
        const QString tekst = QString::fromStdString(CzytajPlik(std::filesystem::path(nazwaPliku.toStdU16String())))
                                  .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY2(wPliku.isEmpty() ? tekst.isEmpty() : tekst.startsWith(wPliku), qPrintable(tekst));
    }
}

QTEST_APPLESS_MAIN(TestKonsoli)
#include "test_konsola.moc"
