// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Runs startup_probe (found beside this program) for the real window, for an empty Qt
// window and for a window showing one word, alternately, and prints the median time to
// the first painted frame of each, the ratios to the empty window's and the program's to
// the one word's. The one word shows what the first text costs any window: loading Qt's
// font database; what the program takes beyond it is its own.
// Usage: startup_bench [runs]; the default is 30 runs of each.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Times {
    std::vector<double> FirstFrame;  // ms from spawn to the first painted frame
    std::vector<double> Exit;        // ms from spawn to the end of the process
};

// Of an even count, the mean of the two middle values.
double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// One run of the probe; false when it did not report a time.
bool Run(const std::string& probe, const char* mode, Times& times)
{
    int output[2];
    if (pipe(output) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    char* arguments[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};
    const auto spawned = std::chrono::steady_clock::now();
    setenv("LUMIDIP_SPAWNED_NS", std::to_string(spawned.time_since_epoch().count()).c_str(), 1);
    pid_t child = 0;
    const int failed = posix_spawn(&child, probe.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (failed != 0) {
        close(output[0]);
        return false;
    }

    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const std::chrono::duration<double, std::milli> exited = std::chrono::steady_clock::now() - spawned;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        return false;
    }
    times.FirstFrame.push_back(std::strtod(text.c_str(), nullptr));
    times.Exit.push_back(exited.count());
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    if (runs < 1) {
        std::fputs("usage: startup_bench [runs]\n", stderr);
        return 2;
    }
    const std::string probe = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "startup_probe").string();
    // Both windows are shown, but no screen is needed unless the caller asks for one; the
    // offscreen one holds the table's window, as a desktop screen does.
    setenv("QT_QPA_PLATFORM", LUMIDIP_OFFSCREEN_PLATFORM, 0);

    // One untimed run each first, so that every timed run finds the libraries, fonts and
    // caches as warm as a second start of the program does.
    Times empty;
    Times text;
    Times window;
    Times warmUp;
    const auto all = [&](Times& forEmpty, Times& forText, Times& forWindow) {
        return Run(probe, "empty", forEmpty) && Run(probe, "text", forText) && Run(probe, "window", forWindow);
    };
    if (!all(warmUp, warmUp, warmUp)) {
        std::fprintf(stderr, "%s did not report a time\n", probe.c_str());
        return 1;
    }
    // Alternating, so that a slow phase of the machine hits all alike.
    for (int run = 0; run < runs; ++run) {
        if (!all(empty, text, window)) {
            std::fprintf(stderr, "%s did not report a time\n", probe.c_str());
            return 1;
        }
    }

    const auto line = [](const char* name, const Times& times) {
        std::printf("%-14s first frame: median %7.2f ms, min %7.2f, max %7.2f; exit: median %7.2f ms\n", name,
                    Median(times.FirstFrame), *std::ranges::min_element(times.FirstFrame),
                    *std::ranges::max_element(times.FirstFrame), Median(times.Exit));
    };
    std::printf("%d runs each, QT_QPA_PLATFORM=%s\n", runs, std::getenv("QT_QPA_PLATFORM"));
    line("empty window", empty);
    line("one word", text);
    line("lumidip", window);
    std::printf("ratio of the first-frame medians, lumidip / empty: %.2f, one word / empty: %.2f\n",
                Median(window.FirstFrame) / Median(empty.FirstFrame), Median(text.FirstFrame) / Median(empty.FirstFrame));
    std::printf("ratio of the first-frame medians, lumidip / one word: %.2f\n",
                Median(window.FirstFrame) / Median(text.FirstFrame));
    return 0;
}
