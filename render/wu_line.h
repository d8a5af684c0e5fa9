// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstddef>
#include <cstdint>

#include "render/plot_surface.h"

namespace lumidip {

// The words of a picture of any size: row-major, Width × Height, each in `Order`.
struct PixelTarget {
    std::uint32_t* Words = nullptr;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    PixelOrder Order = PixelOrder::Rgb32;

    bool Inside(std::int64_t x, std::int64_t y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
    std::size_t Offset(std::int64_t x, std::int64_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x);
    }
};

// Number helpers of the line algorithm.
double Frac(double v);    // v − trunc(v); carries the sign: Frac(−0.25) = −0.25
double RFPart(double v);  // 1 − Frac(v)

// Blends `colour` with weight c into one word held in `order`: each channel becomes
// round(old × (1 − c) + line × c), rounded half to even, keeping the low 8 bits.
void BlendWord(PixelOrder order, std::uint32_t& word, Rgb colour, double c);

// Blends `colour` with weight c into one pixel: (a, b) is (column, row), or (row,
// column) for a steep line. Each channel becomes round(old × (1 − c) + line × c),
// rounded half to even, keeping the low 8 bits.
void BlendPixel(PlotSurface& surface, bool steep, Rgb colour, std::int64_t a, std::int64_t b, double c);

// Xiaolin Wu's anti-aliased line from (x0, y0) to (x1, y1), blended into the pixels
// already there. The work is bounded by the pixels the line can touch on the surface,
// however long the line is, and every pixel comes out as the literal per-position loop
// makes it. Throws Error "Ungültige Gleitkommaoperation" where that loop would round a
// NaN, an infinity or a value beyond the signed 64-bit range to an integer, and
// "Gleitkommaüberlauf" when the extent of a line with finite end points exceeds the
// double range.
void DrawWuLine(PlotSurface& surface, Rgb colour, double x0, double y0, double x1, double y1);

// The same line into a picture of another size: the same blends in the same order, the
// same cut at its edges and the same errors.
void DrawWuLine(const PixelTarget& target, Rgb colour, double x0, double y0, double x1, double y1);

}  // namespace lumidip
