// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_curve.h"

#include "model/checked_math.h"
#include "render/wu_line.h"

namespace lumidip {

// Turns flux samples into joined line segments while ComputeCurve is still running, and collects
// the vertices of the finished segments in the caller's vector.
Rgb CurveColour(CurveKind kind)
{
    return kind == CurveKind::LimbDarkened ? Black : Grey;
}

double PlotCurve(PlotSurface& surface, const ZoomScales& scales, const TransitParameters& parameters,
                 CurveKind kind, std::vector<PlotPoint>& drawn)
{
    const Rgb colour = CurveColour(kind);
    // Cleared before the run, so an error ahead of the first segment leaves no vertices of an
    // earlier curve.
    drawn.clear();
    PlotPoint previous{1.0, 50.0};
    return ComputeCurve(parameters, kind, [&](const CurveSample& sample) {
        const double x = sample.Index * scales.XScale;
        // Flux 1 lands on row 50 at any YScale; with YScale 1000, flux 0.99 gives 1000 − 990 + 50
        // = row 60.
        const double y = StoreDouble([&](auto zero) {
            using T = decltype(zero);
            return T(scales.YScale) - T(scales.YScale) * T(sample.Flux) + T(50);
        });
        DrawWuLine(surface, colour, previous.X, previous.Y, x, y);
        // Recorded once drawn: a line can fail at its second end, after its first.
        if (drawn.empty()) {
            // The start plus at most one vertex per step: 1201 places, so no later push_back
            // reallocates.
            drawn.reserve(CurveSteps + 1);
            drawn.push_back(previous);
        }
        previous = {x, y};
        drawn.push_back(previous);
    });
}

}  // namespace lumidip
