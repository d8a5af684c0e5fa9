// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

namespace lumidip {

// The window-lifetime scale state behind the two zoom bars and the preset's factor.
struct ZoomScales {
    int YPosition = 0;
    double XScale = 0;  // horizontal pixels per step
    double YScale = 0;  // vertical pixels per unit of lost flux
    double YFactor = 1.0;

    // XScale = the double nearest to position / 100 (position × 0.01 misses it by one
    // unit in the last place at 35, 41, 47, 57, 69, 70, 82 and 83).
    void SetXZoom(int position);
    // YScale = position × YFactor × 1000, exactly position × 1000 or position × 100.
    void SetYZoom(int position);
    void SetYFactor(double factor);
};

}  // namespace lumidip
