// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The desktop's press of "Kurve anhören" up to the samples handed to Qt's audio sink:
// the core's handler and rendering, the sink's start and the window's new state.
// FirstPress is a program's first press, which also loads the sound module and opens the
// audio system: each of its iterations is a new process of this program (argument
// first-press) that times its one press. Needs a sound server; run it under one of its own:
//   tests/desktop/with_sound_server.sh build/dev/bench/desktop/sound_bench

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "desktop/Unit1.h"
#include "desktop/sound_output.h"
#include "ui/layout.h"

namespace lumidip {
namespace {

QAbstractButton& Button(TForm1& form, std::string_view name)
{
    return *form.findChild<QAbstractButton*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// Past the intro page, with the curves drawn: the sound button is ready to play.
QAbstractButton& ReadyToPlay(TForm1& form, bool bothCurves)
{
    Button(form, "Button7").click();
    if (bothCurves) {
        Button(form, "CheckBox2").click();
    }
    Button(form, "Button1").click();
    return Button(form, layout::ControlFor(layout::Purpose::Sound).Name);
}

void Press(benchmark::State& state, bool bothCurves)
{
    TForm1 form;
    QAbstractButton& sound = ReadyToPlay(form, bothCurves);
    // The first press opens the audio system, once for the program's life.
    sound.click();
    sound.click();
    for (auto _ : state) {
        sound.click();
        state.PauseTiming();
        if (!form.Sound().Playing()) {
            state.SkipWithError("the sound does not play: no sound server?");
            break;
        }
        sound.click();
        state.ResumeTiming();
    }
}

// This process's first press with one curve; prints its milliseconds, or fails when the
// sound does not play.
int TimeFirstPress()
{
    TForm1 form;
    QAbstractButton& sound = ReadyToPlay(form, false);
    const auto pressed = std::chrono::steady_clock::now();
    sound.click();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - pressed;
    if (!form.Sound().Playing()) {
        return 1;
    }
    std::printf("%.3f\n", took.count());
    return 0;
}

void FirstPress(benchmark::State& state)
{
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + " first-press 2>/dev/null";
    for (auto _ : state) {
        FILE* child = popen(command.c_str(), "r");
        char reported[64] = {};
        const bool read = child != nullptr && std::fgets(reported, sizeof reported, child) != nullptr;
        if (child == nullptr || pclose(child) != 0 || !read) {
            state.SkipWithError("the first press did not play: no sound server?");
            break;
        }
        state.SetIterationTime(std::strtod(reported, nullptr) / 1000);
    }
}

BENCHMARK_CAPTURE(Press, OneCurve, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, BothCurves, true)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstPress)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumidip

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", LUMIDIP_OFFSCREEN_PLATFORM);
    }
    QApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "first-press") == 0) {
        return lumidip::TimeFirstPress();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
