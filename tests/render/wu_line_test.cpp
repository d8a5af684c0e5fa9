// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/wu_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/error.h"
#include "tests/render/literal_wu_line.h"

namespace lumidip {
namespace {

constexpr double PlusInfinity = std::numeric_limits<double>::infinity();
constexpr double QuietNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t SurfacePixels = std::size_t{PlotSurface::Width} * PlotSurface::Height;

struct Line {
    double X0 = 0;
    double Y0 = 0;
    double X1 = 0;
    double Y1 = 0;
};

std::string Describe(const Line& line)
{
    std::ostringstream text;
    text << std::hexfloat << "(" << line.X0 << ", " << line.Y0 << ") -> (" << line.X1 << ", " << line.Y1 << ")";
    return text.str();
}

std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

std::string Draw(PlotSurface& surface, Rgb colour, const Line& line)
{
    return ErrorOf([&] { DrawWuLine(surface, colour, line.X0, line.Y0, line.X1, line.Y1); });
}

// Empty when both are equal, otherwise where and how they first differ.
std::string PictureDifference(const PlotSurface& actual, const PlotSurface& expected)
{
    if (actual.Empty() != expected.Empty()) {
        return actual.Empty() ? "the area is empty, expected a picture" : "a picture, expected an empty area";
    }
    if (actual.Empty()) {
        return "";
    }
    if (std::memcmp(actual.Bits(), expected.Bits(), SurfacePixels * sizeof(std::uint32_t)) == 0) {
        return "";
    }
    for (std::size_t i = 0; i < SurfacePixels; ++i) {
        if (actual.Bits()[i] != expected.Bits()[i]) {
            std::ostringstream text;
            text << "pixel (" << i % PlotSurface::Width << ", " << i / PlotSurface::Width << ") is " << std::hex
                 << actual.Bits()[i] << ", expected " << expected.Bits()[i];
            return text.str();
        }
    }
    return "";
}

bool Holds(const PixelRegion& outer, const PixelRegion& inner)
{
    return inner.Empty() || (outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
                             outer.Bottom >= inner.Bottom);
}

// Draws the lines one after another onto one surface, which starts empty, with the
// bounded-cost line and with the literal transcription, and stops at the first line
// after which error or picture differ.
void ExpectLikeLiteral(const std::vector<Line>& lines, const std::vector<Rgb>& colours)
{
    PlotSurface bounded;
    PlotSurface literal;
    bounded.ClearPlot();
    literal.ClearPlot();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const Rgb colour = colours[i % colours.size()];
        bounded.Shown();
        literal.Shown();
        const std::string expectedError =
            ErrorOf([&] { DrawLiteralWuLine(literal, colour, line.X0, line.Y0, line.X1, line.Y1); });
        const std::string actualError = Draw(bounded, colour, line);
        ASSERT_EQ(actualError, expectedError) << "line " << i << ": " << Describe(line);
        const std::string difference = PictureDifference(bounded, literal);
        ASSERT_EQ(difference, "") << "line " << i << ": " << Describe(line);
        // The literal line counts each pixel it writes; the bounded one may count more.
        ASSERT_TRUE(Holds(bounded.ChangedRegion(), literal.ChangedRegion())) << "line " << i << ": " << Describe(line);
    }
}

// ---------------------------------------------------------------------------------------
// Number helpers and the blend

TEST(WuLineNumbers, FracCarriesTheSign)
{
    EXPECT_EQ(Frac(-0.25), -0.25);
    EXPECT_EQ(Frac(2.75), 0.75);
    EXPECT_EQ(Frac(-2.75), -0.75);
    EXPECT_EQ(Frac(1e300), 0.0);  // beyond 2^52 every double is whole
    EXPECT_EQ(RFPart(-0.25), 1.25);
    EXPECT_EQ(RFPart(2.75), 0.25);
    EXPECT_EQ(RFPart(3.0), 1.0);
}

struct BlendCase {
    const char* Why;
    Rgb Old;
    Rgb Line;
    double Weight;
    Rgb Expected;
};

const BlendCase BlendCases[] = {
    {"grey at 0.5 into white: 191.5 rounds to the even 192", White, Grey, 0.5, {192, 192, 192}},
    {"black at 0.5 into white: 127.5 rounds to the even 128", White, Black, 0.5, {128, 128, 128}},
    {"black at 0.95 into white: 12.75 rounds up", White, Black, 0.95, {13, 13, 13}},
    {"black at 0.5 into 13: 6.5 rounds to the even 6", {13, 13, 13}, Black, 0.5, {6, 6, 6}},
    {"weight 0 keeps the pixel", {1, 2, 3}, Black, 0.0, {1, 2, 3}},
    {"weight 1 paints the line colour", {1, 2, 3}, Grey, 1.0, Grey},
    {"channels blend independently", {255, 0, 128}, {0, 255, 64}, 0.25, {191, 64, 112}},
    {"a negative weight gives 261.9, stored as its low 8 bits 6", White, Black, -0.027, {6, 6, 6}},
    {"weight 1.5: −127.5 rounds to the even −128, stored as 128", White, Black, 1.5, {128, 128, 128}},
    {"weight 2: −255 is stored as 1", White, Black, 2.0, {1, 1, 1}},
    {"weight 3.9 of grey into black: 499.2 rounds to 499, stored as 243", Black, Grey, 3.9, {243, 243, 243}},
};

TEST(WuLineBlend, RoundsHalfToEvenAndKeepsTheLowEightBits)
{
    for (const BlendCase& blend : BlendCases) {
        SCOPED_TRACE(blend.Why);
        PlotSurface surface;
        surface.SetPixel(3, 4, blend.Old);
        BlendPixel(surface, false, blend.Line, 3, 4, blend.Weight);
        EXPECT_EQ(surface.Pixel(3, 4), blend.Expected);
    }
}

TEST(WuLineBlend, SteepExchangesColumnAndRow)
{
    PlotSurface surface;
    BlendPixel(surface, true, Black, 3, 7, 1.0);
    EXPECT_EQ(surface.Pixel(7, 3), Black);
    EXPECT_EQ(surface.Pixel(3, 7), White);
}

TEST(WuLineBlend, OutsideTheSurfaceChangesNothing)
{
    const std::int64_t far = std::int64_t{1} << 40;
    PlotSurface surface;
    surface.Shown();
    int changes = 0;
    surface.SetChangeHandler([&] { ++changes; });
    const std::int64_t outside[][2] = {{-1, 0}, {750, 0}, {0, 500}, {749, -1}, {far, 3}, {3, -far}};
    for (const auto& [a, b] : outside) {
        BlendPixel(surface, false, Black, a, b, 1.0);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(PictureDifference(surface, PlotSurface{}), "");
}

// ---------------------------------------------------------------------------------------
// Lines whose every pixel is known by hand

struct Pixel {
    std::int32_t X;
    std::int32_t Y;
    Rgb Colour;
};

struct HandCase {
    const char* Why;
    Line Drawn;
    std::vector<Pixel> NotWhite;  // every other pixel stays white
};

const Rgb Half{128, 128, 128};  // black at weight 0.5 into white

std::vector<Pixel> Column(std::int32_t x, std::int32_t firstRow, std::int32_t lastRow, Rgb colour)
{
    std::vector<Pixel> pixels;
    for (std::int32_t y = firstRow; y <= lastRow; ++y) {
        pixels.push_back({x, y, colour});
    }
    return pixels;
}

std::vector<Pixel> Join(std::vector<std::vector<Pixel>> parts)
{
    std::vector<Pixel> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

std::vector<Pixel> Row(std::int32_t y, std::int32_t firstColumn, std::int32_t lastColumn, Rgb colour)
{
    std::vector<Pixel> pixels;
    for (std::int32_t x = firstColumn; x <= lastColumn; ++x) {
        pixels.push_back({x, y, colour});
    }
    return pixels;
}

std::vector<Pixel> Diagonal()
{
    std::vector<Pixel> pixels;
    for (std::int32_t x = 0; x < PlotSurface::Height; ++x) {
        pixels.push_back({x, x, Half});
        pixels.push_back({x, x + 1, Half});
    }
    pixels.pop_back();  // (499, 500) is below the surface
    return pixels;
}

const std::vector<HandCase>& HandCases()
{
    static const std::vector<HandCase> cases{
        {"backwards and sub-pixel: both ends land in column 1, whose pixel (1, 50) is blended at 0.95 "
         "to 13 and then at 0.5 to the even 6; (1, 51) gets weight 0",
         {1, 50, 0.55, 50},
         {{1, 50, {6, 6, 6}}}},
        {"vertical: the ends get the gaps 0.5, the rows between weight 1, column 11 weight 0",
         {10, 20, 10, 30},
         Join({{{10, 20, Half}}, Column(10, 21, 29, Black), {{10, 30, Half}}})},
        {"identical end points: only the two end blends, each with gap 0.5", {5, 7, 5, 7}, {{5, 7, {64, 64, 64}}}},
        {"past the right edge: drawn up to column 749, the rest dropped without error", {740, 100, 1080, 100},
         Join({{{740, 100, Half}}, Row(100, 741, 749, Black)})},
        {"an end point extrapolated above the top edge: the weights −0.027 and −0.006 leave 6",
         {0.6, 0.01, 0.7, 0.0},
         {{1, 0, {6, 6, 6}}}},
        {"2·10^12 long and level: intery stays 100.25 exactly", {-1e12, 100.25, 1e12, 100.25},
         Join({Row(100, 0, 749, {64, 64, 64}), Row(101, 0, 749, {191, 191, 191})})},
        {"10^12 long at gradient 1: whole steps are exact there, so intery is 0.5 at column 0",
         {-1e12, -1e12 + 0.5, 1e12, 1e12 + 0.5},
         Diagonal()},
        // 1.8·10^19 rows: the column advances by 749 / 1.8e19 ≈ 4.2e-17 a row, one unit of
        // the grid below 0.5 but less than half a unit above it, so it stops at exactly 0.5
        // long before row 0 and the line comes out as a band at the left edge.
        {"1.8·10^19 long: intery sticks at 0.5", {0, -9e18, 749, 9e18},
         Join({Column(0, 0, 499, Half), Column(1, 0, 499, Half)})},
        {"1.8·10^19 long the other way: intery sticks at 749 from the start", {749, -9e18, 0, 9e18},
         Column(749, 0, 499, Black)},
        // dx and dy round to 2^64, so the gradient is 1, which vanishes beside −2^63.
        {"across the whole 64-bit range: intery sticks at −2^63, nothing is drawn",
         {-0x1p63, -0x1p63, 0x1p63 - 1024, 0x1p63 - 1024},
         {}},
    };
    return cases;
}

TEST(WuLine, DrawsTheHandComputedPixels)
{
    for (const HandCase& hand : HandCases()) {
        SCOPED_TRACE(hand.Why);
        PlotSurface expected;
        for (const Pixel& pixel : hand.NotWhite) {
            expected.SetPixel(pixel.X, pixel.Y, pixel.Colour);
        }
        PlotSurface surface;
        ASSERT_EQ(Draw(surface, Black, hand.Drawn), "");
        EXPECT_EQ(PictureDifference(surface, expected), "");
    }
}

TEST(WuLine, StartsAFreshWhitePictureEvenWhenNothingLands)
{
    PlotSurface surface;
    surface.ClearPlot();
    ASSERT_EQ(Draw(surface, Black, {-100, -100, -50, -60}), "");
    EXPECT_EQ(PictureDifference(surface, PlotSurface{}), "");
}

TEST(WuLine, FailingBeforeTheFirstBlendLeavesTheAreaEmpty)
{
    PlotSurface surface;
    surface.ClearPlot();
    EXPECT_EQ(Draw(surface, Black, {QuietNaN, 5, 10, 5}), message::InvalidOperation);
    EXPECT_TRUE(surface.Empty());
    EXPECT_EQ(Draw(surface, Black, {-1e308, 5, 1e308, 5}), message::Overflow);
    EXPECT_TRUE(surface.Empty());
}

// Where the error is raised decides what is drawn before it: the first end point's blends
// happen before the second end point is rounded.
struct ErrorCase {
    const char* Why;
    Line Drawn;
    std::string_view Message;
    bool FirstEndDrawn;
};

const ErrorCase ErrorCases[] = {
    {"an extent beyond the double range", {-1e308, 10, 1e308, 20}, message::Overflow, false},
    {"a steep extent beyond the double range", {10, 1e308, 20, -1e308}, message::Overflow, false},
    {"NaN as the start column: the end points are exchanged, and the NaN gradient makes ye NaN",
     {QuietNaN, 10, 20, 30}, message::InvalidOperation, false},
    {"NaN as the end row: the gradient is NaN, so is ye of the first end", {10, 10, 20, QuietNaN},
     message::InvalidOperation, false},
    {"an infinite end column: rounded in the second end point", {10, 10, PlusInfinity, 12},
     message::InvalidOperation, true},
    {"an infinite end row: steep, the gradient is 0, rounded in the second end point", {10, 10, 12, PlusInfinity},
     message::InvalidOperation, true},
    {"minus infinity: exchanged to the front", {10, 10, -PlusInfinity, 12}, message::InvalidOperation, false},
    {"a column of 2^63, just beyond the 64-bit range", {10, 10, 0x1p63, 12}, message::InvalidOperation, true},
    {"a row of 10^300 on a level line: its floor is beyond the 64-bit range", {10, 1e300, 20, 1e300},
     message::InvalidOperation, false},
};

TEST(WuLine, RaisesTheErrorOfTheStepThatCannotRound)
{
    for (const ErrorCase& error : ErrorCases) {
        SCOPED_TRACE(error.Why);
        PlotSurface surface;
        surface.Shown();
        EXPECT_EQ(Draw(surface, Black, error.Drawn), error.Message);
        EXPECT_EQ(surface.Pixel(10, 10) != White, error.FirstEndDrawn);
        PixelRegion firstEnd;
        firstEnd.Include(10, 10);
        EXPECT_EQ(Holds(surface.ChangedRegion(), firstEnd), error.FirstEndDrawn) << "the face must be told";
    }
}

// ---------------------------------------------------------------------------------------
// Against the literal transcription on seeded random lines

using Random = std::mt19937_64;

double Uniform(Random& random, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(random);
}

bool Coin(Random& random)
{
    return random() % 2 == 0;
}

Line Exchanged(const Line& line)
{
    return {line.Y0, line.X0, line.Y1, line.X1};
}

Line Reversed(const Line& line)
{
    return {line.X1, line.Y1, line.X0, line.Y0};
}

Line EitherDirection(Random& random, Line line)
{
    if (Coin(random)) {
        line = Reversed(line);
    }
    return line;
}

Line ShortLine(Random& random)
{
    const double x = Uniform(random, -30, 780);
    const double y = Uniform(random, -30, 530);
    return {x, y, x + Uniform(random, -12, 12), y + Uniform(random, -12, 12)};
}

Line AcrossEdges(Random& random)
{
    return {Uniform(random, -800, 1550), Uniform(random, -800, 1300), Uniform(random, -800, 1550),
            Uniform(random, -800, 1300)};
}

Line NegativeCoordinates(Random& random)
{
    return {Uniform(random, -3000, 40), Uniform(random, -3000, 40), Uniform(random, -3000, 40),
            Uniform(random, -3000, 40)};
}

// End points on quarters, some nudged by a unit in the last place: halves round to
// even, and gaps of exactly 0 and 1 occur.
double NearQuarter(Random& random, double low, double high)
{
    const double quarter = std::round(Uniform(random, low, high) * 4) / 4;
    switch (random() % 4) {
    case 0: return std::nextafter(quarter, -PlusInfinity);
    case 1: return std::nextafter(quarter, PlusInfinity);
    default: return quarter;
    }
}

Line BetweenPixels(Random& random)
{
    const double x = NearQuarter(random, -5, 755);
    const double y = NearQuarter(random, -5, 505);
    const double reach = Coin(random) ? 3 : 200;
    return {x, y, NearQuarter(random, x - reach, x + reach), NearQuarter(random, y - reach, y + reach)};
}

// One end on the surface, the other up to 2 million pixels away in any direction.
Line OneEndFar(Random& random)
{
    const double x = Uniform(random, 0, 750);
    const double y = Uniform(random, 0, 500);
    const double angle = Uniform(random, 0, 2 * std::numbers::pi);
    const double length = Uniform(random, 0, 2e6);
    return EitherDirection(random, {x, y, x + length * std::cos(angle), y + length * std::sin(angle)});
}

// Through a point of the surface, with both ends up to a million pixels away.
Line ThroughFromFar(Random& random)
{
    const double x = Uniform(random, 0, 750);
    const double y = Uniform(random, 0, 500);
    const double angle = Uniform(random, 0, 2 * std::numbers::pi);
    const double before = Uniform(random, 0, 1e6);
    const double after = Uniform(random, 0, 1e6);
    return {x - before * std::cos(angle), y - before * std::sin(angle), x + after * std::cos(angle),
            y + after * std::sin(angle)};
}

// Nearly level and long: the tiny gradient rounds at every addition to intery.
Line NearlyLevel(Random& random)
{
    const double y = Uniform(random, 0, 500);
    const Line line{Uniform(random, -1e6, 0), y, Uniform(random, 750, 1e6), y + Uniform(random, -3, 3)};
    return EitherDirection(random, Coin(random) ? line : Exchanged(line));
}

// Gradients p / q taken from extents p × 2^k and q × 2^k, aimed at a point of the
// surface from up to a million pixels before it; the start row is a multiple of 2^−20
// so that the end row is exact and the gradient is exactly the double nearest p / q.
Line ChosenGradient(Random& random)
{
    struct Ratio {
        double P;
        double Q;
    };
    constexpr Ratio Ratios[] = {{1, 3}, {-1, 3}, {1, 10}, {-1, 10}, {2, 3}, {1, 1}, {-1, 1}, {0, 1}, {7, 1024}};
    const Ratio ratio = Ratios[random() % std::size(Ratios)];
    const double gradient = ratio.P / ratio.Q;
    const double column = std::round(-Uniform(random, 0, 1e6));
    const double targetColumn = Uniform(random, 0, 750);
    // The smallest power of two that reaches past the target keeps the span below 2 million.
    const double scale = std::exp2(std::ceil(std::log2((targetColumn - column) / ratio.Q)));
    const double row = std::round((Uniform(random, 0, 500) - gradient * (targetColumn - column)) * 0x1p20) / 0x1p20;
    const Line line{column, row, column + ratio.Q * scale, row + ratio.P * scale};
    return Coin(random) ? line : Exchanged(line);
}

// Gradients just off ±1, and tiny ones, by an odd multiple of half a unit of the binade
// intery starts in, so that its additions there are exact ties. The extent 2^(e+1) is a
// power of two and the rows are exact, so the gradient is exactly the one intended.
Line TieGradient(Random& random)
{
    const int e = 10 + static_cast<int>(random() % 11);
    const double halfUnit = std::ldexp(1.0, e - 53);
    const double odd = 2 * static_cast<double>(random() % 4) + 1;
    const double extent = std::ldexp(1.0, e + 1);
    if (Coin(random)) {
        // Tiny: intery stays in the binade [256, 512) all the way.
        const double row = 256 + std::round(Uniform(random, 0, 240) * 1024) / 1024;
        const double step = odd * std::ldexp(1.0, 8 - 53) * (Coin(random) ? 1 : -1);
        const Line line{750 - extent, row, 750, row + step * extent};
        return Coin(random) ? line : Exchanged(line);
    }
    const double sign = Coin(random) ? 1 : -1;
    const double gradient = sign * (1 - odd * halfUnit);
    const double start = -sign * std::round(std::ldexp(1.0 + Uniform(random, 0, 0.9), e));
    const double column = std::round(375 - (250 - start) / gradient);
    const Line line{column, start, column + extent, start + gradient * extent};
    return Coin(random) ? line : Exchanged(line);
}

// Coordinates at the limits of the integer ranges and beyond, mixed with plain ones. The
// lines either fail in an end point or have short spans, so the literal loop stays
// affordable.
Line NearIntegerLimits(Random& random)
{
    // Beyond the 64-bit range: rounding them fails.
    constexpr double Beyond[] = {0x1p63, -0x1p63 - 2048, 1e19, 1e300, -1e300, PlusInfinity, -PlusInfinity, QuietNaN};
    // Inside it, at its edges or beyond the 32-bit range of pixel access.
    constexpr double Limits[] = {0x1p31, 0x1p31 - 0.5, -0x1p31 - 1, 0x1p62, -0x1p63, 0x1p63 - 1024};
    const double beyond = Beyond[random() % std::size(Beyond)];
    const double extreme = Coin(random) ? beyond : Limits[random() % std::size(Limits)];
    const double x = Uniform(random, 0, 750);
    const double y = Uniform(random, 0, 500);
    Line line{};
    switch (random() % 4) {
    case 0: line = {x, extreme, x + Uniform(random, -300, 300), extreme}; break;    // level, far off in rows
    case 1: line = {extreme, y, extreme + Uniform(random, -3000, 3000), y}; break;  // a short span out there
    case 2: line = {x, y, beyond, y + Uniform(random, -3, 3)}; break;               // ends beyond in columns
    default: line = {x, y, x + Uniform(random, -5, 5), beyond}; break;              // ends beyond in rows
    }
    return EitherDirection(random, Coin(random) ? line : Exchanged(line));
}

struct Family {
    const char* Name;
    Line (*Make)(Random&);
    std::uint64_t Seed;
    int Surfaces;
    int LinesPerSurface;
};

void PrintTo(const Family& family, std::ostream* out)
{
    *out << family.Name;
}

class WuLineLikeLiteral : public ::testing::TestWithParam<Family> {};

TEST_P(WuLineLikeLiteral, OnRandomLines)
{
    const Family& family = GetParam();
    Random random(family.Seed);
    for (int s = 0; s < family.Surfaces; ++s) {
        std::vector<Line> lines;
        for (int i = 0; i < family.LinesPerSurface; ++i) {
            lines.push_back(family.Make(random));
        }
        ExpectLikeLiteral(lines, {Black, Grey, Rgb{200, 30, 90}});
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, WuLineLikeLiteral,
                         ::testing::Values(Family{"Short", ShortLine, 1, 8, 100},
                                           Family{"AcrossEdges", AcrossEdges, 2, 4, 40},
                                           Family{"NegativeCoordinates", NegativeCoordinates, 3, 2, 40},
                                           Family{"BetweenPixels", BetweenPixels, 4, 6, 80},
                                           Family{"OneEndFar", OneEndFar, 5, 2, 3},
                                           Family{"ThroughFromFar", ThroughFromFar, 6, 2, 3},
                                           Family{"NearlyLevel", NearlyLevel, 7, 2, 3},
                                           Family{"ChosenGradient", ChosenGradient, 8, 2, 3},
                                           Family{"TieGradient", TieGradient, 9, 3, 3},
                                           Family{"NearIntegerLimits", NearIntegerLimits, 10, 4, 50}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Joined segments as a curve draws them: every joint is blended by both of its segments.
TEST(WuLineLikeLiteral, OnPolylines)
{
    Random random(1452);
    for (int s = 0; s < 4; ++s) {
        std::vector<Line> lines;
        double x = Uniform(random, 0, 750);
        double y = Uniform(random, 0, 500);
        for (int i = 0; i < 100; ++i) {
            const double reach = std::exp(Uniform(random, std::log(0.01), std::log(3000.0)));
            const double nextX = x + Uniform(random, -reach, reach);
            const double nextY = y + Uniform(random, -reach, reach);
            lines.push_back({x, y, nextX, nextY});
            x = nextX;
            y = nextY;
        }
        ExpectLikeLiteral(lines, {Black});
        if (HasFatalFailure()) {
            return;
        }
    }
}

}  // namespace
}  // namespace lumidip
