// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <benchmark/benchmark.h>

#include "render/curve_sound.h"
#include "render/plot_curve.h"

namespace lumidip {
namespace {

constexpr TransitParameters DefaultPlanet{0.4378, 0.1538, 0.05574, 0.19};

// The core's share of a press of the play button: both curves as last drawn, turned
// into the samples a face hands to its audio system.
void RenderBothCurves(benchmark::State& state, TransitParameters parameters, int yZoom, int xZoom)
{
    ZoomScales scales;
    scales.SetYFactor(1.0);
    scales.SetYZoom(yZoom);
    scales.SetXZoom(xZoom);
    PlotSurface surface;
    DrawnCurves drawn;
    PlotCurve(surface, scales, parameters, CurveKind::LimbDarkened, drawn.LimbDarkened);
    PlotCurve(surface, scales, parameters, CurveKind::Uniform, drawn.Uniform);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderCurveSound(drawn).data());
    }
}

BENCHMARK_CAPTURE(RenderBothCurves, DefaultPlanetInitialZoom, DefaultPlanet, 60, 55)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderBothCurves, DefaultPlanetWidestZoom, DefaultPlanet, 300, 90)->Unit(benchmark::kMillisecond);
// Rows far off the plot and back: long silences between steep segments.
BENCHMARK_CAPTURE(RenderBothCurves, U1_2_99999, TransitParameters{2.99999, 0, 0.05574, 0.19}, 60, 55)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumidip
