// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <span>
#include <string>
#include <string_view>

#include "render/zoom_scales.h"

namespace lumidip {

struct PlanetPreset {
    std::string_view RadioButton;  // the designer name of its radio button
    std::string_view Caption;
    double U1;
    double U2;
    double Ratio;
    // b itself, not the chord position (b + 1) × 400: written back in doubles as
    // position / 400 − 1, 432 gives 0.0800000000000001 instead of 0.08.
    double Impact;
    double YFactor;
};

// The four field texts of a preset, for Edit3, Edit4, Edit5 and Edit6.
struct PresetTexts {
    std::string U1;
    std::string U2;
    std::string Ratio;
    std::string Impact;
};

// The rows in the on-screen order of their radio buttons, top to bottom.
std::span<const PlanetPreset> PlanetPresets();

// "Toi 1452 b".
const PlanetPreset& DefaultPreset();

// Sets the row's vertical factor (recomputing YScale) and returns its field texts.
PresetTexts LoadPreset(const PlanetPreset& row, ZoomScales& scales, char32_t separator);

}  // namespace lumidip
