// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include "render/plot_surface.h"

namespace lumidip {

// The line algorithm transcribed step by step: every position of the span is visited
// and every blend reads and writes through the surface, so its cost grows with the
// length of the line. Coordinates beyond the 32-bit range are sent to an off-surface
// pixel. The reference the bounded-cost DrawWuLine must match pixel for pixel.
void DrawLiteralWuLine(PlotSurface& surface, Rgb colour, double x0, double y0, double x1, double y1);

}  // namespace lumidip
