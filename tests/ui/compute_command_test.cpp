// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/compute_command.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/error.h"

namespace lumidip {
namespace {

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
        fields.LimbDarkenedLoss = "old 1";
        fields.UniformLoss = "old 2";
    }

    std::string Run()
    {
        try {
            ComputeAndDraw(surface, scales, fields, U',', drawn);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }

    bool Drawn(int x, int y) { return !surface.Empty() && surface.Pixel(x, y) != White; }

    PlotSurface surface;
    ZoomScales scales;
    CommandFields fields;
    PlotContents drawn;
};

TEST_F(ComputeCommandTest, DefaultPlanetLimbDarkenedOnly)
{
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(fields.LimbDarkenedLoss, "0,372 %");
    EXPECT_EQ(fields.UniformLoss, "old 2");
    EXPECT_TRUE(Drawn(330, 273));
    EXPECT_FALSE(Drawn(330, 236));
    EXPECT_EQ(drawn.LimbDarkenedLoss, "0,372 %");
    // The old text in the unticked curve's field is no curve of this command.
    EXPECT_EQ(drawn.UniformLoss, std::nullopt);
    EXPECT_EQ(drawn.Broken, std::nullopt);
    EXPECT_FALSE(drawn.Empty);
}

TEST_F(ComputeCommandTest, BothCurves)
{
    fields.Uniform = true;
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(fields.LimbDarkenedLoss, "0,372 %");
    EXPECT_EQ(fields.UniformLoss, "0,311 %");
    EXPECT_TRUE(Drawn(330, 273));
    EXPECT_TRUE(Drawn(330, 236));
    EXPECT_EQ(drawn.LimbDarkenedLoss, "0,372 %");
    EXPECT_EQ(drawn.UniformLoss, "0,311 %");
    EXPECT_EQ(drawn.Broken, std::nullopt);
}

TEST_F(ComputeCommandTest, NeitherBoxLeavesThePlotEmpty)
{
    fields.LimbDarkened = false;
    EXPECT_EQ(Run(), "");
    EXPECT_TRUE(surface.Empty());
    EXPECT_EQ(fields.LimbDarkenedLoss, "old 1");
    EXPECT_EQ(fields.UniformLoss, "old 2");
    EXPECT_EQ(drawn.LimbDarkenedLoss, std::nullopt);
    EXPECT_EQ(drawn.UniformLoss, std::nullopt);
    EXPECT_TRUE(drawn.Empty);
}

// The web page keeps one PlotContents for the window: a command tells only its own.
TEST_F(ComputeCommandTest, WhatWasDrawnStartsAfreshEachCommand)
{
    fields.Uniform = true;
    fields.Ratio = "abc";
    EXPECT_NE(Run(), "");
    fields.Ratio = "0,05574";
    fields.LimbDarkened = false;
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(drawn.LimbDarkenedLoss, std::nullopt);
    EXPECT_EQ(drawn.UniformLoss, "0,311 %");
    EXPECT_EQ(drawn.Broken, std::nullopt);
    EXPECT_FALSE(drawn.Empty);
}

TEST_F(ComputeCommandTest, UniformCurveDoesNotReadTheCoefficients)
{
    fields.LimbDarkened = false;
    fields.Uniform = true;
    fields.U1 = "abc";
    fields.U2 = "";
    EXPECT_EQ(Run(), "");
    EXPECT_EQ(fields.UniformLoss, "0,311 %");
}

TEST_F(ComputeCommandTest, ParseFailureInTheFirstBranch)
{
    fields.Uniform = true;
    fields.Ratio = "abc";
    EXPECT_EQ(Run(), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_TRUE(surface.Empty());
    EXPECT_EQ(fields.LimbDarkenedLoss, "old 1");
    EXPECT_EQ(fields.UniformLoss, "old 2");
    EXPECT_EQ(drawn.LimbDarkenedLoss, std::nullopt);
    EXPECT_EQ(drawn.UniformLoss, std::nullopt);
    EXPECT_EQ(drawn.Broken, CurveKind::LimbDarkened);
    EXPECT_TRUE(drawn.Empty);
}

TEST_F(ComputeCommandTest, FieldsAreParsedInOrder)
{
    fields.U2 = "x2";
    fields.Impact = "x4";
    EXPECT_EQ(Run(), "'x2' ist kein gültiger Gleitkommawert");
}

TEST_F(ComputeCommandTest, ArithmeticFailureKeepsEarlierSegmentsAndSkipsTheUniformCurve)
{
    fields.Uniform = true;
    fields.U1 = "3";
    fields.U2 = "0";
    EXPECT_EQ(Run(), "Gleitkommadivision durch Null");
    EXPECT_TRUE(Drawn(50, 50));
    EXPECT_FALSE(Drawn(330, 236));
    EXPECT_EQ(fields.LimbDarkenedLoss, "old 1");
    EXPECT_EQ(fields.UniformLoss, "old 2");
    EXPECT_EQ(drawn.LimbDarkenedLoss, std::nullopt);
    EXPECT_EQ(drawn.Broken, CurveKind::LimbDarkened);
    EXPECT_FALSE(drawn.Empty);
}

TEST_F(ComputeCommandTest, FailureInTheUniformBranchKeepsTheFirstReadout)
{
    fields.Uniform = true;
    fields.U1 = "0";
    fields.U2 = "0";
    fields.Ratio = "1E200";  // fine for the limb-darkened run (nothing visible), p² × 100 overflows
    EXPECT_EQ(Run(), "Gleitkommaüberlauf");
    EXPECT_EQ(fields.LimbDarkenedLoss, "-9900,000 %");
    EXPECT_EQ(fields.UniformLoss, "old 2");
    EXPECT_EQ(drawn.LimbDarkenedLoss, "-9900,000 %");
    EXPECT_EQ(drawn.UniformLoss, std::nullopt);
    EXPECT_EQ(drawn.Broken, CurveKind::Uniform);
    // Drawn whole, yet not a pixel in the area.
    EXPECT_TRUE(drawn.Empty);
}

}  // namespace
}  // namespace lumidip
