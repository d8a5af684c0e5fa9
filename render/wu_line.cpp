// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/wu_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "model/error.h"
#include "render/repeated_sum.h"

namespace lumidip {
namespace {

// 2^63 is a power of two, so both comparisons are exact; the largest double below it
// is 2^63 − 1024, and no double lies between −2^63 − 2048 and −2^63.
constexpr double Int64Limit = 0x1p63;

std::int64_t ToInt64(double integral)
{
    if (!(integral >= -Int64Limit && integral < Int64Limit)) {
        Fail(message::InvalidOperation);
    }
    return static_cast<std::int64_t>(integral);
}

// Halves to even: the default rounding mode.
std::int64_t RoundToInt64(double v)
{
    return ToInt64(std::rint(v));
}

std::int64_t FloorToInt64(double v)
{
    const std::int64_t truncated = ToInt64(std::trunc(v));
    // Only values below 2^52 have a fractional part, so the subtraction cannot overflow.
    return Frac(v) < 0 ? truncated - 1 : truncated;
}

std::uint8_t Mix(std::uint8_t old, std::uint8_t line, double c)
{
    // The conversion to the unsigned byte keeps the low 8 bits, also of a negative value.
    return static_cast<std::uint8_t>(RoundToInt64(old * (1 - c) + line * c));
}

bool IsGrey(Rgb colour)
{
    return colour.Red == colour.Green && colour.Green == colour.Blue;
}

// The plot surface's words, with its size known to the compiler: the command's lines stay
// as fast as before they shared their code with pictures of other sizes.
struct SurfaceWords {
    std::uint32_t* Words;
    PixelOrder Order;
    static constexpr std::int64_t Width = PlotSurface::Width;
    static constexpr std::int64_t Height = PlotSurface::Height;
    static constexpr bool Inside(std::int64_t x, std::int64_t y) { return PlotSurface::Inside(x, y); }
    static constexpr std::size_t Offset(std::int64_t x, std::int64_t y) { return PlotSurface::Offset(x, y); }
};

// One blend of a line: (a, b) is (column, row), or (row, column) for a steep line; a
// pixel off the surface is left out.
template <typename Picture>
void BlendAt(const Picture& target, bool steep, Rgb colour, std::int64_t a, std::int64_t b, double c)
{
    const std::int64_t x = steep ? b : a;
    const std::int64_t y = steep ? a : b;
    if (target.Inside(x, y)) {
        BlendWord(target.Order, target.Words[target.Offset(x, y)], colour, c);
    }
}

// The positions `begin` to `end` − 1 of a line, with `intery` at the first; returns the
// row (or column) of the last. A small function of its own, which the web edition keeps
// out of line (web/CMakeLists.txt): inside DrawWuLine, WebKitGTK 2.50's JavaScriptCore
// now and then lost this loop's position and bound when it moved the running loop from
// one of its compilers to the next, and the loop never ended (doc/testing.md).
template <typename Picture>
[[gnu::noinline]] std::int64_t BlendSpan(const Picture& target, bool steep, Rgb colour, std::int64_t begin,
                                         std::int64_t end, double intery, double gradient)
{
    std::int64_t y = 0;
    for (std::int64_t x = begin; x < end; ++x) {
        y = FloorToInt64(intery);
        BlendAt(target, steep, colour, x, y, RFPart(intery));
        BlendAt(target, steep, colour, x, y + 1, Frac(intery));
        intery = intery + gradient;
    }
    return y;
}

// `target` gives the picture's words when the first blend is due; `drawn` hears which
// columns [first, last] and rows [low, high + 1] (the reverse for a steep line) the blends
// went to.
template <typename Target, typename Drawn>
void WuLine(const Target& target, const Drawn& drawn, Rgb colour, double x0, double y0, double x1, double y1)
{
    double dx = x1 - x0;
    double dy = y1 - y0;
    if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) &&
        !(std::isfinite(dx) && std::isfinite(dy))) {
        Fail(message::Overflow);
    }
    const bool steep = std::abs(dx) < std::abs(dy);
    if (steep) {
        std::swap(x0, y0);
        std::swap(x1, y1);
        std::swap(dx, dy);
    }
    if (!(x1 >= x0)) {  // a NaN exchanges them too
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    if (dx == 0) {
        dx = 0.00001;
    }
    const double gradient = dy / dx;

    const double xe1 = std::rint(x0);
    const std::int64_t xp1 = ToInt64(xe1);
    const double ye1 = y0 + gradient * (xe1 - x0);
    const double gap1 = RFPart(x0 + 0.5);
    const std::int64_t yp1 = FloorToInt64(ye1);
    // One look-up of the words serves all the blends of the line.
    const auto pixels = target();
    const auto blend = [&](std::int64_t a, std::int64_t b, double c) { BlendAt(pixels, steep, colour, a, b, c); };
    blend(xp1, yp1, RFPart(ye1) * gap1);
    blend(xp1, yp1 + 1, Frac(ye1) * gap1);
    double intery = ye1 + gradient;

    std::int64_t xp2 = 0;
    double ye2 = 0;
    double gap2 = 0;
    std::int64_t yp2 = 0;
    try {
        const double xe2 = std::rint(x1);
        xp2 = ToInt64(xe2);
        ye2 = y1 + gradient * (xe2 - x1);
        gap2 = Frac(x1 + 0.5);
        yp2 = FloorToInt64(ye2);
    } catch (const Error&) {
        drawn(steep, xp1, xp1, yp1, yp1);
        throw;
    }
    blend(xp2, yp2, RFPart(ye2) * gap2);
    blend(xp2, yp2 + 1, Frac(ye2) * gap2);

    // Getting here takes four finite coordinates (any other value fails in an end point)
    // with finite extents, so |gradient| ≤ 1, and ye1 passed the floor. Steps of at most 1
    // are below half the spacing of the doubles next to ±2^63, so intery never leaves the
    // 64-bit range and no position can fail: those before the surface only advance
    // intery, those after it need not be visited.
    const std::int64_t extent = steep ? pixels.Height : pixels.Width;
    const std::int64_t first = xp1 + 1;
    const std::int64_t begin = std::max<std::int64_t>(first, 0);
    const std::int64_t end = std::min<std::int64_t>(xp2, extent);
    if (begin >= end) {
        drawn(steep, xp1, xp2, std::min(yp1, yp2), std::max(yp1, yp2));
        return;
    }
    intery = RepeatedSum(intery, gradient, static_cast<std::uint64_t>(begin - first));
    // Repeated addition of one step never turns back, so the rows (or columns) run from
    // the first to the last.
    const std::int64_t firstY = FloorToInt64(intery);
    const std::int64_t lastY = BlendSpan(pixels, steep, colour, begin, end, intery, gradient);
    drawn(steep, xp1, xp2, std::min({yp1, yp2, firstY, lastY}), std::max({yp1, yp2, firstY, lastY}));
}

}  // namespace

double Frac(double v)
{
    return v - std::trunc(v);
}

double RFPart(double v)
{
    return 1 - Frac(v);
}

void BlendWord(PixelOrder order, std::uint32_t& word, Rgb colour, double c)
{
    const Rgb old = UnpackWord(order, word);
    // Black and grey lines on white keep every pixel grey, so one channel usually decides
    // all three.
    if (IsGrey(old) && IsGrey(colour)) {
        const std::uint8_t grey = Mix(old.Red, colour.Red, c);
        word = PackWord(order, Rgb{grey, grey, grey});
        return;
    }
    word = PackWord(order,
        Rgb{Mix(old.Red, colour.Red, c), Mix(old.Green, colour.Green, c), Mix(old.Blue, colour.Blue, c)});
}

void BlendPixel(PlotSurface& surface, bool steep, Rgb colour, std::int64_t a, std::int64_t b, double c)
{
    const std::int64_t x = steep ? b : a;
    const std::int64_t y = steep ? a : b;
    if (PlotSurface::Inside(x, y)) {
        BlendWord(surface.Order(), surface.Words()[PlotSurface::Offset(x, y)], colour, c);
        surface.Drawn(x, y, x + 1, y + 1);
    }
}

void DrawWuLine(PlotSurface& surface, Rgb colour, double x0, double y0, double x1, double y1)
{
    // The first blend reads a pixel, and after ClearPlot that creates the white picture
    // even where the pixel lies off the surface and the blend itself is skipped.
    const auto target = [&] { return SurfaceWords{surface.Words(), surface.Order()}; };
    // The surface learns where the blends went once, when the line ends, or when the
    // second end fails after the first was drawn. A curve's lines are about a pixel long:
    // counting each blend would cost as much as the blends.
    const auto drawn = [&](bool steep, std::int64_t first, std::int64_t last, std::int64_t low, std::int64_t high) {
        if (steep) {
            surface.Drawn(low, first, high + 2, last + 1);
        } else {
            surface.Drawn(first, low, last + 1, high + 2);
        }
    };
    WuLine(target, drawn, colour, x0, y0, x1, y1);
}

void DrawWuLine(const PixelTarget& target, Rgb colour, double x0, double y0, double x1, double y1)
{
    const auto unrecorded = [](bool, std::int64_t, std::int64_t, std::int64_t, std::int64_t) {};
    WuLine([&] { return target; }, unrecorded, colour, x0, y0, x1, y1);
}

}  // namespace lumidip
