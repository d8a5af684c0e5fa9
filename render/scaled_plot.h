// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <vector>

#include "render/plot_curve.h"
#include "render/plot_surface.h"

namespace lumidip {

// The plot drawn again at a screen's own pixel size, from the curves a command drew at
// 750 × 500 (DrawnCurves), so that a face can show it 1 : 1 on device pixels. The command
// decides every error and where a curve broke; drawing its curves at another size raises
// none and reads nothing of the model.
//
// For W × H pixels the scale is k = W / 750 (the plot is 3 : 2, H the face's W × 2 / 3;
// rows beyond it stay white, rows it lacks are cut). Draw starts on white and draws each
// curve's polyline with every coordinate times k, the limb-darkened curve first and the
// uniform one over it, each segment blended on its own into the pixels already there:
// - k = 1: Wu's line (DrawWuLine) on the vertices as they are. A 750 × 500 picture is the
//   command's PlotSurface word for word for every vertex within ±2^62 px.
// - k < 1: Wu's line on the scaled coordinates.
// - k > 1: a stroke k pixels wide with round ends, its coverage of each pixel counted on
//   a 16 × 16 grid of samples (DrawRoundStroke). The round ends overlap at every vertex,
//   so the joints come out darker, as the shared end pixels of Wu's line do at 750 × 500.
//   A segment of length zero is a dot of diameter k. At 1500 × 1000 (k = 2) the vertices
//   (50, 50) and (100, 50) give a stroke over rows 99 … 101 from column 99 to 201: row 100
//   black, rows 99 and 101 half covered (8 of 16 sample rows, 127.5 → the even 128).
//
// A segment with an end that is NaN or infinite draws nothing. Every stroke, and every
// Wu's line with a coordinate beyond ±2^62, is first cut to the picture's box widened by
// k / 2 + 2 pixels, in 750 × 500 coordinates before the scaling and with halved
// differences, so that nothing overflows; the cut ends lie outside the picture, where
// their blends are dropped. So any coordinates give a picture, none raises an error, and
// the work is bounded by the picture's pixels. Every step is one IEEE double operation
// (+ − × ÷, sqrt, floor, rounding to whole numbers), rounded on its own: every CPU and
// WebAssembly draw the same words.
class ScaledPlot {
public:
    explicit ScaledPlot(PixelOrder order = PixelOrder::Rgb32);

    // The picture of `curves` at width × height pixels (a negative size counts as 0).
    // The memory stays while the size does not grow: a zoom redraws many times a second.
    void Draw(std::int32_t width, std::int32_t height, const DrawnCurves& curves);

    std::int32_t Width() const { return width_; }
    std::int32_t Height() const { return height_; }
    // Row-major, Width() × Height() words in the picture's PixelOrder, as PlotSurface
    // holds them.
    const std::uint32_t* Words() const { return words_.data(); }

private:
    void DrawPolyline(const std::vector<PlotPoint>& vertices, Rgb colour);

    PixelOrder order_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<std::uint32_t> words_;
};

}  // namespace lumidip
