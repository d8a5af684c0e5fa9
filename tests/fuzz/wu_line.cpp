// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Four raw doubles (x0, y0, x1, y1) and a mode byte, optionally followed by red, green and
// blue. The mode's low two bits choose black, grey or those three bytes as the colour;
// bit 2 draws onto a surface that already holds a line, bits 3 to 5 all set onto an area
// just cleared (rarely, since a fresh picture costs more than most lines).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "model/error.h"
#include "render/plot_surface.h"
#include "render/wu_line.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/render/literal_wu_line.h"

namespace lumidip::fuzzing {
namespace {

constexpr std::size_t PixelCount = std::size_t{PlotSurface::Width} * PlotSurface::Height;

// The literal loop costs two blends per position of the major axis; beyond this many it
// would slow the run down without finding more.
constexpr double AffordablePositions = 1e5;

struct Line {
    double X0, Y0, X1, Y1;
};

std::string Describe(const Line& line)
{
    return "(" + HexText(line.X0) + ", " + HexText(line.Y0) + ") -> (" + HexText(line.X1) + ", " +
           HexText(line.Y1) + ")";
}

// The number of positions between the rounded ends of the major axis, as the literal loop
// sees them. It is NaN only for an end that is NaN or two equal infinities, and then the
// literal fails while rounding an end point, before its loop.
double MajorPositions(Line line)
{
    if (std::abs(line.X1 - line.X0) < std::abs(line.Y1 - line.Y0)) {
        std::swap(line.X0, line.Y0);
        std::swap(line.X1, line.Y1);
    }
    return std::abs(std::rint(line.X1) - std::rint(line.X0));
}

template <typename Draw>
std::string ErrorOf(Draw draw)
{
    try {
        draw();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

// Empty when both pictures are the same, otherwise where they first differ.
std::string PictureDifference(const PlotSurface& actual, const PlotSurface& expected)
{
    if (actual.Empty() || expected.Empty()) {
        return actual.Empty() == expected.Empty() ? "" : actual.Empty() ? "the area is empty" : "a picture was made";
    }
    const std::uint32_t* const a = actual.Bits();
    const std::uint32_t* const e = expected.Bits();
    if (std::memcmp(a, e, PixelCount * sizeof *a) == 0) {
        return "";
    }
    const std::size_t i = static_cast<std::size_t>(std::mismatch(a, a + PixelCount, e).first - a);
    char text[120];
    std::snprintf(text, sizeof text, "pixel (%zu, %zu) is %06X, the literal line makes it %06X",
                  i % PlotSurface::Width, i / PlotSurface::Width, a[i] & 0xFFFFFFu, e[i] & 0xFFFFFFu);
    return text;
}

// Empty when the columns [left, right) of a row are the same in both pictures, otherwise
// the first pixel there that differs.
std::string SegmentChange(const std::uint32_t* before, const std::uint32_t* after, std::int32_t left,
                          std::int32_t right, std::int32_t y)
{
    if (left >= right || std::memcmp(before + left, after + left, std::size_t(right - left) * sizeof *before) == 0) {
        return "";
    }
    const auto x = std::mismatch(before + left, before + right, after + left).first - before;
    char text[120];
    std::snprintf(text, sizeof text, "pixel (%td, %d) changed outside the changed region", x, y);
    return text;
}

// Empty when every pixel that differs between the pictures (white where the area is
// empty) lies in the after's changed region, which a face carries to the screen alone.
// Row by row, the parts left and right of the region are compared as whole segments: the
// line itself costs far less than a walk over every pixel.
std::string ChangeOutsideTheRegion(const PlotSurface& before, const PlotSurface& after)
{
    std::array<std::uint32_t, PlotSurface::Width> whiteRow;
    whiteRow.fill(after.Pack(White));
    const auto row = [&](const PlotSurface& surface, std::int32_t y) {
        return surface.Empty() ? whiteRow.data() : surface.Bits() + PlotSurface::Offset(0, y);
    };
    const PixelRegion& region = after.ChangedRegion();
    for (std::int32_t y = 0; y < PlotSurface::Height; ++y) {
        const bool crossed = !region.Empty() && y >= region.Top && y < region.Bottom;
        const std::int32_t left = crossed ? region.Left : PlotSurface::Width;
        const std::int32_t right = crossed ? region.Right : PlotSurface::Width;
        const std::uint32_t* const old = row(before, y);
        const std::uint32_t* const now = row(after, y);
        std::string change = SegmentChange(old, now, 0, left, y);
        if (change.empty()) {
            change = SegmentChange(old, now, right, PlotSurface::Width, y);
        }
        if (!change.empty()) {
            return change;
        }
    }
    return "";
}

Rgb Colour(const std::uint8_t* extra, std::size_t size, std::uint8_t mode)
{
    switch (mode % 4) {
    case 0: return Black;
    case 1: return Grey;
    default: return size >= 3 ? Rgb{extra[0], extra[1], extra[2]} : Rgb{};
    }
}

}  // namespace
}  // namespace lumidip::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumidip;
    using namespace lumidip::fuzzing;
    Line line{};
    if (size < sizeof line + 1) {
        return 0;
    }
    std::memcpy(&line, data, sizeof line);
    const std::uint8_t mode = data[sizeof line];
    const Rgb colour = Colour(data + sizeof line + 1, size - sizeof line - 1, mode);

    // Assigning white pictures reuses the buffers: a fresh picture per run costs more
    // than most lines.
    static const PlotSurface white;
    static PlotSurface surface;
    static PlotSurface literal;
    surface = white;
    if ((mode & 4) != 0) {
        // Across the whole surface, so that most lines cross it.
        DrawWuLine(surface, {200, 40, 90}, -20.3, 480.6, 770.2, 10.4);
    }
    if ((mode & 0x38) == 0x38) {
        surface.ClearPlot();
    }
    literal = surface;
    const bool affordable = !(MajorPositions(line) >= AffordablePositions);

    surface.Shown();
    const std::string error = ErrorOf([&] { DrawWuLine(surface, colour, line.X0, line.Y0, line.X1, line.Y1); });
    if (!error.empty() && error != message::InvalidOperation && error != message::Overflow) {
        Violated(Describe(line) + " fails with \"" + error + "\"");
    }
    // The literal's copy still holds the picture before the line.
    const std::string outside = ChangeOutsideTheRegion(literal, surface);
    if (!outside.empty()) {
        Violated(Describe(line) + ": " + outside);
    }
    if (!affordable) {
        return 0;
    }
    const std::string literalError =
        ErrorOf([&] { DrawLiteralWuLine(literal, colour, line.X0, line.Y0, line.X1, line.Y1); });
    if (error != literalError) {
        Violated(Describe(line) + " fails with \"" + error + "\", the literal line with \"" + literalError + "\"");
    }
    const std::string difference = PictureDifference(surface, literal);
    if (!difference.empty()) {
        Violated(Describe(line) + ": " + difference);
    }
    return 0;
}
