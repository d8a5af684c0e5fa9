// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>

#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "ui/plot_description.h"

namespace lumidip {

// What one compute-and-draw command reads from the window and writes back to it.
struct CommandFields {
    std::string U1;      // Edit3
    std::string U2;      // Edit4
    std::string Ratio;   // Edit5
    std::string Impact;  // Edit6
    bool LimbDarkened = true;  // CheckBox1 "mit Randverdunkelung"
    bool Uniform = false;      // CheckBox2 "ohne Randverdunkelung"
    std::string LimbDarkenedLoss;  // Edit1
    std::string UniformLoss;       // Edit2
};

// Clears the plot, then for each ticked box parses the fields that curve needs, draws it
// and writes its readout. A failure propagates at once: the plot keeps what was drawn,
// the failing branch's readout keeps its old text, and a later branch does not run, so
// the caller writes the readouts back on every exit, the throwing one included. `drawn`
// is set on every exit too: the curves finished, the one that failed, whether the plot
// holds a pixel, and each curve's polyline as far as it was drawn. The old readouts in
// `fields` say nothing about this command.
void ComputeAndDraw(PlotSurface& surface, const ZoomScales& scales, CommandFields& fields, char32_t separator,
                    PlotContents& drawn);

}  // namespace lumidip
