// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <vector>

#include "model/transit.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"

namespace lumidip {

// A point on the plot in pixels, y growing downwards.
struct PlotPoint {
    double X = 0;
    double Y = 0;
};

// Each curve's polyline as drawn: the start (1, 50) and then one vertex per visible sample,
// up to the last segment that was drawn whole. Empty for a curve that drew no segment.
struct DrawnCurves {
    std::vector<PlotPoint> LimbDarkened;
    std::vector<PlotPoint> Uniform;
};

// Colour of a curve kind: black for the limb-darkened curve, grey for the uniform one.
Rgb CurveColour(CurveKind kind);

// Runs ComputeCurve and joins the visible samples into a polyline that starts at
// (1.0, 50.0), each segment drawn as its sample arrives: X = i × XScale,
// Y = YScale − YScale × F + 50, and writes the polyline's vertices into `drawn`. Returns
// what ComputeCurve returns. Throws "Gleitkommaüberlauf" for a Y beyond the double range,
// after the earlier segments; on that or any other error `drawn` holds the vertices of
// the segments drawn whole.
double PlotCurve(PlotSurface& surface, const ZoomScales& scales, const TransitParameters& parameters,
                 CurveKind kind, std::vector<PlotPoint>& drawn);

}  // namespace lumidip
