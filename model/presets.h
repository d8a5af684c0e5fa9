// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <array>
#include <string_view>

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

// The rows in the on-screen order of their radio buttons, top to bottom; the first is
// the default, "Toi 1452 b".
inline constexpr auto PlanetPresets = std::to_array<PlanetPreset>({
    {"RadioButton2", "Toi 1452 b", 0.4378, 0.1538, 0.05574, 0.19, 1.0},
    {"RadioButton3", "Toi 1468 c", 0.58, 0.00001, 0.055, 0.6, 1.0},
    {"RadioButton4", "Gliese 486 b", 0.28689, 0.46809, 0.03632, 0.21, 1.0},
    {"RadioButton5", "LHS 1140 b", 0.231, 0.517, 0.0713, 0.183, 1.0},
    {"RadioButton6", "Exoplanet neu", 0, 0, 0, 0, 1.0},
    // About ten times deeper than the others, hence a tenth of the vertical zoom.
    {"RadioButton1", "Corot 4b", 0.3695, 0.2774, 0.103863, 0.08, 0.1},
});

inline constexpr const PlanetPreset& DefaultPreset = PlanetPresets.front();

// The row of a radio button, or nullptr for a name that is none of them.
constexpr const PlanetPreset* PresetOf(std::string_view radioButton)
{
    for (const PlanetPreset& row : PlanetPresets) {
        if (row.RadioButton == radioButton) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace lumidip
