// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/plot_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/error.h"

namespace lumidip {
namespace {

const TransitParameters DefaultPlanet{0.4378, 0.1538, 0.05574, 0.19};

class PlotCurveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scales.SetYZoom(60);
        scales.SetXZoom(55);
        surface.ClearPlot();
    }

    // Rows of one column that are not white, top to bottom.
    std::string Column(int x)
    {
        std::string rows;
        for (int y = 0; y < PlotSurface::Height; ++y) {
            if (surface.Pixel(x, y) != White) {
                rows += std::to_string(y) + ' ';
            }
        }
        return rows;
    }

    std::optional<std::string> PlotFailure(const TransitParameters& parameters, CurveKind kind)
    {
        try {
            PlotCurve(surface, scales, parameters, kind, drawn);
        } catch (const Error& error) {
            return error.what();
        }
        return std::nullopt;
    }

    PlotSurface surface;
    ZoomScales scales;
    std::vector<PlotPoint> drawn;
};

TEST_F(PlotCurveTest, DefaultPlanetAtInitialZoom)
{
    const double minimum = PlotCurve(surface, scales, DefaultPlanet, CurveKind::LimbDarkened, drawn);
    EXPECT_NEAR(LimbDarkenedLoss(minimum), 0.37203, 5e-6);
    // The polyline starts at (1, 50) and its first point is (0.55, 50): column 0 stays
    // white; the out-of-transit line lies on row 50.
    EXPECT_EQ(Column(0), "");
    EXPECT_EQ(Column(1), "50 ");
    EXPECT_EQ(Column(100), "50 ");
    // Bottom near y = 50 + 60000 × 0.0037203 ≈ 273.2 in the middle (step 600, x = 330).
    EXPECT_EQ(Column(330), "273 274 ");
    EXPECT_LT(surface.Pixel(330, 273).Red, surface.Pixel(330, 274).Red);
    // The last point is (660, 50); nothing beyond it.
    EXPECT_EQ(Column(660), "50 ");
    EXPECT_EQ(Column(662), "");
    EXPECT_EQ(surface.Pixel(330, 273).Red, surface.Pixel(330, 273).Blue);
}

TEST_F(PlotCurveTest, UniformCurveIsGreyAndDrawnOverTheBlackOne)
{
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::LimbDarkened, drawn);
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::Uniform, drawn);
    // Uniform bottom at 50 + 60000 × 0.0031069 ≈ 236.4.
    EXPECT_EQ(Column(330), "236 237 273 274 ");
    const Rgb grey = surface.Pixel(330, 236);
    EXPECT_EQ(grey.Red, grey.Green);
    EXPECT_GT(grey.Red, 128);
    EXPECT_LT(grey.Red, 255);
    // Where both lie on row 50, grey blends into black and stays darker than grey.
    EXPECT_LT(surface.Pixel(100, 50).Red, 128);
}

TEST_F(PlotCurveTest, DeepYZoomCutsTheBottomOff)
{
    scales.SetYZoom(300);  // the bottom would lie near y = 1166
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::LimbDarkened, drawn);
    EXPECT_EQ(Column(330), "");
    // The flanks still cross the lowest row.
    bool flank = false;
    for (int x = 0; x < PlotSurface::Width; ++x) {
        flank = flank || surface.Pixel(x, 499) != White;
    }
    EXPECT_TRUE(flank);
}

TEST_F(PlotCurveTest, WideXZoomPutsTheEgressOffTheSurface)
{
    scales.SetXZoom(90);
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::LimbDarkened, drawn);
    // Step 833 (x = 233, in transit) lands at X ≈ 750: the right edge shows the bottom,
    // not the undimmed line.
    EXPECT_EQ(surface.Pixel(749, 50), White);
    EXPECT_NE(Column(749), "");
    EXPECT_EQ(Column(100), "50 ");
}

TEST_F(PlotCurveTest, CorotFactorTenthOfTheZoom)
{
    scales.SetYFactor(0.1);
    PlotCurve(surface, scales, {0.3695, 0.2774, 0.103863, 0.08}, CurveKind::LimbDarkened, drawn);
    // YScale 6000: bottom near 50 + 6000 × 0.012972 ≈ 127.8.
    EXPECT_EQ(Column(330), "127 128 ");
    EXPECT_GT(surface.Pixel(330, 127).Red, surface.Pixel(330, 128).Red);
}

TEST_F(PlotCurveTest, RunWithoutVisibleStepsDrawsNothing)
{
    PlotCurve(surface, scales, {0, 0, 1, 0}, CurveKind::LimbDarkened, drawn);
    EXPECT_TRUE(surface.Empty());
}

TEST_F(PlotCurveTest, BlankPlanetIsAFlatLine)
{
    PlotCurve(surface, scales, {0, 0, 0, 0}, CurveKind::LimbDarkened, drawn);
    for (int x : {1, 110, 330, 550, 659}) {
        EXPECT_EQ(Column(x), "50 ") << x;
    }
}

TEST_F(PlotCurveTest, PolylineIsHandedBackAsDrawn)
{
    PlotCurve(surface, scales, DefaultPlanet, CurveKind::LimbDarkened, drawn);
    // The start, then the 1200 steps but the 92 that ingress and egress hide.
    ASSERT_EQ(drawn.size(), 1 + 1200 - 92);
    EXPECT_EQ(drawn.front().X, 1.0);
    EXPECT_EQ(drawn.front().Y, 50.0);
    EXPECT_EQ(drawn[1].X, 0.55);
    EXPECT_EQ(drawn[1].Y, 50.0);
    EXPECT_EQ(drawn.back().X, 1200 * 0.55);
    EXPECT_EQ(drawn.back().Y, 50.0);
    // The picture's bottom at column 330 is the vertex of step 600.
    const auto bottom = std::find_if(drawn.begin(), drawn.end(), [](const PlotPoint& p) { return p.X == 600 * 0.55; });
    ASSERT_NE(bottom, drawn.end());
    EXPECT_NEAR(bottom->Y, 273.22, 0.01);
    // A second curve starts its own polyline.
    PlotCurve(surface, scales, {0, 0, 1, 0}, CurveKind::Uniform, drawn);
    EXPECT_TRUE(drawn.empty());
}

TEST_F(PlotCurveTest, ErrorKeepsTheEarlierSegments)
{
    // Each run fails at step 208, after 184 segments up to X = 101.2: N = 0 in the model;
    // Y beyond the 64-bit range at the line's second end, after its first end was blended.
    const struct {
        TransitParameters Parameters;
        const char* Failure;
    } cases[] = {
        {{3, 0, 0.05574, 0.19}, "Gleitkommadivision durch Null"},
        {{3, -6e-17, 0.05574, 0.19}, "Ungültige Gleitkommaoperation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Failure);
        surface.ClearPlot();
        EXPECT_EQ(PlotFailure(c.Parameters, CurveKind::LimbDarkened), c.Failure);
        EXPECT_EQ(Column(100), "50 ");
        EXPECT_EQ(Column(103), "");
        ASSERT_EQ(drawn.size(), 1 + 184);
        EXPECT_EQ(drawn.back().X, 184 * 0.55);
        EXPECT_EQ(drawn.back().Y, 50.0);
    }
}

TEST_F(PlotCurveTest, YBeyondTheDoubleRangeOverflows)
{
    // N = 1.7e-307 makes I about 6e306 on the disk; F then fits, but Y = 60000 × (1 − F)
    // does not.
    EXPECT_EQ(PlotFailure({3, -1e-306, 0.05574, 0.19}, CurveKind::LimbDarkened), "Gleitkommaüberlauf");
    EXPECT_EQ(Column(100), "50 ");
    EXPECT_EQ(drawn.size(), 1 + 184);
}

TEST_F(PlotCurveTest, NearlyZeroNormalisationSendsTheCurveFarAwayAndFinishes)
{
    // Y reaches about 5e7 and 1e12 and beyond: long segments, cut off by the surface.
    for (double u1 : {2.99999, 2.9999999999}) {
        surface.ClearPlot();
        PlotCurve(surface, scales, {u1, 0, 0.05574, 0.19}, CurveKind::LimbDarkened, drawn);
        EXPECT_EQ(Column(50), "50 ") << u1;
        EXPECT_EQ(Column(600), "50 ") << u1;
    }
}

}  // namespace
}  // namespace lumidip
