#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs a program as its own process, without a shell, and collects what it
// writes. A program that does not end within `limitSekund` is killed and
// reported as hanging, so a test never waits forever.
struct WynikProcesu {
    bool zawieszony = false;        // killed after the time limit
    bool sygnal = false;            // ended by a signal (a crash)
    int kod = -1;                   // exit code when it ended by itself
    std::string wyjscie;            // standard output, first 1 MB
    std::string bledy;              // standard error, first 1 MB
    std::size_t bajtowWyjscia = 0;  // all it wrote to standard output
};

WynikProcesu Uruchom(const std::vector<std::string>& argumenty, const std::filesystem::path& katalogRoboczy,
                     int limitSekund);
