// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/repeated_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "model/double_bits.h"

namespace lumidip {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Tiny = std::numeric_limits<double>::denorm_min();  // 2^−1074
constexpr std::uint64_t Forever = std::numeric_limits<std::uint64_t>::max();

double LiteralSum(double start, double step, std::uint64_t count)
{
    double sum = start;
    for (std::uint64_t i = 0; i < count; ++i) {
        sum = sum + step;
    }
    return sum;
}

std::string Describe(double start, double step, std::uint64_t count)
{
    std::ostringstream text;
    text << std::hexfloat << "start " << start << ", step " << step << ", count " << count;
    return text.str();
}

// Bits, not values: −0 and +0 must not pass for each other, nor two NaNs for equal.
void ExpectLiteral(double start, double step, std::uint64_t count)
{
    const double expected = LiteralSum(start, step, count);
    const double actual = RepeatedSum(start, step, count);
    EXPECT_EQ(BitsOf(actual), BitsOf(expected))
        << Describe(start, step, count) << std::hexfloat << ": got " << actual << ", literal " << expected;
}

struct Triple {
    const char* Why;
    double Start;
    double Step;
    std::uint64_t Count;
};

const Triple CornerCases[] = {
    {"no additions", 1.5, 1.0, 0},
    {"one addition", 1.5, 0x1p-60, 1},
    {"half a unit from an even significand: a tie that never moves", 1.0, 0x1p-53, 50},
    {"half a unit from an odd significand: one move to even, then stuck", 1.0 + 0x1p-52, 0x1p-53, 50},
    {"one and a half units from an even significand: every tie adds 2", 1.0, 3 * 0x1p-53, 5000},
    {"one and a half units from an odd significand: the first tie adds 1", 1.0 + 0x1p-52, 3 * 0x1p-53, 5000},
    {"two and a half units from an odd start", 1.0 + 0x1p-52, 5 * 0x1p-53, 5000},
    {"negative tie steps on a negative sum", -1.0 - 0x1p-52, -3 * 0x1p-53, 5000},
    {"ties up across a binade boundary, where they stop being ties", 2.0 - 40 * 0x1p-52, 3 * 0x1p-53, 200},
    {"ties down across a binade boundary into the finer grid", 1.0 + 40 * 0x1p-52, -3 * 0x1p-53, 200},
    {"landing exactly on the lower edge of a binade, then below it", 1.0 + 4 * 0x1p-52, -0x1p-52, 20},
    {"ties below 2^52, plain rounding up to whole units above it", 0x1p52 - 10, 0.75, 40},
    {"a third, which rounds at every step", 0.0, 1.0 / 3, 100000},
    {"a tenth across zero", 1.0, -0.1, 100000},
    {"exact subnormal steps across zero", 7 * Tiny, -3 * Tiny, 10},
    {"exactly zero on the way: +0, and on past it", 3 * Tiny, -Tiny, 3},
    {"from subnormals into the normal binades", 0.0, 1e-310, 1u << 20},
    {"the smallest step up to 2^-1021, where it becomes a tie and sticks", 0x1p-1021 - 1000 * Tiny, Tiny, 3000},
    {"the smallest normal binade shares the subnormal grid", -0x1p-1021 + 5 * Tiny, -Tiny, 20},
    {"+0 plus −0 stays +0", 0.0, -0.0, 5},
    {"−0 plus +0 becomes +0", -0.0, 0.0, 5},
    {"−0 plus −0 stays −0", -0.0, -0.0, 5},
    {"a zero step leaves a normal value alone", 3.25, 0.0, 5},
    {"a step larger than the binade", 1e-300, 1.0, 100},
    {"integers through a hundred binades and zero", -0x1p21, 1.0, 1u << 22},
    {"near 1 with a tie in the top binade only", -0x1p21 - 0.5, 1.0 - 0x1p-33, 1u << 22},
    {"growing to the largest double and past it to infinity", 1e308, 1e305, 2000},
    {"an infinite step", 1.0, Infinity, 3},
    {"infinity plus minus infinity", -Infinity, Infinity, 3},
    {"an infinite start", Infinity, -1.0, 3},
    {"a NaN start", NaN, 1.0, 3},
    {"a NaN step", 1.0, NaN, 3},
};

TEST(RepeatedSum, MatchesLiteralAdditionOnCorners)
{
    for (const Triple& corner : CornerCases) {
        SCOPED_TRACE(corner.Why);
        ExpectLiteral(corner.Start, corner.Step, corner.Count);
    }
}

// A start at a random binade boundary (or zero) minus a random share of the run, so the
// run crosses the boundary; steps around one unit of the start's grid, a third of them
// exact ties.
TEST(RepeatedSum, MatchesLiteralAdditionAcrossRandomBoundaries)
{
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-1074, 60);
    std::uniform_int_distribution<int> spacing(-4, 12);
    std::uniform_int_distribution<std::uint64_t> count(1, 3000);
    std::uniform_int_distribution<int> odd(0, 6);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        const int e = exponent(random);
        const double boundary = (random() % 8 == 0) ? 0.0 : std::ldexp(1.0, e) * ((random() % 2) ? 1 : -1);
        const double ulp = std::ldexp(1.0, std::max(e - 52, -1074));
        double step = 0;
        if (random() % 3 == 0) {
            step = (2 * odd(random) + 1) * ulp / 2;  // an odd multiple of half a unit: a tie
        } else {
            step = std::ldexp(1.0 + unit(random), spacing(random)) * ulp;
        }
        if (random() % 2) {
            step = -step;
        }
        const std::uint64_t n = count(random);
        const double start = boundary - step * static_cast<double>(n) * unit(random);
        ExpectLiteral(start, step, n);
    }
}

TEST(RepeatedSum, MatchesLiteralAdditionOnLongRuns)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> start(-3e6, 3e6);
    std::uniform_real_distribution<double> step(-1.0, 1.0);
    for (int i = 0; i < 8; ++i) {
        ExpectLiteral(start(random), step(random), 3'000'000);
    }
}

// Expectations by hand: the step falls to half a unit or less when the sum reaches the
// binade of 2^50 (for 0.1), 2^52 (for a third) or 2^53 (for 1), and every value on the
// way there is a multiple of the finer grid, so the sum lands on the power of two exactly.
TEST(RepeatedSum, CountsBeyondAnyLoopStickWhereTheStepVanishes)
{
    EXPECT_EQ(RepeatedSum(0.0, 0.1, Forever), 0x1p50);
    EXPECT_EQ(RepeatedSum(0.0, -0.1, Forever), -0x1p50);
    EXPECT_EQ(RepeatedSum(0.0, 1.0 / 3, Forever), 0x1p52);
    EXPECT_EQ(RepeatedSum(0.0, 1.0, Forever), 0x1p53);
    EXPECT_EQ(RepeatedSum(-0x1p53, 1.0, Forever), 0x1p53);
    EXPECT_EQ(RepeatedSum(1e300, -1.0, Forever), 1e300);
}

}  // namespace
}  // namespace lumidip
