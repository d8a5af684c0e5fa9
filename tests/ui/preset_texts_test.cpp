// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/preset_texts.h"

#include <gtest/gtest.h>

#include <iterator>

namespace lumidip {
namespace {

// Loads each planet preset and compares the texts and scales it yields with a table written out
// independently. The rows have to stand in the order of PlanetPresets, since both are walked with
// one index. One ZoomScales passes through all the loads, which shows what a preset changes in it
// and what it leaves alone.
struct Row {
    const char* RadioButton;
    const char* Caption;
    const char* U1;
    const char* U2;
    const char* Ratio;
    const char* Impact;
    double YScaleAtPosition60;
};

// On-screen order, top to bottom; "Corot 4b" sits apart below the rule.
const Row Rows[] = {
    {"RadioButton2", "Toi 1452 b", "0,4378", "0,1538", "0,05574", "0,19", 60000},
    {"RadioButton3", "Toi 1468 c", "0,58", "1E-5", "0,055", "0,6", 60000},
    {"RadioButton4", "Gliese 486 b", "0,28689", "0,46809", "0,03632", "0,21", 60000},
    {"RadioButton5", "LHS 1140 b", "0,231", "0,517", "0,0713", "0,183", 60000},
    {"RadioButton6", "Exoplanet neu", "0", "0", "0", "0", 60000},
    {"RadioButton1", "Corot 4b", "0,3695", "0,2774", "0,103863", "0,08", 6000},
};

TEST(Presets, TableTextsAndScales)
{
    const auto& presets = PlanetPresets;
    // Stops the test on a mismatch, because the loop bounded by presets.size() also indexes Rows.
    ASSERT_EQ(presets.size(), std::size(Rows));
    ZoomScales scales;
    scales.SetXZoom(57);
    scales.SetYZoom(60);
    for (std::size_t k = 0; k < presets.size(); ++k) {
        const Row& row = Rows[k];
        SCOPED_TRACE(row.Caption);
        EXPECT_EQ(presets[k].RadioButton, row.RadioButton);
        EXPECT_EQ(presets[k].Caption, row.Caption);
        // LoadPreset returns the texts and also writes into scales. At position 60 the y scale is
        // 60 × 1000 = 60000, and for Corot 4b a tenth of that, 6000. The x scale and the position
        // stay as set above.
        const PresetTexts texts = LoadPreset(presets[k], scales, U',');
        EXPECT_EQ(texts.U1, row.U1);
        EXPECT_EQ(texts.U2, row.U2);
        EXPECT_EQ(texts.Ratio, row.Ratio);
        EXPECT_EQ(texts.Impact, row.Impact);
        EXPECT_EQ(scales.YScale, row.YScaleAtPosition60);
        EXPECT_EQ(scales.XScale, 0.57);
        EXPECT_EQ(scales.YPosition, 60);
    }
}

TEST(Presets, DefaultIsToi1452b)
{
    EXPECT_EQ(DefaultPreset.Caption, "Toi 1452 b");
    EXPECT_EQ(DefaultPreset.YFactor, 1.0);
}

TEST(Presets, SeparatorComesFromTheCaller)
{
    ZoomScales scales;
    const PresetTexts texts = LoadPreset(DefaultPreset, scales, U'?');
    EXPECT_EQ(texts.U1, "0?4378");
    EXPECT_EQ(texts.Impact, "0?19");
}

}  // namespace
}  // namespace lumidip
