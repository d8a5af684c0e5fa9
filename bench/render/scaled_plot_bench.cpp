// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/transit.h"
#include "render/plot_curve.h"
#include "render/plot_surface.h"
#include "render/scaled_plot.h"
#include "render/zoom_scales.h"

namespace lumidip {
namespace {

constexpr TransitParameters DefaultPlanet{0.4378, 0.1538, 0.05574, 0.19};

// Both curves as the command at the given zoom drew them.
DrawnCurves Drawn(int yZoom, int xZoom)
{
    ZoomScales scales;
    scales.SetYFactor(1.0);
    scales.SetYZoom(yZoom);
    scales.SetXZoom(xZoom);
    PlotSurface surface;
    DrawnCurves curves;
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::LimbDarkened, curves.LimbDarkened);
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::Uniform, curves.Uniform);
    return curves;
}

// One redraw of the picture at a face's width (k = width / 750), white fill included;
// the items are its pixels, so the rate reads as pixels per second.
void DrawScaled(benchmark::State& state, int yZoom, int xZoom)
{
    const auto width = static_cast<std::int32_t>(state.range(0));
    const std::int32_t height = width * 2 / 3;
    const DrawnCurves curves = Drawn(yZoom, xZoom);
    ScaledPlot picture;
    for (auto _ : state) {
        picture.Draw(width, height, curves);
        benchmark::DoNotOptimize(picture.Words());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}

// k = 1, 1.25, 2 and 3.
BENCHMARK_CAPTURE(DrawScaled, InitialZoom, 60, 55)->Arg(750)->Arg(938)->Arg(1500)->Arg(2250);
BENCHMARK_CAPTURE(DrawScaled, WidestZoom, 300, 90)->Arg(750)->Arg(938)->Arg(1500)->Arg(2250);

}  // namespace
}  // namespace lumidip
