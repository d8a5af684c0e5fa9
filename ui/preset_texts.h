// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>

#include "model/presets.h"
#include "render/zoom_scales.h"

namespace lumidip {

// The four field texts of a preset, for Edit3, Edit4, Edit5 and Edit6.
struct PresetTexts {
    std::string U1;
    std::string U2;
    std::string Ratio;
    std::string Impact;
};

// Sets the row's vertical factor (recomputing YScale) and returns its field texts.
PresetTexts LoadPreset(const PlanetPreset& row, ZoomScales& scales, char32_t separator);

}  // namespace lumidip
