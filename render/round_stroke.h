// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include "render/plot_surface.h"
#include "render/wu_line.h"

namespace lumidip {

// Blends into `target` the stroke of `width` from (x0, y0) to (x1, y1) with round ends:
// every point within width / 2 of the segment. Pixel (i, j) is the square
// [i − ½, i + ½] × [j − ½, j + ½], centred on whole coordinates as Wu's line has them, and
// holds a grid of 16 × 16 samples at i − ½ + (2s + 1) / 32 and j − ½ + (2t + 1) / 32,
// s, t = 0 … 15. Its coverage is the number n of samples inside the stroke, and each pixel
// with n > 0 is blended once with weight n / 256 (BlendWord). A sample counts when its x
// lies in the interval, ends included, where its row meets the stroke: the union of the
// chords of the two end discs and of the rectangle between them, the stroke being convex.
// A segment of length zero is a disc of diameter `width`.
//
// Every step is one IEEE operation of + − × ÷ or sqrt on doubles, rounded on its own, or
// an exact one (floor, ceil, a comparison), so every CPU and WebAssembly make the same
// pixels. The coordinates are finite and lie within a few pixels of the picture (cut to
// it beforehand, ScaledPlot); the work is bounded by the picture's rows and columns the
// stroke crosses: 16 sample rows per pixel row.
void DrawRoundStroke(const PixelTarget& target, Rgb colour, double x0, double y0, double x1, double y1, double width);

}  // namespace lumidip
