// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include "model/transit.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"

namespace lumidip {

// Colour of a curve kind: black for the limb-darkened curve, grey for the uniform one.
Rgb CurveColour(CurveKind kind);

// Runs ComputeCurve and joins the visible samples into a polyline that starts at
// (1.0, 50.0), each segment drawn as its sample arrives: X = i × XScale,
// Y = YScale − YScale × F + 50. Returns what ComputeCurve returns. Throws
// "Gleitkommaüberlauf" for a Y beyond the double range, after the earlier segments.
double PlotCurve(PlotSurface& surface, const ZoomScales& scales, const TransitParameters& parameters,
                 CurveKind kind);

}  // namespace lumidip
