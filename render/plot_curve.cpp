// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_curve.h"

#include "model/checked_math.h"
#include "render/wu_line.h"

namespace lumidip {

Rgb CurveColour(CurveKind kind)
{
    return kind == CurveKind::LimbDarkened ? Black : Grey;
}

double PlotCurve(PlotSurface& surface, const ZoomScales& scales, const TransitParameters& parameters,
                 CurveKind kind)
{
    const Rgb colour = CurveColour(kind);
    double previousX = 1.0;
    double previousY = 50.0;
    return ComputeCurve(parameters, kind, [&](const CurveSample& sample) {
        const double x = sample.Index * scales.XScale;
        const double y = StoreDouble([&](auto zero) {
            using T = decltype(zero);
            return T(scales.YScale) - T(scales.YScale) * T(sample.Flux) + T(50);
        });
        DrawWuLine(surface, colour, previousX, previousY, x, y);
        previousX = x;
        previousY = y;
    });
}

}  // namespace lumidip
