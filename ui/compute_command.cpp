// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/compute_command.h"

#include "model/transit.h"
#include "render/plot_curve.h"
#include "ui/number_text.h"

namespace lumidip {

// Draws the limb-darkened curve, then the uniform one, recording in `drawn` as it goes. Each
// branch parses all its fields before plotting and writes its readout only after the plot returns,
// so a bad number stops that branch before it draws. The catch block adds which branch failed and
// rethrows.
void ComputeAndDraw(PlotSurface& surface, const ZoomScales& scales, CommandFields& fields, char32_t separator,
                    PlotContents& drawn)
{
    // The reset comes before any parsing, so a failure at the first field cannot leave an earlier
    // command's curves in `drawn`.
    drawn = PlotContents{};
    surface.ClearPlot();
    CurveKind running = CurveKind::LimbDarkened;
    try {
        if (fields.LimbDarkened) {
            TransitParameters parameters;
            parameters.U1 = ParseNumber(fields.U1, separator);
            parameters.U2 = ParseNumber(fields.U2, separator);
            parameters.Ratio = ParseNumber(fields.Ratio, separator);
            parameters.Impact = ParseNumber(fields.Impact, separator);
            const double minimum =
                PlotCurve(surface, scales, parameters, CurveKind::LimbDarkened, drawn.Curves.LimbDarkened);
            fields.LimbDarkenedLoss = FormatReadout(LimbDarkenedLoss(minimum), separator);
            drawn.LimbDarkenedLoss = fields.LimbDarkenedLoss;
        }
        if (fields.Uniform) {
            // Set before the first parse, so a bad ratio here is reported against this curve.
            running = CurveKind::Uniform;
            // u1 and u2 are not read: the uniform disk has no limb darkening.
            TransitParameters parameters;
            parameters.Ratio = ParseNumber(fields.Ratio, separator);
            parameters.Impact = ParseNumber(fields.Impact, separator);
            PlotCurve(surface, scales, parameters, CurveKind::Uniform, drawn.Curves.Uniform);
            // Worked out from the ratio alone; the minimum PlotCurve returns is not needed.
            fields.UniformLoss = FormatReadout(UniformLoss(parameters.Ratio), separator);
            drawn.UniformLoss = fields.UniformLoss;
        }
    } catch (...) {
        drawn.Broken = running;
        drawn.Empty = surface.Empty();
        throw;
    }
    drawn.Empty = surface.Empty();
}

}  // namespace lumidip
