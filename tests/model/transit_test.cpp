// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/transit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/error.h"
#include "ui/number_text.h"

namespace lumidip {
namespace {

struct CurveRun {
    std::vector<CurveSample> Samples;
    double Minimum = 0;
};

CurveRun Compute(const TransitParameters& parameters, CurveKind kind)
{
    CurveRun run;
    run.Minimum = ComputeCurve(parameters, kind, [&](const CurveSample& s) { run.Samples.push_back(s); });
    return run;
}

// Runs a curve that must fail; returns the message and the samples handed out before it.
std::string Failure(const TransitParameters& parameters, CurveKind kind, std::vector<CurveSample>* delivered = nullptr)
{
    std::vector<CurveSample> samples;
    try {
        ComputeCurve(parameters, kind, [&](const CurveSample& s) { samples.push_back(s); });
    } catch (const Error& error) {
        if (delivered != nullptr) {
            *delivered = samples;
        }
        return error.what();
    }
    return "no error";
}

struct Planet {
    const char* Name;
    TransitParameters Parameters;
    int VisibleSteps;
    double LimbDarkenedLoss;  // to the five decimals of the published table
    double UniformLoss;
    const char* LimbDarkenedText;
    const char* UniformText;
};

const Planet Planets[] = {
    {"Toi 1452 b", {0.4378, 0.1538, 0.05574, 0.19}, 1108, 0.37203, 0.31069, "0,372 %", "0,311 %"},
    {"Corot 4b", {0.3695, 0.2774, 0.103863, 0.08}, 1034, 1.29722, 1.07875, "1,297 %", "1,079 %"},
    // The uniform loss lies on the rounding boundary 0.3025; its order of evaluation
    // puts it just above.
    {"Toi 1468 c", {0.58, 0.00001, 0.055, 0.6}, 1090, 0.33150, 0.30250, "0,332 %", "0,303 %"},
    {"Gliese 486 b", {0.28689, 0.46809, 0.03632, 0.21}, 1142, 0.15858, 0.13191, "0,159 %", "0,132 %"},
    {"LHS 1140 b", {0.231, 0.517, 0.0713, 0.183}, 1084, 0.60503, 0.50837, "0,605 %", "0,508 %"},
    // Rp = 0 and yo = 0: d = |x|, and the two steps with d exactly 400 are not visible.
    {"Exoplanet neu", {0, 0, 0, 0}, 1198, 0, 0, "0,000 %", "0,000 %"},
    // R + Rp = 800 exceeds every d and R − Rp = 0 lies below every d: nothing is visible,
    // and the minimum keeps its start value 100.
    {"p = 1, b = 0", {0, 0, 1, 0}, 0, -9900, 100, "-9900,000 %", "100,000 %"},
    // The chord misses the disk, yet the uniform loss still reports p² × 100.
    {"b = 1.2", {0.4378, 0.1538, 0.05, 1.2}, 1200, 0, 0.25, "0,000 %", "0,250 %"},
};

TEST(ComputeCurve, PlanetsTable)
{
    for (const Planet& planet : Planets) {
        SCOPED_TRACE(planet.Name);
        const CurveRun limb = Compute(planet.Parameters, CurveKind::LimbDarkened);
        const CurveRun uniform = Compute(planet.Parameters, CurveKind::Uniform);
        EXPECT_EQ(limb.Samples.size(), static_cast<std::size_t>(planet.VisibleSteps));
        EXPECT_EQ(uniform.Samples.size(), static_cast<std::size_t>(planet.VisibleSteps));

        const double limbLoss = LimbDarkenedLoss(limb.Minimum);
        const double uniformLoss = UniformLoss(planet.Parameters.Ratio);
        EXPECT_NEAR(limbLoss, planet.LimbDarkenedLoss, 5e-6);
        EXPECT_NEAR(uniformLoss, planet.UniformLoss, 5e-6);
        EXPECT_EQ(FormatReadout(limbLoss, U','), planet.LimbDarkenedText);
        EXPECT_EQ(FormatReadout(uniformLoss, U','), planet.UniformText);
    }
}

TEST(ComputeCurve, DefaultPlanetVisibility)
{
    const CurveRun run = Compute({0.4378, 0.1538, 0.05574, 0.19}, CurveKind::LimbDarkened);
    ASSERT_FALSE(run.Samples.empty());
    EXPECT_EQ(run.Samples.front().Index, 1);
    for (const CurveSample& s : run.Samples) {
        const int x = std::abs(s.Index - 600);
        EXPECT_TRUE(x <= 369 || x >= 416) << s.Index;
        EXPECT_TRUE(s.Visible);
    }
    for (std::size_t k = 1; k < run.Samples.size(); ++k) {
        EXPECT_LT(run.Samples[k - 1].Index, run.Samples[k].Index);
    }
}

TEST(ComputeCurve, UniformFluxIsOneOffTheDiskAndOneMinusPSquaredOnIt)
{
    const double p = 0.05574;
    for (const CurveSample& s : Compute({9, 9, p, 0.19}, CurveKind::Uniform).Samples) {
        const int x = std::abs(s.Index - 600);
        EXPECT_EQ(s.Flux, x <= 369 ? 1 - p * p * 1 : 1.0) << s.Index;
    }
}

TEST(ComputeCurve, SignOfImpactDoesNotMatter)
{
    const CurveRun plus = Compute({0.4378, 0.1538, 0.05574, 0.19}, CurveKind::LimbDarkened);
    const CurveRun minus = Compute({0.4378, 0.1538, 0.05574, -0.19}, CurveKind::LimbDarkened);
    ASSERT_EQ(plus.Samples.size(), minus.Samples.size());
    for (std::size_t k = 0; k < plus.Samples.size(); ++k) {
        EXPECT_EQ(plus.Samples[k].Index, minus.Samples[k].Index);
        EXPECT_EQ(plus.Samples[k].Flux, minus.Samples[k].Flux);
    }
    EXPECT_EQ(plus.Minimum, minus.Minimum);
}

TEST(ComputeCurve, ZeroNormalisationFailsAtTheFirstStepOnTheDisk)
{
    // u1/3 + u2/6 = 1: step 208 is the first with d ≤ 400, after 184 visible steps.
    std::vector<CurveSample> delivered;
    EXPECT_EQ(Failure({3, 0, 0.05574, 0.19}, CurveKind::LimbDarkened, &delivered), "Gleitkommadivision durch Null");
    EXPECT_EQ(delivered.size(), 184u);
    EXPECT_EQ(delivered.back().Index, 184);
    // The uniform law has no normalisation.
    EXPECT_EQ(Compute({3, 0, 0.05574, 0.19}, CurveKind::Uniform).Samples.size(), 1108u);
}

TEST(ComputeCurve, ZeroOverZeroIsAnInvalidOperation)
{
    // Found by search: N is exactly 0 in doubles, and so is the numerator at step 201,
    // the first on the disk for yo = 2.
    std::vector<CurveSample> delivered;
    EXPECT_EQ(Failure({5.239950433349694, -4.4799008666993885, 0, -0.005}, CurveKind::LimbDarkened, &delivered),
              "Ungültige Gleitkommaoperation");
    EXPECT_EQ(delivered.size(), 200u);
}

TEST(ComputeCurve, ZeroNormalisationIsHarmlessWhenNoStepReachesTheDisk)
{
    const CurveRun run = Compute({3, 0, 0.05, 1.2}, CurveKind::LimbDarkened);
    EXPECT_EQ(run.Samples.size(), 1200u);
    EXPECT_EQ(run.Minimum, 1);
}

TEST(ComputeCurve, OverflowOfNamedValues)
{
    constexpr double max = std::numeric_limits<double>::max();
    std::vector<CurveSample> delivered{CurveSample{}};
    // The chord position (b + 1) × 400 fails before the first step.
    EXPECT_EQ(Failure({0, 0, 0.05, 1e306}, CurveKind::Uniform, &delivered), "Gleitkommaüberlauf");
    EXPECT_TRUE(delivered.empty());
    // A minute u2 leaves N a subnormal, and I exceeds the double range at step 208.
    EXPECT_EQ(Failure({3, 1e-310, 0.05574, 0.19}, CurveKind::LimbDarkened, &delivered), "Gleitkommaüberlauf");
    EXPECT_EQ(delivered.size(), 184u);
    // Negative ratios make every step visible; p² × I then exceeds the range on the disk.
    // Step 200 (d = 400) is the first on the disk.
    EXPECT_EQ(Failure({0, 0, -1e160, 0}, CurveKind::Uniform, &delivered), "Gleitkommaüberlauf");
    EXPECT_EQ(delivered.size(), 199u);
    EXPECT_EQ(Failure({0, 0, -1e160, 0}, CurveKind::LimbDarkened), "Gleitkommaüberlauf");
    EXPECT_EQ(Failure({0, 0, 0, 0}, CurveKind::Uniform), "no error");
    EXPECT_THROW(LimbDarkenedLoss(-max), Error);
    EXPECT_THROW(UniformLoss(1e155), Error);
}

TEST(ComputeCurve, WideIntermediatesDoNotFail)
{
    // yo² overflows a double but the distance √(x² + yo²) = |yo| fits; p² overflows but
    // I is 0 off the disk, so F = 1.
    const CurveRun run = Compute({0.4378, 0.1538, 1e160, 1e200}, CurveKind::LimbDarkened);
    EXPECT_EQ(run.Samples.size(), 1200u);
    EXPECT_EQ(run.Minimum, 1);
    // A numerator beyond the double range divided by a large N gives an I that fits.
    const double big = 1.5e308;
    EXPECT_EQ(Failure({-big, -big, 0.05, 0}, CurveKind::LimbDarkened), "no error");
    // (1 − (1 − p²)) × 100 overflows p² in doubles, but the result fits.
    EXPECT_NEAR(UniformLoss(1e153), 1e308, 1e293);
    EXPECT_EQ(LimbDarkenedLoss(100), -9900);
}

TEST(ComputeCurve, CallbackRunsBeforeTheNextStep)
{
    // An exception from the callback stops the walk at once.
    int calls = 0;
    EXPECT_THROW(ComputeCurve({0.4378, 0.1538, 0.05574, 0.19}, CurveKind::LimbDarkened,
                              [&](const CurveSample& s) {
                                  ++calls;
                                  if (s.Index == 3) {
                                      Fail(message::Overflow);
                                  }
                              }),
                 Error);
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace lumidip
