// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/scaled_plot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "render/zoom_scales.h"

namespace lumidip {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

const TransitParameters Toi1452bPlanet{0.4378, 0.1538, 0.05574, 0.19};
const TransitParameters Corot4bPlanet{0.3695, 0.2774, 0.103863, 0.08};
// Nearly zero normalisation: Y reaches about 5e7, far below the picture.
const TransitParameters FarBelow{2.99999, 0, 0.05574, 0.19};

struct Command {
    const char* Name;
    TransitParameters Parameters;
    double YFactor;
    int YZoom;
    int XZoom;
};

const Command Commands[] = {
    {"Toi 1452 b at the initial zoom", Toi1452bPlanet, 1.0, 60, 55},
    {"off the bottom", Toi1452bPlanet, 1.0, 300, 55},
    {"past the right edge", Toi1452bPlanet, 1.0, 60, 90},
    {"off the bottom and past the right edge", Toi1452bPlanet, 1.0, 300, 90},
    {"Corot 4b, a tenth of the zoom", Corot4bPlanet, 0.1, 60, 55},
    {"far below the picture", FarBelow, 1.0, 60, 55},
};

// The command at 750 × 500: both curves drawn onto `surface`, limb-darkened first.
DrawnCurves CommandCurves(const Command& command, PlotSurface& surface)
{
    ZoomScales scales;
    scales.SetYFactor(command.YFactor);
    scales.SetYZoom(command.YZoom);
    scales.SetXZoom(command.XZoom);
    surface.ClearPlot();
    DrawnCurves curves;
    PlotCurve(surface, scales, command.Parameters, CurveKind::LimbDarkened, curves.LimbDarkened);
    PlotCurve(surface, scales, command.Parameters, CurveKind::Uniform, curves.Uniform);
    return curves;
}

DrawnCurves CommandCurves(const Command& command)
{
    PlotSurface surface;
    return CommandCurves(command, surface);
}

// The sizes a face asks for: W × (W × 2 / 3) at the scale k ≈ W / 750 its name gives.
struct Size {
    const char* Scale;
    std::int32_t Width;
    std::int32_t Height() const { return Width * 2 / 3; }
    double K() const { return Width / 750.0; }
};

const Size Sizes[] = {
    {"0.55", 413}, {"1.1", 825}, {"1.25", 938}, {"1.5", 1125},
    {"1.75", 1313}, {"2", 1500}, {"2.625", 1969}, {"3", 2250},
};

std::string Describe(const Size& size)
{
    std::ostringstream text;
    text << "k = " << size.Scale << " (" << size.Width << " × " << size.Height() << ")";
    return text.str();
}

Rgb PixelOf(const ScaledPlot& picture, std::int32_t x, std::int32_t y)
{
    return UnpackWord(PixelOrder::Rgb32, picture.Words()[static_cast<std::size_t>(y) * picture.Width() + x]);
}

// ---------------------------------------------------------------------------------------
// At 750 × 500 the picture is the command's

TEST(ScaledPlotAtOne, IsTheCommandsSurfaceWordForWord)
{
    for (const PixelOrder order : {PixelOrder::Rgb32, PixelOrder::Rgba8888}) {
        for (const Command& command : Commands) {
            PlotSurface surface(order);
            const DrawnCurves curves = CommandCurves(command, surface);
            ScaledPlot picture(order);
            picture.Draw(PlotSurface::Width, PlotSurface::Height, curves);
            ASSERT_EQ(picture.Width(), PlotSurface::Width);
            ASSERT_EQ(picture.Height(), PlotSurface::Height);
            EXPECT_EQ(std::memcmp(picture.Words(), surface.Bits(),
                                  sizeof(std::uint32_t) * PlotSurface::Width * PlotSurface::Height),
                      0)
                << command.Name;
        }
    }
}

// ---------------------------------------------------------------------------------------
// The picture against its ideal polyline, at every scale

// How much of a curve's colour a pixel holds: 0 on white, 1 in the colour itself.
double Weight(const ScaledPlot& picture, std::int32_t x, std::int32_t y, Rgb colour)
{
    return (255.0 - PixelOf(picture, x, y).Red) / (255.0 - colour.Red);
}

double Distance(PlotPoint p, PlotPoint a, PlotPoint b)
{
    const double dx = b.X - a.X;
    const double dy = b.Y - a.Y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.X - (a.X + t * dx), p.Y - (a.Y + t * dy));
}

// The polyline at the picture's scale, its segments sorted into columns of 8 pixels, so
// that a pixel's distance to it looks at its neighbourhood alone.
class Polyline {
public:
    Polyline(const std::vector<PlotPoint>& vertices, double k, double reach, std::int32_t width)
        : buckets_(static_cast<std::size_t>(width / Bucket + 1))
    {
        for (const PlotPoint& v : vertices) {
            points_.push_back({v.X * k, v.Y * k});
        }
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const double low = std::min(points_[i - 1].X, points_[i].X) - reach;
            const double high = std::max(points_[i - 1].X, points_[i].X) + reach;
            const auto first = static_cast<std::size_t>(std::clamp(low / Bucket, 0.0, double(buckets_.size() - 1)));
            const auto last = static_cast<std::size_t>(std::clamp(high / Bucket, 0.0, double(buckets_.size() - 1)));
            for (std::size_t b = first; b <= last; ++b) {
                buckets_[b].push_back(i);
            }
        }
    }

    const std::vector<PlotPoint>& Points() const { return points_; }

    // Whether (x, y), a pixel's centre, lies within `distance` of the polyline.
    bool Within(double x, double y, double distance) const
    {
        const auto bucket = static_cast<std::size_t>(std::clamp(x / Bucket, 0.0, double(buckets_.size() - 1)));
        for (const std::size_t i : buckets_[bucket]) {
            if (Distance({x, y}, points_[i - 1], points_[i]) <= distance) {
                return true;
            }
        }
        return false;
    }

private:
    static constexpr double Bucket = 8;
    std::vector<PlotPoint> points_;
    std::vector<std::vector<std::size_t>> buckets_;
};

// The first pixel darker than a quarter of the colour farther than k / 2 + 1 from the
// polyline, or "".
std::string StrayPixel(const ScaledPlot& picture, const Polyline& polyline, Rgb colour, double k)
{
    for (std::int32_t y = 0; y < picture.Height(); ++y) {
        for (std::int32_t x = 0; x < picture.Width(); ++x) {
            if (Weight(picture, x, y, colour) > 0.25 && !polyline.Within(x, y, k / 2 + 1)) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is dark far from the curve";
            }
        }
    }
    return "";
}

// The part t0 … t1 of the segment from a to b that lies within [low, high] on one axis
// (Liang and Barsky's clip); t0 > t1 when none does.
void Clip(double a, double b, double low, double high, double& t0, double& t1)
{
    const double d = b - a;
    if (d == 0) {
        if (a < low || a > high) {
            t0 = 1;
            t1 = 0;
        }
        return;
    }
    const double enter = ((d > 0 ? low : high) - a) / d;
    const double leave = ((d > 0 ? high : low) - a) / d;
    t0 = std::max(t0, enter);
    t1 = std::min(t1, leave);
}

// The first point of the polyline over the picture's pixel centres with no pixel at least
// half the colour within `reach`, or "". The points lie at most a quarter pixel apart.
std::string UncoveredPoint(const ScaledPlot& picture, const Polyline& polyline, Rgb colour, double reach)
{
    const std::vector<PlotPoint>& points = polyline.Points();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PlotPoint a = points[i - 1];
        const PlotPoint b = points[i];
        double t0 = 0;
        double t1 = 1;
        Clip(a.X, b.X, 0, picture.Width() - 1, t0, t1);
        Clip(a.Y, b.Y, 0, picture.Height() - 1, t0, t1);
        if (t0 > t1) {
            continue;
        }
        const double length = std::hypot(b.X - a.X, b.Y - a.Y) * (t1 - t0);
        const int steps = static_cast<int>(std::ceil(length * 4)) + 1;
        for (int s = 0; s <= steps; ++s) {
            const double t = t0 + (t1 - t0) * s / steps;
            const PlotPoint p{a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
            bool covered = false;
            const auto left = static_cast<std::int32_t>(std::max(0.0, std::floor(p.X - reach)));
            const auto right = static_cast<std::int32_t>(std::min(picture.Width() - 1.0, std::ceil(p.X + reach)));
            const auto top = static_cast<std::int32_t>(std::max(0.0, std::floor(p.Y - reach)));
            const auto bottom = static_cast<std::int32_t>(std::min(picture.Height() - 1.0, std::ceil(p.Y + reach)));
            for (std::int32_t y = top; y <= bottom && !covered; ++y) {
                for (std::int32_t x = left; x <= right && !covered; ++x) {
                    covered = std::hypot(x - p.X, y - p.Y) <= reach && Weight(picture, x, y, colour) >= 0.5;
                }
            }
            if (!covered) {
                std::ostringstream text;
                text << "segment " << i << ": no half-dark pixel near (" << p.X << ", " << p.Y << ")";
                return text.str();
            }
        }
    }
    return "";
}

// Each curve alone, so that its colour tells its weight.
void ExpectFollowsThePolyline(const std::vector<PlotPoint>& vertices, CurveKind kind, const std::string& what)
{
    for (const Size& size : Sizes) {
        DrawnCurves curves;
        (kind == CurveKind::LimbDarkened ? curves.LimbDarkened : curves.Uniform) = vertices;
        ScaledPlot picture;
        picture.Draw(size.Width, size.Height(), curves);
        const double k = size.K();
        const Polyline polyline(vertices, k, k / 2 + 2, size.Width);
        const Rgb colour = CurveColour(kind);
        EXPECT_EQ(StrayPixel(picture, polyline, colour, k), "") << what << ", " << Describe(size);
        // A stroke covers its polyline to half a pixel beyond its edge. Wu's line thins at
        // its ends (the gaps), so where a steep segment meets a flat one its darkest pixel
        // may lie a pixel away: 1.1 px at k = 0.55, and up to 2.5 px at 750 × 500.
        const double reach = k > 1 ? k / 2 + 0.5 : k / 2 + 1;
        EXPECT_EQ(UncoveredPoint(picture, polyline, colour, reach), "") << what << ", " << Describe(size);
    }
}

TEST(ScaledPlotShape, EveryCurveLiesOnItsPolylineAtEveryScale)
{
    for (const Command& command : Commands) {
        const DrawnCurves curves = CommandCurves(command);
        ExpectFollowsThePolyline(curves.LimbDarkened, CurveKind::LimbDarkened,
                                 std::string(command.Name) + ", limb-darkened");
        ExpectFollowsThePolyline(curves.Uniform, CurveKind::Uniform, std::string(command.Name) + ", uniform");
    }
}

// A command that broke off: its curves end at their last whole segment, and the picture
// draws those vertices and nothing after them.
TEST(ScaledPlotShape, ACurveCutShortDrawsExactlyItsVertices)
{
    std::vector<PlotPoint> vertices = CommandCurves(Commands[0]).LimbDarkened;
    ASSERT_GT(vertices.size(), 700u);
    vertices.resize(600);  // in the middle of the transit
    ExpectFollowsThePolyline(vertices, CurveKind::LimbDarkened, "cut at vertex 600");
    for (const Size& size : Sizes) {
        ScaledPlot picture;
        picture.Draw(size.Width, size.Height(), DrawnCurves{vertices, {}});
        // The out-of-transit line after the egress, far from the cut polyline, stays white.
        const auto x = static_cast<std::int32_t>(640 * size.K());
        const auto y = static_cast<std::int32_t>(50 * size.K());
        for (std::int32_t row = y - 3; row <= y + 3; ++row) {
            EXPECT_EQ(PixelOf(picture, x, row), White) << Describe(size) << ", row " << row;
        }
    }
}

TEST(ScaledPlotShape, ACurveRunsOffTheBottomAndPastTheRightEdgeToTheLastPixels)
{
    struct EdgeCase {
        const Command& Source;
        bool Bottom;
    };
    const EdgeCase cases[] = {{Commands[1], true}, {Commands[2], false}};
    for (const EdgeCase& edge : cases) {
        const DrawnCurves curves = CommandCurves(edge.Source);
        for (const Size& size : Sizes) {
            ScaledPlot picture;
            picture.Draw(size.Width, size.Height(), DrawnCurves{curves.LimbDarkened, {}});
            const std::int32_t count = edge.Bottom ? picture.Width() : picture.Height();
            int dark = 0;
            for (std::int32_t i = 0; i < count; ++i) {
                const Rgb pixel = edge.Bottom ? PixelOf(picture, i, picture.Height() - 1)
                                              : PixelOf(picture, picture.Width() - 1, i);
                dark += pixel.Red < 128 ? 1 : 0;
            }
            EXPECT_GT(dark, 0) << edge.Source.Name << ", " << Describe(size);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Fixtures whose pixels are known

// Scaled coordinates (device pixels) back to the command's.
PlotPoint At(double k, double x, double y)
{
    return {x / k, y / k};
}

TEST(ScaledPlotOrder, TheGreyCurveLiesOverTheBlackOneWhereTheyCross)
{
    // A black vertical and a grey horizontal segment crossing on a pixel centre.
    for (const Size& size : Sizes) {
        const double k = size.K();
        const double x = std::round(300 * k);
        const double y = std::round(200 * k);
        DrawnCurves curves;
        curves.LimbDarkened = {At(k, x, y - 40), At(k, x, y + 40)};
        curves.Uniform = {At(k, x - 40, y), At(k, x + 40, y)};
        ScaledPlot picture;
        picture.Draw(size.Width, size.Height(), curves);
        const Rgb crossing = PixelOf(picture, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        EXPECT_NEAR(crossing.Red, 128, 2) << Describe(size);
        EXPECT_EQ(PixelOf(picture, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y - 20)), Black)
            << Describe(size);
    }
}

TEST(ScaledPlotStroke, AHorizontalStrokeTwoPixelsWideCoversHalfOfTheRowsBeside)
{
    // k = 2: the stroke from (100, 100) to (200, 100) covers rows 99 … 101, row 100 whole
    // and half of each row beside it: 8 of 16 sample rows, 255 × 0.5 = 127.5 → the even 128.
    ScaledPlot picture;
    picture.Draw(1500, 1000, DrawnCurves{{{50, 50}, {100, 50}}, {}});
    const std::int32_t column = 150;
    EXPECT_EQ(PixelOf(picture, column, 98), White);
    EXPECT_EQ(PixelOf(picture, column, 99), Grey);
    EXPECT_EQ(PixelOf(picture, column, 100), Black);
    EXPECT_EQ(PixelOf(picture, column, 101), Grey);
    EXPECT_EQ(PixelOf(picture, column, 102), White);
    // The round ends reach one pixel beyond the vertices: columns 99 and 201 are crossed by
    // the discs' edges, columns 98 and 202 not at all.
    for (const std::int32_t edge : {99, 201}) {
        EXPECT_GT(PixelOf(picture, edge, 100).Red, 0) << "column " << edge;
        EXPECT_LT(PixelOf(picture, edge, 100).Red, 255) << "column " << edge;
    }
    EXPECT_EQ(PixelOf(picture, 201, 100), PixelOf(picture, 99, 100));
    EXPECT_EQ(PixelOf(picture, 98, 100), White);
    EXPECT_EQ(PixelOf(picture, 202, 100), White);
}

TEST(ScaledPlotStroke, ASegmentOfLengthZeroIsADotOfDiameterK)
{
    for (const double diameter : {1.5, 2.0, 3.0}) {
        const auto width = static_cast<std::int32_t>(750 * diameter);
        ScaledPlot picture;
        picture.Draw(width, width * 2 / 3, DrawnCurves{{{100, 100}, {100, 100}}, {}});
        const auto centre = static_cast<std::int32_t>(100 * diameter);
        double ink = 0;
        for (std::int32_t y = centre - 3; y <= centre + 3; ++y) {
            for (std::int32_t x = centre - 3; x <= centre + 3; ++x) {
                ink += (255.0 - PixelOf(picture, x, y).Red) / 255;
            }
        }
        // The area of the disc, within the grid's sampling and the blend's rounding.
        EXPECT_NEAR(ink, std::numbers::pi * diameter * diameter / 4, 0.06) << "diameter " << diameter;
        EXPECT_EQ(PixelOf(picture, centre, centre), Black) << "diameter " << diameter;
        // Symmetric about its centre.
        EXPECT_EQ(PixelOf(picture, centre - 1, centre), PixelOf(picture, centre + 1, centre));
        EXPECT_EQ(PixelOf(picture, centre, centre - 1), PixelOf(picture, centre, centre + 1));
    }
}

// ---------------------------------------------------------------------------------------
// Any coordinates give a picture

struct Extreme {
    const char* Why;
    PlotPoint From;
    PlotPoint To;
    // A segment with ordinary coordinates that has the same picture, or none when the
    // segment draws nothing.
    std::vector<PlotPoint> Same;
};

const Extreme Extremes[] = {
    {"far past the right edge", {100, 250}, {1e300, 250}, {{100, 250}, {5000, 250}}},
    {"far above the top edge", {300, 100}, {300, -1e300}, {{300, 100}, {300, -5000}}},
    {"the largest double", {Largest, 250}, {100, 250}, {{5000, 250}, {100, 250}}},
    {"beyond the 64-bit integers", {0x1p63, 250}, {100, 250}, {{5000, 250}, {100, 250}}},
    {"just below 2^62", {100, 250}, {0x1p62 - 1024, 250}, {{100, 250}, {5000, 250}}},
    {"both ends far off, crossing the picture", {-Largest, 250}, {Largest, 250}, {{-5000, 250}, {5000, 250}}},
    {"both ends far off on one side", {-1e300, 10}, {-1e299, 20}, {}},
    {"an infinite end", {100, 250}, {std::numeric_limits<double>::infinity(), 250}, {}},
    {"a NaN end", {std::numeric_limits<double>::quiet_NaN(), 250}, {100, 250}, {}},
    {"a subnormal end", {0x1p-1074, 100}, {-1e300, 100}, {{0, 100}, {-5000, 100}}},
    {"a point far off", {1e300, 1e300}, {1e300, 1e300}, {}},
};

TEST(ScaledPlotCoordinates, AnyVerticesGiveAPictureAndNoError)
{
    for (const std::int32_t width : {413, 750, 938, 1500, 2250}) {
        ScaledPlot picture;
        ScaledPlot expected;
        for (const Extreme& extreme : Extremes) {
            ASSERT_NO_THROW(picture.Draw(width, width * 2 / 3, DrawnCurves{{extreme.From, extreme.To}, {}}))
                << extreme.Why;
            expected.Draw(width, width * 2 / 3, DrawnCurves{extreme.Same, {}});
            const std::size_t words = static_cast<std::size_t>(width) * (width * 2 / 3);
            EXPECT_EQ(std::memcmp(picture.Words(), expected.Words(), words * sizeof(std::uint32_t)), 0)
                << extreme.Why << ", width " << width;
        }
    }
}

TEST(ScaledPlotCoordinates, NoSizeOrVertexCountFails)
{
    ScaledPlot picture;
    const DrawnCurves curves = CommandCurves(Commands[0]);
    for (const std::int32_t width : {0, -5, 1, 2}) {
        ASSERT_NO_THROW(picture.Draw(width, width, curves));
        EXPECT_EQ(picture.Width(), std::max(width, 0));
    }
    // A single vertex is no segment: nothing is drawn.
    picture.Draw(1500, 1000, DrawnCurves{{{100, 100}}, {{200, 200}}});
    EXPECT_TRUE(std::all_of(picture.Words(), picture.Words() + 1500 * 1000,
                            [](std::uint32_t word) { return word == PackWord(PixelOrder::Rgb32, White); }));
}

TEST(ScaledPlotMemory, ARedrawAtTheSameSizeKeepsTheWords)
{
    ScaledPlot picture;
    const DrawnCurves curves = CommandCurves(Commands[0]);
    picture.Draw(1500, 1000, curves);
    const std::uint32_t* const words = picture.Words();
    picture.Draw(1500, 1000, CommandCurves(Commands[1]));
    EXPECT_EQ(picture.Words(), words);
    picture.Draw(1125, 750, curves);
    EXPECT_EQ(picture.Words(), words);
}

// ---------------------------------------------------------------------------------------
// The same words in every tree

std::uint64_t Fnv1a(const ScaledPlot& picture)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    const std::size_t count = static_cast<std::size_t>(picture.Width()) * picture.Height();
    for (std::size_t i = 0; i < count; ++i) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (picture.Words()[i] >> shift) & 0xFFu;
            hash *= 0x100000001b3u;
        }
    }
    return hash;
}

struct HashCase {
    const Command& Source;
    std::int32_t Width;
    std::uint64_t Expected;
};

TEST(ScaledPlotBits, AreTheSameOnEveryCpu)
{
    const HashCase cases[] = {
        {Commands[0], 413, 0xf16bb3fc3e9bea2eu},  {Commands[0], 938, 0xaf1865404cf5d26fu},
        {Commands[0], 1500, 0xd04c6fb0784537bau}, {Commands[0], 1969, 0x99a6316a61ea6e9eu},
        {Commands[0], 2250, 0xc0a8eb0b18bd3b9au}, {Commands[3], 1313, 0x5b0e261795fa7a12u},
        {Commands[4], 1125, 0xb9becc9c46d1a4d8u}, {Commands[5], 1500, 0x15a35f8cd72e5b4du},
    };
    for (const HashCase& c : cases) {
        ScaledPlot picture;
        picture.Draw(c.Width, c.Width * 2 / 3, CommandCurves(c.Source));
        const std::uint64_t hash = Fnv1a(picture);
        EXPECT_EQ(hash, c.Expected) << c.Source.Name << ", width " << c.Width << ": 0x" << std::hex << hash;
    }
}

}  // namespace
}  // namespace lumidip
