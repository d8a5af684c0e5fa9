// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_surface.h"

#include <cstddef>

namespace lumidip {
PlotSurface::PlotSurface()
{
    EnsurePicture();
}

void PlotSurface::ClearPlot()
{
    // The memory stays: the next command fills it white again without a fresh allocation.
    pixels_.clear();
    Changed();
}

void PlotSurface::CreatePicture()
{
    pixels_.assign(static_cast<std::size_t>(Width) * Height, Pack(White));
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
