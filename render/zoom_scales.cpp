// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/zoom_scales.h"

namespace lumidip {

void ZoomScales::SetXZoom(int position)
{
    XScale = position / 100.0;
}

void ZoomScales::SetYZoom(int position)
{
    YPosition = position;
    SetYFactor(YFactor);
}

void ZoomScales::SetYFactor(double factor)
{
    YFactor = factor;
    // factor × 1000 first: 0.1 × 1000 is exactly 100, so the product is exact, where
    // (position × 0.1) × 1000 would round twice.
    YScale = YPosition * (YFactor * 1000);
}

}  // namespace lumidip
