// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/zoom_scales.h"

#include <gtest/gtest.h>

namespace lumidip {
namespace {

// Checks zoom scales with exact equality and no tolerance, so arithmetic that is off by one unit
// in the last place fails; the y factor must outlast later position changes and leave the x scale
// alone.
TEST(ZoomScales, XScaleIsTheDoubleNearestToPositionOverHundred)
{
    // position × 0.01 misses these by one unit in the last place.
    for (int position : {35, 41, 47, 57, 69, 70, 82, 83}) {
        ZoomScales scales;
        scales.SetXZoom(position);
        EXPECT_NE(scales.XScale, position * 0.01) << position;
    }
    // Each literal is the double nearest to its decimal, as a correctly rounded division gives: 35
    // / 100.0 equals 0.35, while 35 * 0.01 is slightly larger.
    const struct {
        int Position;
        double Scale;
    } cases[] = {{20, 0.20}, {35, 0.35}, {41, 0.41}, {47, 0.47}, {55, 0.55}, {57, 0.57},
                 {69, 0.69}, {70, 0.70}, {82, 0.82}, {83, 0.83}, {90, 0.90}};
    for (const auto& c : cases) {
        ZoomScales scales;
        scales.SetXZoom(c.Position);
        EXPECT_EQ(scales.XScale, c.Scale) << c.Position;
    }
}

TEST(ZoomScales, YScaleIsExactlyPositionTimesThousandOrHundred)
{
    for (int position = 20; position <= 300; ++position) {
        ZoomScales scales;
        scales.SetYZoom(position);
        EXPECT_EQ(scales.YScale, position * 1000.0) << position;
        scales.SetYFactor(0.1);
        EXPECT_EQ(scales.YScale, position * 100.0) << position;
        EXPECT_EQ(scales.YPosition, position);
        // The factor stays for later zoom changes.
        scales.SetYZoom(position == 300 ? 20 : position + 1);
        // The position is now 21 after 20, or 20 after 300, so 2100 or 2000 is due.
        EXPECT_EQ(scales.YScale, scales.YPosition * 100.0) << position;
    }
}

TEST(ZoomScales, SetYFactorKeepsThePositionAndXScale)
{
    ZoomScales scales;
    scales.SetXZoom(55);
    scales.SetYZoom(60);
    scales.SetYFactor(0.1);
    EXPECT_EQ(scales.YScale, 6000);
    // A new factor replaces the old one; multiplied onto it, YScale would stay at 6000.
    scales.SetYFactor(1.0);
    EXPECT_EQ(scales.YScale, 60000);
    EXPECT_EQ(scales.XScale, 0.55);
}

}  // namespace
}  // namespace lumidip
