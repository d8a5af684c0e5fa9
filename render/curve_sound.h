// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <vector>

#include "render/plot_curve.h"

namespace lumidip {

inline constexpr int SoundRate = 48000;  // samples per second, mono
// One curve sweeps the plot's width, 0 ≤ x < 750, in 3 s whatever the x-zoom: 192
// samples per pixel column.
inline constexpr int CurveSoundSamples = 3 * SoundRate;
inline constexpr int SoundSamplesPerColumn = CurveSoundSamples / PlotSurface::Width;
// The silence between the two curves.
inline constexpr int CurveGapSamples = SoundRate / 2;
// Every onset and end of a tone fades over this many samples, so that nothing clicks.
inline constexpr int SoundFadeSamples = 256;

// The drawn curves as one sound at SoundRate: the limb-darkened curve (a pure sine) in
// its 3 s, then CurveGapSamples of silence, then the uniform curve (sin t + sin 3t / 3, a
// hollower tone with a dip in each crest) in its 3 s. A curve that drew no segment has
// no part in it, nor a gap beside it; with none drawn the sound has no samples.
//
// At each instant the tone follows the polyline's row y at that column, interpolated
// along the segment that reaches it: 220 Hz × 2^((500 − y) / 200), an octave per 200
// rows, from 220 Hz at the bottom edge to 1244.5 Hz at the top; full brightness (row 50)
// always sounds at 1046.5 Hz. The y-zoom stretches the rows and so the pitch steps.
//
// The sound shows what the picture shows: it is silent where nothing is drawn, that is
// before the polyline's first vertex and after its last (after the break, for a broken
// curve), and where the curve runs outside the plot's rows 0 ≤ y < 500. A curve running
// on past the right edge is heard up to the edge, where its 3 s end. Each silence begins
// with a fade-out at the last pitch heard, each tone with a fade-in, and a curve's part
// ends with its fade-out complete.
//
// The samples are the same bits on every CPU: the tones come from integer tables and a
// 32-bit phase accumulator, and only the rows are computed in doubles, by +, −, × and /,
// each rounded on its own (the build allows no fused multiply-add).
std::vector<std::int16_t> RenderCurveSound(const DrawnCurves& curves);

}  // namespace lumidip
