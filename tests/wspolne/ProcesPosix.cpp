/*
 * Starts the program with fork and execv, sends its standard output and error into two pipes, and
 * reads both with poll against a single deadline. The first megabyte of each stream is kept, and
 * every output byte is counted. When both pipes have ended, or the deadline has passed and the
 * child has had SIGKILL, waitpid collects the child. Its status then becomes either an exit code
 * or a crash.
 */
#include "Proces.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

// 1 << 20 = 1,048,576 bytes kept per stream. Bytes past that are still read and dropped, so the
// child does not stall on a full pipe.
constexpr std::size_t MaksZapamietane = 1u << 20;

}  // namespace

WynikProcesu Uruchom(const std::vector<std::string>& argumenty, const std::filesystem::path& katalogRoboczy,
                     int limitSekund) {
    int wy[2], bl[2];
    if (::pipe(wy) != 0 || ::pipe(bl) != 0) throw std::runtime_error("pipe");
    std::vector<char*> argv;
    // The pointer list is built before fork, so the child only duplicates, closes and execs, and
    // allocates nothing; the strings live until execv has copied them.
    for (const std::string& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::dup2(wy[1], STDOUT_FILENO);
        ::dup2(bl[1], STDERR_FILENO);
        ::close(wy[0]);
        ::close(wy[1]);
        ::close(bl[0]);
        ::close(bl[1]);
        // 126 marks a working folder that could not be entered, and 127 an execv that failed.
        // execv takes argv[0] as a path and does not search PATH.
        if (::chdir(katalogRoboczy.c_str()) != 0) ::_exit(126);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(wy[1]);
    ::close(bl[1]);

    WynikProcesu w;
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(limitSekund);
    pollfd fds[2] = {{wy[0], POLLIN, 0}, {bl[0], POLLIN, 0}};
    int otwarte = 2;
    char bufor[65536];
    while (otwarte > 0) {
        const auto zostalo =
            std::chrono::duration_cast<std::chrono::milliseconds>(koniec - std::chrono::steady_clock::now()).count();
        // Checked before every poll, so a child that keeps writing without pause still meets the
        // deadline.
        if (zostalo <= 0) {
            w.zawieszony = true;
            break;
        }
        // A failed poll, such as one cut short by a signal, goes round again with whatever time is
        // left.
        if (::poll(fds, 2, static_cast<int>(zostalo)) < 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t n = ::read(fds[i].fd, bufor, sizeof bufor);
            // 0 means end of file: every holder of the write end has closed it. An error is
            // handled the same way, and the loop ends once both pipes are done.
            if (n <= 0) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --otwarte;
                continue;
            }
            std::string& cel = i == 0 ? w.wyjscie : w.bledy;
            if (i == 0) w.bajtowWyjscia += static_cast<std::size_t>(n);
            if (cel.size() < MaksZapamietane)
                cel.append(bufor, std::min(static_cast<std::size_t>(n), MaksZapamietane - cel.size()));
        }
    }
    // Killed before waitpid, which would otherwise wait for a hung child without limit.
    if (w.zawieszony) ::kill(pid, SIGKILL);
    for (const pollfd& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    // After a kill the status is ignored, so a hung child reports kod -1 and sygnal false.
    if (!w.zawieszony) {
        if (WIFEXITED(stan)) w.kod = WEXITSTATUS(stan);
        if (WIFSIGNALED(stan)) w.sygnal = true;
    }
    return w;
}
