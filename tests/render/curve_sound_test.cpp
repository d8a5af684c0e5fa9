// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/curve_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/error.h"

namespace lumidip {
namespace {

const TransitParameters Toi1452b{0.4378, 0.1538, 0.05574, 0.19};
using Samples = std::vector<std::int16_t>;

// One curve drawn on a surface of its own, so that its picture can be read alone.
struct DrawnCurve {
    PlotSurface Surface;
    std::vector<PlotPoint> Vertices;
    std::optional<std::string> Failure;

    DrawnCurve(const TransitParameters& parameters, CurveKind kind, int yZoom, int xZoom)
    {
        ZoomScales scales;
        scales.SetYFactor(1.0);
        scales.SetYZoom(yZoom);
        scales.SetXZoom(xZoom);
        Surface.ClearPlot();
        try {
            PlotCurve(Surface, scales, parameters, kind, Vertices);
        } catch (const Error& error) {
            Failure = error.what();
        }
    }

    // The sound of this curve alone.
    Samples Sound(CurveKind kind) const
    {
        DrawnCurves curves;
        (kind == CurveKind::LimbDarkened ? curves.LimbDarkened : curves.Uniform) = Vertices;
        return RenderCurveSound(curves);
    }

    // The row the picture shows in a column: the rows weighted by their darkness, or
    // none where the column is white.
    std::optional<double> Row(int column)
    {
        double weight = 0;
        double sum = 0;
        for (int y = 0; y < PlotSurface::Height; ++y) {
            const double darkness = 255 - Surface.Pixel(column, y).Red;
            weight += darkness;
            sum += darkness * y;
        }
        return weight > 0 ? std::optional(sum / weight) : std::nullopt;
    }

    bool Blank(int first, int last)
    {
        for (int column = std::max(first, 0); column <= std::min(last, PlotSurface::Width - 1); ++column) {
            if (Row(column)) {
                return false;
            }
        }
        return true;
    }
};

// The pitch the header promises for a row: an octave per 200 rows, 220 Hz at row 500.
double PitchOfRow(double row)
{
    return 220 * std::exp2((500 - row) / 200);
}

double Cents(double frequency, double reference)
{
    return 1200 * std::log2(frequency / reference);
}

// The frequency in samples [begin, end) from the rising zero crossings, each placed
// between its two samples by linear interpolation; 0 with fewer than two.
double MeasuredFrequency(const Samples& samples, int begin, int end)
{
    std::optional<double> first;
    double last = 0;
    int crossings = 0;
    for (int n = begin + 1; n < end; ++n) {
        if (samples[n - 1] < 0 && samples[n] >= 0) {
            last = n - 1 + double(-samples[n - 1]) / (samples[n] - samples[n - 1]);
            first = first.value_or(last);
            ++crossings;
        }
    }
    return crossings < 2 ? 0 : (crossings - 1) * SoundRate / (last - *first);
}

// Local maxima per cycle: one for a sine; three for sin t + sin 3t / 3, two in the upper
// half around its dip and one in the middle of the lower half.
double CrestsPerCycle(const Samples& samples, int begin, int end)
{
    int crests = 0;
    int cycles = 0;
    for (int n = begin + 1; n + 1 < end; ++n) {
        crests += samples[n] > samples[n - 1] && samples[n] >= samples[n + 1] ? 1 : 0;
        cycles += samples[n - 1] < 0 && samples[n] >= 0 ? 1 : 0;
    }
    return double(crests) / cycles;
}

bool Silent(const Samples& samples, int begin, int end)
{
    return std::all_of(samples.begin() + begin, samples.begin() + end, [](std::int16_t s) { return s == 0; });
}

int Column(int column)
{
    return column * SoundSamplesPerColumn;
}

// No tone starts or stops with a jump: in a fade's length next to the sound's ends and
// to every run of 64 zeros or more, the samples stay under a straight ramp to the peak
// (two samples' slack, for a fade's last steps that round to 0).
void ExpectFadesAtEveryEdge(const Samples& samples)
{
    int peak = 0;
    for (std::int16_t s : samples) {
        peak = std::max(peak, std::abs(int{s}));
    }
    const auto expectUnderRamp = [&](std::size_t n, std::size_t distance) {
        EXPECT_LE(std::abs(int{samples[n]}), peak * int(distance + 2) / SoundFadeSamples + 1) << "sample " << n;
    };
    const auto fadesAround = [&](std::size_t begin, std::size_t end) {
        for (std::size_t k = 1; k <= SoundFadeSamples && k <= begin; ++k) {
            expectUnderRamp(begin - k, k);
        }
        for (std::size_t k = 0; k < SoundFadeSamples && end + k < samples.size(); ++k) {
            expectUnderRamp(end + k, k + 1);
        }
    };
    fadesAround(0, 0);
    fadesAround(samples.size(), samples.size());
    for (std::size_t n = 0; n < samples.size();) {
        std::size_t end = n;
        while (end < samples.size() && samples[end] == 0) {
            ++end;
        }
        if (end - n >= 64) {
            fadesAround(n, end);
        }
        n = end + 1;
    }
}

struct PitchCase {
    const char* Name;
    CurveKind Kind;
    int YZoom;
    int XZoom;
};

// In every run of 8 columns where the picture's row stays within a row, the tone's
// frequency is that row's pitch, under both zooms: the y-zoom moves the bottom's row
// and its pitch, the x-zoom only when it is heard.
TEST(CurveSound, PitchFollowsThePlottedRow)
{
    const PitchCase cases[] = {
        {"limb-darkened at the start's zoom", CurveKind::LimbDarkened, 60, 55},
        {"limb-darkened at double y-zoom", CurveKind::LimbDarkened, 120, 55},
        {"uniform at the widest x-zoom", CurveKind::Uniform, 60, 90},
        {"uniform at double y-zoom, narrowest x-zoom", CurveKind::Uniform, 120, 20},
    };
    constexpr int Run = 8;
    for (const PitchCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DrawnCurve curve(Toi1452b, c.Kind, c.YZoom, c.XZoom);
        const Samples sound = curve.Sound(c.Kind);
        ASSERT_EQ(sound.size(), CurveSoundSamples);
        int runs = 0;
        double deepest = 0;
        for (int first = 2; first + Run + 2 < PlotSurface::Width; first += Run) {
            double low = PlotSurface::Height;
            double high = -1;
            // The columns beside the run are drawn too, so that no fade reaches into it.
            for (int column = first - 2; column < first + Run + 2; ++column) {
                const std::optional<double> row = curve.Row(column);
                low = std::min(low, row.value_or(-2));
                high = std::max(high, row.value_or(PlotSurface::Height + 2));
            }
            if (high - low > 1 || low < 0 || high >= PlotSurface::Height - 1) {
                continue;
            }
            const double measured = MeasuredFrequency(sound, Column(first), Column(first + Run));
            EXPECT_NEAR(Cents(measured, PitchOfRow((low + high) / 2)), 0, 6) << "columns from " << first;
            ++runs;
            deepest = std::max(deepest, high);
        }
        EXPECT_GE(runs, 20);
        // The out-of-transit line and the bottom were both heard.
        EXPECT_GT(deepest, 200);
    }
}

// The flat line before the transit lies on row 50 whatever the zooms, and sounds at the
// same 1046.5 Hz.
TEST(CurveSound, FullBrightnessHasOnePitch)
{
    for (const auto& [yZoom, xZoom] : {std::pair{60, 55}, {20, 20}, {300, 90}}) {
        const Samples sound =
            DrawnCurve(Toi1452b, CurveKind::LimbDarkened, yZoom, xZoom).Sound(CurveKind::LimbDarkened);
        EXPECT_NEAR(Cents(MeasuredFrequency(sound, Column(5), Column(30)), 1046.5), 0, 0.5) << yZoom << ' ' << xZoom;
    }
}

TEST(CurveSound, LimbDarkenedFirstThenASilenceThenUniform)
{
    DrawnCurves curves;
    curves.LimbDarkened = DrawnCurve(Toi1452b, CurveKind::LimbDarkened, 60, 55).Vertices;
    curves.Uniform = DrawnCurve(Toi1452b, CurveKind::Uniform, 60, 55).Vertices;
    const Samples sound = RenderCurveSound(curves);
    ASSERT_EQ(sound.size(), 2 * CurveSoundSamples + CurveGapSamples);
    const int second = CurveSoundSamples + CurveGapSamples;
    // Each curve sounds from the plot's left edge to its last vertex at x = 660, and the
    // rest of its 3 s, then the gap, are silent.
    for (int start : {0, second}) {
        EXPECT_NE(MeasuredFrequency(sound, start + Column(1), start + Column(2)), 0) << start;
        EXPECT_NE(MeasuredFrequency(sound, start + Column(658), start + Column(659)), 0) << start;
        EXPECT_TRUE(Silent(sound, start + Column(662), start + CurveSoundSamples)) << start;
    }
    EXPECT_TRUE(Silent(sound, CurveSoundSamples, second));
    // The timbres tell them apart: a pure sine, then the hollow tone.
    EXPECT_NEAR(CrestsPerCycle(sound, Column(10), Column(100)), 1, 0.02);
    EXPECT_NEAR(CrestsPerCycle(sound, second + Column(10), second + Column(100)), 3, 0.02);
    ExpectFadesAtEveryEdge(sound);

    // Alone, either curve starts at once and keeps its timbre.
    for (const auto kind : {CurveKind::LimbDarkened, CurveKind::Uniform}) {
        const Samples alone = DrawnCurve(Toi1452b, kind, 60, 55).Sound(kind);
        ASSERT_EQ(alone.size(), CurveSoundSamples);
        const Samples::const_iterator from = sound.begin() + (kind == CurveKind::LimbDarkened ? 0 : second);
        EXPECT_TRUE(std::equal(alone.begin(), alone.end(), from));
    }
}

TEST(CurveSound, NothingDrawnGivesNoSamples)
{
    EXPECT_TRUE(RenderCurveSound({}).empty());
    // A planet as large as the star shows no step: the curve draws no segment.
    const DrawnCurve hidden({0, 0, 1, 0}, CurveKind::LimbDarkened, 60, 55);
    EXPECT_TRUE(hidden.Vertices.empty());
    EXPECT_TRUE(hidden.Sound(CurveKind::LimbDarkened).empty());
}

// A curve broken off by an error sounds up to its last drawn vertex, then its 3 s run
// out in silence.
TEST(CurveSound, BrokenCurvePlaysThePartDrawn)
{
    // N = 0: the run fails at step 208, after the segments up to X = 101.2.
    DrawnCurve broken({3, 0, 0.05574, 0.19}, CurveKind::LimbDarkened, 60, 55);
    ASSERT_EQ(broken.Failure, "Gleitkommadivision durch Null");
    const Samples sound = broken.Sound(CurveKind::LimbDarkened);
    ASSERT_EQ(sound.size(), CurveSoundSamples);
    EXPECT_NEAR(Cents(MeasuredFrequency(sound, Column(2), Column(100)), PitchOfRow(50)), 0, 0.5);
    EXPECT_FALSE(Silent(sound, Column(101), Column(101) + 38));
    EXPECT_TRUE(Silent(sound, Column(101) + 38 + SoundFadeSamples, CurveSoundSamples));
    ExpectFadesAtEveryEdge(sound);
}

struct OffPlotCase {
    const char* Name;
    TransitParameters Parameters;
    int YZoom;
    int XZoom;
    int BlankColumns;  // at least
};

// Where the picture shows nothing, two columns either side included, the sound is
// silent: below the bottom, above the top, and after the curve's end. Past the right
// edge nothing is heard: the 3 s end there, with the tone of the edge's row.
TEST(CurveSound, SilentWhereThePictureShowsNothing)
{
    const OffPlotCase cases[] = {
        {"the bottom below the plot", Toi1452b, 300, 55, 300},
        {"far above and below", {2.99999, 0, 0.05574, 0.19}, 60, 55, 500},
        {"the bottom below the plot and the egress past the right edge", Toi1452b, 300, 90, 400},
        {"the egress past the right edge", Toi1452b, 60, 90, 0},
    };
    for (const OffPlotCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DrawnCurve curve(c.Parameters, CurveKind::LimbDarkened, c.YZoom, c.XZoom);
        const Samples sound = curve.Sound(CurveKind::LimbDarkened);
        ASSERT_EQ(sound.size(), CurveSoundSamples);
        int blank = 0;
        for (int column = 0; column < PlotSurface::Width; ++column) {
            if (curve.Blank(column - 2, column + 2)) {
                EXPECT_TRUE(Silent(sound, Column(column), Column(column + 1))) << column;
                ++blank;
            }
        }
        EXPECT_GE(blank, c.BlankColumns);
        ExpectFadesAtEveryEdge(sound);
        if (c.XZoom == 90) {
            // The edge's row is on the plot only while the curve's row there is.
            const std::optional<double> edge = curve.Row(PlotSurface::Width - 5);
            const double measured = MeasuredFrequency(sound, Column(PlotSurface::Width - 8), Column(PlotSurface::Width - 2));
            if (edge) {
                EXPECT_NEAR(Cents(measured, PitchOfRow(*edge)), 0, 6);
            } else {
                EXPECT_EQ(measured, 0);
            }
        }
    }
}

// FNV-1a over the samples' bytes, low byte first.
std::uint64_t Fnv1a(const Samples& samples)
{
    std::uint64_t hash = 14695981039346656037u;
    for (std::int16_t sample : samples) {
        const auto bits = static_cast<std::uint16_t>(sample);
        for (const auto byte : {bits & 0xFF, bits >> 8}) {
            hash = (hash ^ static_cast<std::uint64_t>(byte)) * 1099511628211u;
        }
    }
    return hash;
}

// The same bits on every CPU and in WebAssembly: the window at start-up with both curves
// ticked, and one whose rows run far off the plot and back.
TEST(CurveSound, SameSamplesEverywhere)
{
    const struct {
        const char* Name;
        TransitParameters Parameters;
        int YZoom;
        int XZoom;
        std::uint64_t Hash;
    } cases[] = {
        {"the default planet", Toi1452b, 60, 55, 652069386540477465u},
        {"nearly zero normalisation", {2.99999, 0, 0.05574, 0.19}, 83, 69, 11866299122603656705u},
    };
    for (const auto& c : cases) {
        DrawnCurves curves;
        curves.LimbDarkened = DrawnCurve(c.Parameters, CurveKind::LimbDarkened, c.YZoom, c.XZoom).Vertices;
        curves.Uniform = DrawnCurve(c.Parameters, CurveKind::Uniform, c.YZoom, c.XZoom).Vertices;
        EXPECT_EQ(Fnv1a(RenderCurveSound(curves)), c.Hash) << c.Name;
    }
}

}  // namespace
}  // namespace lumidip
