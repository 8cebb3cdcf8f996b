/*
 * Runs the program with CreateProcessW and sends its standard output and error to two anonymous
 * pipes. Its command line is rebuilt from the arguments with quoting that the C runtime takes
 * apart again. Two threads drain the pipes while the caller waits on the process with the time
 * limit, terminating it if it runs over. The threads are joined before the exit code is read, so
 * the output is complete by then. An exit code in the exception range counts as a crash, any other
 * as the program's own code.
 */
#include "Proces.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr std::size_t MaksZapamietane = 1u << 20;

std::wstring Szerokie(const std::string& s) {
    std::wstring w(s.size(), L'\0');
    // UTF-8 never needs more UTF-16 units than it has bytes, so s.size() is room enough. The
    // string is cut to the count returned; a conversion that fails, as an empty one does, returns
    // 0 and leaves it empty.
    w.resize(static_cast<std::size_t>(
        ::MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), static_cast<int>(w.size()))));
    return w;
}

// One argument quoted so that the C runtime's parser gives it back whole:
// backslashes count only before a quote.
void DopiszArgument(std::wstring& linia, const std::wstring& arg) {
    if (!linia.empty()) linia += L' ';
    // Every argument is quoted, even one without spaces, so an empty one still arrives as an
    // argument. A quote with no backslash before it gets one: say "hi" becomes "say \"hi\"".
    linia += L'"';
    std::size_t ukosniki = 0;
    for (const wchar_t z : arg) {
        if (z == L'\\') {
            ++ukosniki;
        } else if (z == L'"') {
            linia.append(2 * ukosniki + 1, L'\\');
            ukosniki = 0;
        } else {
            ukosniki = 0;
        }
        linia += z;
    }
    linia.append(ukosniki, L'\\');
    linia += L'"';
}

void Czytaj(HANDLE potok, std::string& cel, std::size_t* wszystkie) {
    char bufor[65536];
    DWORD n = 0;
    // ReadFile fails or reads nothing once every write end of the pipe is closed, which ends the
    // thread. Bytes past the first megabyte are counted and dropped.
    while (::ReadFile(potok, bufor, sizeof bufor, &n, nullptr) && n > 0) {
        if (wszystkie) *wszystkie += n;
        if (cel.size() < MaksZapamietane) cel.append(bufor, std::min<std::size_t>(n, MaksZapamietane - cel.size()));
    }
}

}  // namespace

WynikProcesu Uruchom(const std::vector<std::string>& argumenty, const std::filesystem::path& katalogRoboczy,
                     int limitSekund) {
    SECURITY_ATTRIBUTES dziedziczone{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE wyCzyt, wyPis, blCzyt, blPis;
    // Both pipes are made inheritable, then their read ends are made not to be, so the child
    // inherits only the write ends.
    if (!::CreatePipe(&wyCzyt, &wyPis, &dziedziczone, 0) || !::CreatePipe(&blCzyt, &blPis, &dziedziczone, 0))
        throw std::runtime_error("CreatePipe");
    ::SetHandleInformation(wyCzyt, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(blCzyt, HANDLE_FLAG_INHERIT, 0);

    std::wstring linia;
    for (const std::string& a : argumenty) DopiszArgument(linia, Szerokie(a));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = INVALID_HANDLE_VALUE;
    si.hStdOutput = wyPis;
    si.hStdError = blPis;
    PROCESS_INFORMATION pi{};
    const std::wstring program = Szerokie(argumenty.at(0));
    // Under Wine, starting a process has been seen to fail once in a whole
    // run, with nothing wrong in what was asked; a few tries apart tell that
    // from a real failure, which is reported with Windows' error code.
    BOOL uruchomiony = FALSE;
    DWORD blad = 0;
    for (int proba = 0; proba < 5 && !uruchomiony; ++proba) {
        if (proba > 0) ::Sleep(200);
        // TRUE lets the child inherit the write ends given in si. CREATE_NO_WINDOW keeps a console
        // program from opening a console window.
        uruchomiony = ::CreateProcessW(program.c_str(), linia.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                       katalogRoboczy.c_str(), &si, &pi);
        if (!uruchomiony) {
            blad = ::GetLastError();
            std::fprintf(stderr, "CreateProcess, próba %d: błąd %lu\n", proba + 1, static_cast<unsigned long>(blad));
        }
    }
    ::CloseHandle(wyPis);
    ::CloseHandle(blPis);
    if (!uruchomiony) {
        ::CloseHandle(wyCzyt);
        ::CloseHandle(blCzyt);
        throw std::runtime_error("CreateProcess: błąd " + std::to_string(blad));
    }

    WynikProcesu w;
    // Both pipes are read at once, since draining one to its end first could leave the child
    // blocked on the other, full pipe. They reach end of file only because the parent's write ends
    // were closed above.
    std::thread wy(Czytaj, wyCzyt, std::ref(w.wyjscie), &w.bajtowWyjscia);
    std::thread bl(Czytaj, blCzyt, std::ref(w.bledy), nullptr);
    // The limit is in milliseconds. After TerminateProcess the process is waited for without
    // limit, so that its pipe ends close and both threads can finish.
    if (::WaitForSingleObject(pi.hProcess, static_cast<DWORD>(limitSekund) * 1000) == WAIT_TIMEOUT) {
        w.zawieszony = true;
        ::TerminateProcess(pi.hProcess, 1);
        ::WaitForSingleObject(pi.hProcess, INFINITE);
    }
    wy.join();
    bl.join();
    DWORD kod = 0;
    ::GetExitCodeProcess(pi.hProcess, &kod);
    if (!w.zawieszony) {
        // An exception code such as 0xC0000005 is Windows' crash.
        if (kod >= 0xC0000000u)
            w.sygnal = true;
        else
            w.kod = static_cast<int>(kod);
    }
    ::CloseHandle(pi.hProcess);
    ::CloseHandle(pi.hThread);
    ::CloseHandle(wyCzyt);
    ::CloseHandle(blCzyt);
    return w;
}
