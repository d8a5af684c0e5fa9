// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/curve_sound.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace lumidip {
namespace {

// The pitch is chosen per eighth of a row: 6 cents per row is near what an ear can
// tell, and a glide in steps of 0.75 cents sounds smooth.
constexpr int StepsPerRow = 8;
constexpr int PitchSteps = PlotSurface::Height * StepsPerRow;
constexpr int StepsPerOctave = 200 * StepsPerRow;

// Phase increments per sample of 220 Hz × 2^(e / 1600) for 0 ≤ e ≤ 4000, that is
// 440 × 2^(e / 1600) × 2^31 / 48000. 2^(j / 1600) comes from repeated multiplication in
// 32-bit fixed point, which drifts by less than a thousandth of a cent over the octave.
constexpr std::array<std::uint32_t, PitchSteps + 1> MakeIncrements()
{
    constexpr std::uint64_t RootOfTwo = 2148414176;  // 2^(1 / 1600) × 2^31, rounded
    std::array<std::uint64_t, StepsPerOctave> octave{};
    octave[0] = std::uint64_t{1} << 31;
    for (int j = 1; j < StepsPerOctave; ++j) {
        octave[j] = (octave[j - 1] * RootOfTwo + (std::uint64_t{1} << 30)) >> 31;
    }
    std::array<std::uint32_t, PitchSteps + 1> increments{};
    for (int e = 0; e <= PitchSteps; ++e) {
        const std::uint64_t scaled = 11 * (octave[e % StepsPerOctave] << (e / StepsPerOctave));
        increments[e] = static_cast<std::uint32_t>((scaled + 600) / 1200);
    }
    return increments;
}

constexpr auto Increments = MakeIncrements();

// One cycle of a wave in 4096 entries, read by the phase's top 12 bits.
constexpr int WaveBits = 12;
constexpr int WaveLength = 1 << WaveBits;
using Wave = std::array<std::int16_t, WaveLength>;
constexpr std::int64_t QOne = std::int64_t{1} << 30;
constexpr std::int64_t Peak = 16384;  // half the sample range

// sin(2π k / 4096) in Q30, by its Taylor series up to x^17 in 64-bit integers: off by
// less than 10^−8, and exact integer arithmetic everywhere.
constexpr std::int64_t Sine(int k)
{
    constexpr std::int64_t Pi = 3373259426;  // π × 2^30, rounded
    const int quarter = WaveLength / 4;
    const int turn = k % WaveLength;
    const int inQuarter = turn % quarter;
    const int fromZero = (turn / quarter) % 2 == 0 ? inQuarter : quarter - inQuarter;
    const std::int64_t x = (Pi * fromZero + quarter) / (2 * quarter);
    const std::int64_t x2 = (x * x) >> 30;
    std::int64_t series = QOne;
    for (int n = 16; n >= 2; n -= 2) {
        series = QOne - ((x2 * series) >> 30) / (n * (n + 1));
    }
    const std::int64_t magnitude = (x * series) >> 30;
    return turn < WaveLength / 2 ? magnitude : -magnitude;
}

constexpr Wave MakePureWave()
{
    Wave wave{};
    for (int k = 0; k < WaveLength; ++k) {
        wave[k] = static_cast<std::int16_t>(Sine(k) * Peak / QOne);
    }
    return wave;
}

// sin t + sin 3t / 3, the start of a square wave's series, peaks at 0.943.
constexpr Wave MakeHollowWave()
{
    Wave wave{};
    for (int k = 0; k < WaveLength; ++k) {
        wave[k] = static_cast<std::int16_t>((3 * Sine(k) + Sine(3 * k)) * Peak / (3 * QOne));
    }
    return wave;
}

constexpr Wave PureWave = MakePureWave();
constexpr Wave HollowWave = MakeHollowWave();

constexpr int FullGain = 1 << 15;
constexpr int GainStep = FullGain / SoundFadeSamples;

// The polyline's row at column x, or none where no segment reaches x. After the first
// segment, which may run left from the start (1, 50), the vertices' X grow, so
// `segment` only moves forward as x does.
std::optional<double> RowAt(const std::vector<PlotPoint>& vertices, std::size_t& segment, double x)
{
    while (segment + 1 < vertices.size() && std::max(vertices[segment].X, vertices[segment + 1].X) < x) {
        ++segment;
    }
    if (segment + 1 >= vertices.size()) {
        return std::nullopt;
    }
    const PlotPoint& from = vertices[segment];
    const PlotPoint& to = vertices[segment + 1];
    if (x < std::min(from.X, to.X)) {
        return std::nullopt;
    }
    if (from.X == to.X) {
        return to.Y;
    }
    // The fraction stays within [0, 1], so the product cannot overflow where the
    // segment's rise fits a double, which a drawn segment's does.
    return from.Y + (to.Y - from.Y) * ((x - from.X) / (to.X - from.X));
}

void RenderCurve(const std::vector<PlotPoint>& vertices, const Wave& wave, std::vector<std::int16_t>& samples)
{
    std::size_t segment = 0;
    std::uint32_t phase = 0;
    std::uint32_t increment = 0;
    int gain = 0;
    for (int n = 0; n < CurveSoundSamples; ++n) {
        const std::optional<double> y = RowAt(vertices, segment, static_cast<double>(n) / SoundSamplesPerColumn);
        const bool onPlot = y && *y >= 0 && *y < PlotSurface::Height;
        const bool sounding = onPlot && n < CurveSoundSamples - SoundFadeSamples;
        if (sounding) {
            increment = Increments[PitchSteps - static_cast<int>(*y * StepsPerRow)];
        }
        gain = sounding ? std::min(gain + GainStep, FullGain) : std::max(gain - GainStep, 0);
        phase += increment;
        samples.push_back(static_cast<std::int16_t>((wave[phase >> (32 - WaveBits)] * gain) >> 15));
    }
}

}  // namespace

std::vector<std::int16_t> RenderCurveSound(const DrawnCurves& curves)
{
    std::vector<std::int16_t> samples;
    samples.reserve(2 * CurveSoundSamples + CurveGapSamples);
    if (!curves.LimbDarkened.empty()) {
        RenderCurve(curves.LimbDarkened, PureWave, samples);
    }
    if (!curves.Uniform.empty()) {
        if (!samples.empty()) {
            samples.insert(samples.end(), CurveGapSamples, 0);
        }
        RenderCurve(curves.Uniform, HollowWave, samples);
    }
    return samples;
}

}  // namespace lumidip
