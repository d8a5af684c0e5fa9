// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/compute_command.h"

#include <gtest/gtest.h>

#include "model/error.h"

namespace lumidip {
namespace {

// The command says which polylines it drew, so that the sound plays the picture.
class ComputeCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scales.SetYZoom(60);
        scales.SetXZoom(55);
        fields.U1 = "0,4378";
        fields.U2 = "0,1538";
        fields.Ratio = "0,05574";
        fields.Impact = "0,19";
        fields.Uniform = true;
    }

    PlotSurface surface;
    ZoomScales scales;
    CommandFields fields;
    PlotContents drawn;
};

TEST_F(ComputeCommandTest, BothCurvesDrawnWhole)
{
    ComputeAndDraw(surface, scales, fields, U',', drawn);
    EXPECT_EQ(drawn.Curves.LimbDarkened.size(), 1 + 1200 - 92);
    EXPECT_EQ(drawn.Curves.Uniform.size(), 1 + 1200 - 92);
    // Only the ticked curve, and nothing left of the command before.
    fields.LimbDarkened = false;
    ComputeAndDraw(surface, scales, fields, U',', drawn);
    EXPECT_TRUE(drawn.Curves.LimbDarkened.empty());
    EXPECT_EQ(drawn.Curves.Uniform.size(), 1 + 1200 - 92);
}

TEST_F(ComputeCommandTest, BrokenCurveKeepsItsPartAndTheNextDoesNotRun)
{
    // N = 0: the limb-darkened run fails at step 208, after 184 segments.
    fields.U1 = "3";
    fields.U2 = "0";
    EXPECT_THROW(ComputeAndDraw(surface, scales, fields, U',', drawn), Error);
    EXPECT_EQ(drawn.Broken, CurveKind::LimbDarkened);
    EXPECT_EQ(drawn.Curves.LimbDarkened.size(), 1 + 184);
    EXPECT_TRUE(drawn.Curves.Uniform.empty());
}

}  // namespace
}  // namespace lumidip
