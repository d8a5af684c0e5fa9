// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <functional>

namespace lumidip {

// Star radius in model units; one unit is the distance the planet moves per step.
inline constexpr double StarRadius = 400.0;

// Number of equal steps of one passage across the disk.
inline constexpr int CurveSteps = 1200;

struct TransitParameters {
    double U1 = 0;      // linear limb-darkening coefficient
    double U2 = 0;      // quadratic limb-darkening coefficient
    double Ratio = 0;   // planet radius / star radius
    double Impact = 0;  // chord's distance from the disk centre, in star radii
};

enum class CurveKind { LimbDarkened, Uniform };

struct CurveSample {
    int Index = 0;  // 1 … 1200
    double Flux = 0;
    bool Visible = false;
};

using SampleHandler = std::function<void(const CurveSample&)>;

// Walks the planet across the disk in 1200 steps and hands every visible step to
// `onVisible`, in increasing index, before the next step is computed, so an error
// part-way leaves the earlier samples delivered. Returns the running minimum of the
// visible fluxes, which starts at 100: a run without a visible step returns 100. The
// uniform kind keeps no minimum and returns 100.
// Throws Error: "Gleitkommaüberlauf" for a chord position, I or F beyond the double
// range; "Gleitkommadivision durch Null" or "Ungültige Gleitkommaoperation" when the
// limb-darkening normalisation is 0 and a step reaches the disk.
double ComputeCurve(const TransitParameters& parameters, CurveKind kind, const SampleHandler& onVisible);

// (1 − m) × 100, the percentage shown for the limb-darkened curve.
double LimbDarkenedLoss(double minimumFlux);

// (1 − (1 − p²)) × 100, evaluated in this order: for p = 0.055 it lands just above
// 0.3025 (shown 0.303) where p² × 100 lands just below it.
double UniformLoss(double ratio);

}  // namespace lumidip
