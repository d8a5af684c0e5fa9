// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The desktop's press of "Kurve anhören" up to the samples handed to Qt's audio sink:
// the core's handler and rendering, the sink's start and the window's new state. Needs a
// sound server; run it under one of its own:
//   tests/desktop/with_sound_server.sh build/dev/bench/desktop/sound_bench

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>

#include "desktop/Unit1.h"
#include "desktop/sound_output.h"
#include "ui/layout.h"

namespace lumidip {
namespace {

QAbstractButton& Button(TForm1& form, std::string_view name)
{
    return *form.findChild<QAbstractButton*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

void Press(benchmark::State& state, bool bothCurves)
{
    TForm1 form;
    Button(form, "Button7").click();
    if (bothCurves) {
        Button(form, "CheckBox2").click();
    }
    Button(form, "Button1").click();
    QAbstractButton& sound = Button(form, layout::ControlFor(layout::Purpose::Sound).Name);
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

BENCHMARK_CAPTURE(Press, OneCurve, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Press, BothCurves, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumidip

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", LUMIDIP_OFFSCREEN_PLATFORM);
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
