// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/preset_texts.h"

#include "ui/number_text.h"

namespace lumidip {

// Turns a planet's row into texts for the parameter fields and changes the caller's scales on the
// way; writing the texts is left to the caller.
PresetTexts LoadPreset(const PlanetPreset& row, ZoomScales& scales, char32_t separator)
{
    scales.SetYFactor(row.YFactor);
    return PresetTexts{
        FormatGeneral(row.U1, separator),
        FormatGeneral(row.U2, separator),
        FormatGeneral(row.Ratio, separator),
        FormatGeneral(row.Impact, separator),
    };
}

}  // namespace lumidip
