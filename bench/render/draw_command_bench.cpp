// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <benchmark/benchmark.h>

#include "model/transit.h"
#include "render/plot_curve.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"

namespace lumidip {
namespace {

constexpr double DefaultRatio = 0.05574;
constexpr double DefaultImpact = 0.19;
constexpr TransitParameters DefaultPlanet{0.4378, 0.1538, DefaultRatio, DefaultImpact};

// What every command pays before it draws: dropping the picture and the fresh white one
// the first access makes. The draw commands are measured against it.
void FillWhite(benchmark::State& state)
{
    PlotSurface surface;
    for (auto _ : state) {
        surface.ClearPlot();
        benchmark::DoNotOptimize(surface.Pixel(0, 0));
    }
}

// One "compute and draw" command with both curve kinds ticked, limb-darkened first.
void DrawCommand(benchmark::State& state, TransitParameters parameters, int yZoom, int xZoom)
{
    ZoomScales scales;
    scales.SetYFactor(1.0);
    scales.SetYZoom(yZoom);
    scales.SetXZoom(xZoom);
    PlotSurface surface;
    DrawnCurves drawn;
    for (auto _ : state) {
        surface.ClearPlot();
        benchmark::DoNotOptimize(PlotCurve(surface, scales, parameters, CurveKind::LimbDarkened, drawn.LimbDarkened));
        benchmark::DoNotOptimize(PlotCurve(surface, scales, parameters, CurveKind::Uniform, drawn.Uniform));
        benchmark::DoNotOptimize(surface.Bits());
    }
}

// The model's share of a command: both curves computed, nothing drawn.
void ComputeOnly(benchmark::State& state)
{
    double sink = 0;
    for (auto _ : state) {
        const auto keep = [&](const CurveSample& sample) { sink += sample.Flux; };
        benchmark::DoNotOptimize(ComputeCurve(DefaultPlanet, CurveKind::LimbDarkened, keep));
        benchmark::DoNotOptimize(ComputeCurve(DefaultPlanet, CurveKind::Uniform, keep));
    }
    benchmark::DoNotOptimize(sink);
}

BENCHMARK(FillWhite);
BENCHMARK(ComputeOnly);
BENCHMARK_CAPTURE(DrawCommand, DefaultPlanetInitialZoom, DefaultPlanet, 60, 55);
BENCHMARK_CAPTURE(DrawCommand, DefaultPlanetWidestZoom, DefaultPlanet, 300, 90);
// Nearly zero normalisation: Y reaches about 5e7 and 1e12, far above and below the surface.
BENCHMARK_CAPTURE(DrawCommand, U1_2_99999, TransitParameters{2.99999, 0, DefaultRatio, DefaultImpact}, 60, 55);
BENCHMARK_CAPTURE(DrawCommand, U1_2_9999999999, TransitParameters{2.9999999999, 0, DefaultRatio, DefaultImpact}, 60,
                  55);

}  // namespace
}  // namespace lumidip
