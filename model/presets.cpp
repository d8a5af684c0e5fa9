// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/presets.h"

#include <array>

#include "ui/number_text.h"

namespace lumidip {
namespace {

// Keeps the fixed planet rows and turns a chosen one into the texts of its input fields. Row order
// matters, because the front row is the default. Loading also changes the caller's zoom scales, so
// it is more than a formatting step.
constexpr std::array<PlanetPreset, 6> Presets{{
    {"RadioButton2", "Toi 1452 b", 0.4378, 0.1538, 0.05574, 0.19, 1.0},
    {"RadioButton3", "Toi 1468 c", 0.58, 0.00001, 0.055, 0.6, 1.0},
    {"RadioButton4", "Gliese 486 b", 0.28689, 0.46809, 0.03632, 0.21, 1.0},
    {"RadioButton5", "LHS 1140 b", 0.231, 0.517, 0.0713, 0.183, 1.0},
    {"RadioButton6", "Exoplanet neu", 0, 0, 0, 0, 1.0},
    // About ten times deeper than the others, hence a tenth of the vertical zoom.
    {"RadioButton1", "Corot 4b", 0.3695, 0.2774, 0.103863, 0.08, 0.1},
}};

}  // namespace

std::span<const PlanetPreset> PlanetPresets()
{
    // The span points into static storage and stays valid for the whole run.
    return Presets;
}

const PlanetPreset& DefaultPreset()
{
    return Presets.front();
}

PresetTexts LoadPreset(const PlanetPreset& row, ZoomScales& scales, char32_t separator)
{
    // The factor goes to the scales as a number and is not among the returned texts: Corot 4b sets
    // 0.1 here.
    scales.SetYFactor(row.YFactor);
    return PresetTexts{
        FormatGeneral(row.U1, separator),
        FormatGeneral(row.U2, separator),
        FormatGeneral(row.Ratio, separator),
        FormatGeneral(row.Impact, separator),
    };
}

}  // namespace lumidip
