// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/round_stroke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lumidip {
namespace {

constexpr int Grid = 16;  // samples per pixel along each axis
constexpr double Samples = Grid * Grid;
constexpr double Infinity = std::numeric_limits<double>::infinity();

struct Stroke {
    double Ax, Ay, Bx, By;
    double Dx, Dy;          // B − A
    double Length2;         // |B − A|²
    double Radius, Radius2;
    double RadiusLength;    // Radius × |B − A|
};

// Narrows [low, high] to the u with lower ≤ u × factor ≤ upper.
void Narrow(double factor, double lower, double upper, double& low, double& high)
{
    if (factor > 0) {
        low = std::max(low, lower / factor);
        high = std::min(high, upper / factor);
    } else if (factor < 0) {
        low = std::max(low, upper / factor);
        high = std::min(high, lower / factor);
    } else if (!(lower <= 0 && 0 <= upper)) {
        low = Infinity;
        high = -Infinity;
    }
}

// Where the row at height y meets the stroke: x from `left` to `right`. False when it
// misses it.
bool Chord(const Stroke& s, double y, double& left, double& right)
{
    left = Infinity;
    right = -Infinity;
    const auto disc = [&](double cx, double cy) {
        const double e = y - cy;
        const double h2 = s.Radius2 - e * e;
        if (h2 >= 0) {
            const double h = std::sqrt(h2);
            left = std::min(left, cx - h);
            right = std::max(right, cx + h);
        }
    };
    disc(s.Ax, s.Ay);
    disc(s.Bx, s.By);
    if (s.Length2 > 0) {
        // With u = x − Ax and e = y − Ay: between the perpendiculars at the ends,
        // 0 ≤ u·Dx + e·Dy ≤ |B − A|², and within the radius of the segment's line,
        // |u·Dy − e·Dx| ≤ Radius × |B − A|.
        const double e = y - s.Ay;
        double low = -Infinity;
        double high = Infinity;
        Narrow(s.Dx, -(e * s.Dy), s.Length2 - e * s.Dy, low, high);
        Narrow(s.Dy, e * s.Dx - s.RadiusLength, e * s.Dx + s.RadiusLength, low, high);
        if (low <= high) {
            left = std::min(left, s.Ax + low);
            right = std::max(right, s.Ax + high);
        }
    }
    return left <= right;
}

// The samples of one row inside the stroke, as sample columns q = 16 × column + s.
struct SampleSpan {
    std::int64_t First = 0;
    std::int64_t Last = -1;
};

// Sample column q lies at x = (2q − 15) / 32.
SampleSpan Columns(double left, double right, std::int64_t width)
{
    const double first = std::max(std::ceil((left * 32 + 15) / 2), 0.0);
    const double last = std::min(std::floor((right * 32 + 15) / 2), static_cast<double>(width * Grid - 1));
    if (!(first <= last)) {
        return {};
    }
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

// One row of pixels: the samples of its 16 sample rows counted per pixel and blended.
// A small function of its own, as Wu's line keeps its loop (render/wu_line.cpp).
[[gnu::noinline]] void BlendRow(const PixelTarget& target, Rgb colour, const Stroke& stroke, std::int64_t row)
{
    std::array<SampleSpan, Grid> spans;
    int count = 0;
    std::int64_t firstPixel = target.Width;
    std::int64_t lastPixel = -1;
    for (int t = 0; t < Grid; ++t) {
        const double y = static_cast<double>(row) + (2 * t - (Grid - 1)) / (2.0 * Grid);
        double left = 0;
        double right = 0;
        if (!Chord(stroke, y, left, right)) {
            continue;
        }
        const SampleSpan span = Columns(left, right, target.Width);
        if (span.First > span.Last) {
            continue;
        }
        spans[static_cast<std::size_t>(count++)] = span;
        firstPixel = std::min(firstPixel, span.First / Grid);
        lastPixel = std::max(lastPixel, span.Last / Grid);
    }
    std::uint32_t* const words = target.Words + target.Offset(0, row);
    for (std::int64_t pixel = firstPixel; pixel <= lastPixel; ++pixel) {
        const std::int64_t low = pixel * Grid;
        const std::int64_t high = low + Grid - 1;
        std::int64_t inside = 0;
        for (int i = 0; i < count; ++i) {
            inside += std::max<std::int64_t>(0, std::min(high, spans[i].Last) - std::max(low, spans[i].First) + 1);
        }
        if (inside > 0) {
            BlendWord(target.Order, words[pixel], colour, static_cast<double>(inside) / Samples);
        }
    }
}

}  // namespace

void DrawRoundStroke(const PixelTarget& target, Rgb colour, double x0, double y0, double x1, double y1, double width)
{
    Stroke stroke{};
    stroke.Ax = x0;
    stroke.Ay = y0;
    stroke.Bx = x1;
    stroke.By = y1;
    stroke.Dx = x1 - x0;
    stroke.Dy = y1 - y0;
    stroke.Length2 = stroke.Dx * stroke.Dx + stroke.Dy * stroke.Dy;
    stroke.Radius = width / 2;
    stroke.Radius2 = stroke.Radius * stroke.Radius;
    stroke.RadiusLength = stroke.Radius * std::sqrt(stroke.Length2);
    const double top = std::max(std::floor(std::min(y0, y1) - stroke.Radius), 0.0);
    const double bottom = std::min(std::ceil(std::max(y0, y1) + stroke.Radius), static_cast<double>(target.Height - 1));
    for (auto row = static_cast<std::int64_t>(top); row <= static_cast<std::int64_t>(bottom); ++row) {
        BlendRow(target, colour, stroke, row);
    }
}

}  // namespace lumidip
