// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <benchmark/benchmark.h>

#include <stdexcept>

#include "ui/answer.h"
#include "ui/layout.h"
#include "ui/window.h"

namespace lumidip {
namespace {

// A press of "Kurve anhören" up to the samples a face hands to its audio system: the
// handler, the rendering of the curves as last drawn, and the answer; the face's own
// share, the copy into its player, comes on top.
void PressToSamples(benchmark::State& state, bool bothCurves, int yZoom)
{
    Window window(U',');
    window.FormCreate();
    window.Button7Click();
    window.Tick("CheckBox2", bothCurves);
    window.ScrollBar1Change(yZoom);
    const std::string_view button = layout::ControlFor(layout::Purpose::Sound).Name;
    for (auto _ : state) {
        if (window.Click(button) != Answer::PlaySound) {
            throw std::logic_error("the press did not play");
        }
        benchmark::DoNotOptimize(window.Sound().data());
        window.SoundEnded();
    }
}

BENCHMARK_CAPTURE(PressToSamples, OneCurveInitialZoom, false, 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressToSamples, BothCurvesInitialZoom, true, 60)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PressToSamples, BothCurvesWidestYZoom, true, 300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumidip
