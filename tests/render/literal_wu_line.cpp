// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/render/literal_wu_line.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "model/error.h"

namespace lumidip {
namespace {

// Draws an anti-aliased line by Xiaolin Wu's algorithm. DrawLiteralWuLine first swaps the axes of
// steep lines and the ends of descending ones, so a single loop over ascending columns is enough.
// It blends a pair of pixels at each end, then a pair per column between them, and LiteralBlend
// swaps the axes back. A blend reads what earlier ones stored, so pixels hit twice accumulate and
// the order matters.
double LiteralFrac(double v)
{
    return v - std::trunc(v);
}

double LiteralRFPart(double v)
{
    return 1 - LiteralFrac(v);
}

std::int64_t LiteralToInt64(double integral)
{
    // 2^63 itself is excluded because int64_t ends one below it, while −2^63 fits; a cast from
    // outside this range would be undefined.
    if (std::isnan(integral) || integral < -0x1p63 || integral >= 0x1p63) {
        Fail(message::InvalidOperation);
    }
    return static_cast<std::int64_t>(integral);
}

std::int64_t LiteralRound(double v)
{
    return LiteralToInt64(std::rint(v));
}

std::int64_t LiteralFloor(double v)
{
    const std::int64_t t = LiteralToInt64(std::trunc(v));
    // trunc goes towards zero, so a negative fraction steps down: −1.25 gives −1, then −2, while
    // −3.0 stays −3.
    return LiteralFrac(v) < 0 ? t - 1 : t;
}

std::int32_t PixelCoordinate(std::int64_t v)
{
    // A plain narrowing cast could wrap onto a visible pixel, 2^32 + 5 to 5 for example.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        return -1;
    }
    return static_cast<std::int32_t>(v);
}

std::uint8_t LiteralChannel(std::uint8_t old, std::uint8_t line, double c)
{
    const std::int64_t rounded = LiteralRound(old * (1 - c) + line * c);
    return static_cast<std::uint8_t>(rounded & 0xFF);
}

void LiteralBlend(PlotSurface& surface, bool steep, Rgb colour, std::int64_t a, std::int64_t b, double c)
{
    const std::int32_t x = PixelCoordinate(steep ? b : a);
    const std::int32_t y = PixelCoordinate(steep ? a : b);
    const Rgb old = surface.Pixel(x, y);
    surface.SetPixel(x, y,
                     Rgb{LiteralChannel(old.Red, colour.Red, c), LiteralChannel(old.Green, colour.Green, c),
                         LiteralChannel(old.Blue, colour.Blue, c)});
}

}  // namespace

void DrawLiteralWuLine(PlotSurface& surface, Rgb colour, double x0, double y0, double x1, double y1)
{
    double dx = x1 - x0;
    double dy = y1 - y0;
    const bool finiteInputs = std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1);
    // Only finite inputs count as overflow here; infinities and NaN run on until LiteralToInt64
    // rejects them.
    if (finiteInputs && (!std::isfinite(dx) || !std::isfinite(dy))) {
        Fail(message::Overflow);
    }
    const bool steep = std::abs(dx) < std::abs(dy);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
        std::swap(dx, dy);
    }
    if (!(x1 >= x0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    // For finite input dy is 0 here too, since the larger difference now sits in dx; the
    // substitute makes the gradient 0 instead of NaN.
    if (dx == 0) {
        dx = 0.00001;
    }
    const double gradient = dy / dx;

    std::int64_t xe = LiteralRound(x0);
    double ye = y0 + gradient * (static_cast<double>(xe) - x0);
    // Share of the end column that the line covers: x0 = 2.25 rounds to column 2 and gives 1 −
    // 0.75 = 0.25.
    double gap = LiteralRFPart(x0 + 0.5);
    const std::int64_t xp1 = xe;
    const std::int64_t yp1 = LiteralFloor(ye);
    LiteralBlend(surface, steep, colour, xp1, yp1, LiteralRFPart(ye) * gap);
    LiteralBlend(surface, steep, colour, xp1, yp1 + 1, LiteralFrac(ye) * gap);
    double intery = ye + gradient;

    xe = LiteralRound(x1);
    ye = y1 + gradient * (static_cast<double>(xe) - x1);
    gap = LiteralFrac(x1 + 0.5);
    const std::int64_t xp2 = xe;
    const std::int64_t yp2 = LiteralFloor(ye);
    LiteralBlend(surface, steep, colour, xp2, yp2, LiteralRFPart(ye) * gap);
    LiteralBlend(surface, steep, colour, xp2, yp2 + 1, LiteralFrac(ye) * gap);

    // x < xp2 rather than x ≤ xp2 − 1, which overflows for xp2 = −2^63.
    for (std::int64_t x = xp1 + 1; x < xp2; ++x) {
        LiteralBlend(surface, steep, colour, x, LiteralFloor(intery), LiteralRFPart(intery));
        LiteralBlend(surface, steep, colour, x, LiteralFloor(intery) + 1, LiteralFrac(intery));
        // The repeated addition is part of the result: multiplying the gradient by the column
        // offset would round differently and could change a pixel.
        intery = intery + gradient;
    }
}

}  // namespace lumidip
