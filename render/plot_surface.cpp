// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_surface.h"

#include <algorithm>
#include <cstddef>

namespace lumidip {

PlotSurface::PlotSurface(PixelOrder order)
    : order_(order), pixels_(static_cast<std::size_t>(Width) * Height, Pack(White))
{
    changed_.Include(0, 0);
    changed_.Include(Width - 1, Height - 1);
}

// The memory stays: a zoom bar's drag redraws many times a second, and most of the
// picture is white already.
void PlotSurface::ClearPlot()
{
    if (!drawn_.Empty()) {
        for (std::int32_t y = drawn_.Top; y < drawn_.Bottom; ++y) {
            std::uint32_t* const row = pixels_.data() + Offset(0, y);
            std::fill(row + drawn_.Left, row + drawn_.Right, Pack(White));
        }
        changed_.Include(drawn_);
        drawn_ = PixelRegion{};
    }
    empty_ = true;
    Changed();
}

void PlotSurface::Changed()
{
    if (!changePending_) {
        changePending_ = true;
        if (onChanged_) {
            onChanged_();
        }
    }
}

}  // namespace lumidip
