// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/scaled_plot.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/round_stroke.h"
#include "render/wu_line.h"

namespace lumidip {
namespace {

// Below this, no step of Wu's line can leave the 64-bit integers it rounds to.
constexpr double WuLimit = 0x1p62;

struct Segment {
    double X0, Y0, X1, Y1;
};

// The other coordinate where the line from (a, b) to (aFar, bFar) reaches `edge` on this
// axis, `edge` lying between a and aFar. Halved, no difference overflows, t stays within
// 0 … 1 and the result between b and bFar.
double Across(double a, double b, double aFar, double bFar, double edge)
{
    const double t = (edge / 2 - a / 2) / (aFar / 2 - a / 2);
    return 2 * (b / 2 + t * (bFar / 2 - b / 2));
}

// Cuts the segment to low ≤ a ≤ high on one axis; b is the other. False when nothing is
// left.
bool CutAxis(double& a0, double& b0, double& a1, double& b1, double low, double high)
{
    if ((a0 < low && a1 < low) || (a0 > high && a1 > high)) {
        return false;
    }
    const auto moveTo = [](double& a, double& b, double aFar, double bFar, double edge) {
        b = Across(aFar, bFar, a, b, edge);
        a = edge;
    };
    if (a0 < low || a0 > high) {
        moveTo(a0, b0, a1, b1, a0 < low ? low : high);
    }
    if (a1 < low || a1 > high) {
        moveTo(a1, b1, a0, b0, a1 < low ? low : high);
    }
    return true;
}

bool Cut(Segment& s, double right, double bottom, double margin)
{
    return CutAxis(s.X0, s.Y0, s.X1, s.Y1, -margin, right + margin) &&
           CutAxis(s.Y0, s.X0, s.Y1, s.X1, -margin, bottom + margin);
}

bool Finite(const Segment& s)
{
    return std::isfinite(s.X0) && std::isfinite(s.Y0) && std::isfinite(s.X1) && std::isfinite(s.Y1);
}

bool WithinWuLimit(const Segment& s)
{
    return std::abs(s.X0) < WuLimit && std::abs(s.Y0) < WuLimit && std::abs(s.X1) < WuLimit &&
           std::abs(s.Y1) < WuLimit;
}

}  // namespace

ScaledPlot::ScaledPlot(PixelOrder order) : order_(order) {}

void ScaledPlot::Draw(std::int32_t width, std::int32_t height, const DrawnCurves& curves)
{
    width_ = std::max(width, std::int32_t{0});
    height_ = std::max(height, std::int32_t{0});
    words_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), PackWord(order_, White));
    if (width_ == 0 || height_ == 0) {
        return;
    }
    DrawPolyline(curves.LimbDarkened, CurveColour(CurveKind::LimbDarkened));
    DrawPolyline(curves.Uniform, CurveColour(CurveKind::Uniform));
}

void ScaledPlot::DrawPolyline(const std::vector<PlotPoint>& vertices, Rgb colour)
{
    const double k = width_ / double{PlotSurface::Width};
    const bool stroke = k > 1;
    // The box in the command's coordinates: the picture's last pixel centres divided by
    // k, and the margin of k / 2 + 2 pixels.
    const double right = (width_ - 1) / k;
    const double bottom = (height_ - 1) / k;
    const double margin = 0.5 + 2 / k;
    const PixelTarget target{words_.data(), width_, height_, order_};
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        Segment s{vertices[i - 1].X, vertices[i - 1].Y, vertices[i].X, vertices[i].Y};
        if (!Finite(s) || ((stroke || !WithinWuLimit(s)) && !Cut(s, right, bottom, margin))) {
            continue;
        }
        if (stroke) {
            DrawRoundStroke(target, colour, s.X0 * k, s.Y0 * k, s.X1 * k, s.Y1 * k, k);
        } else {
            DrawWuLine(target, colour, s.X0 * k, s.Y0 * k, s.X1 * k, s.Y1 * k);
        }
    }
}

}  // namespace lumidip
