// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/transit.h"

#include <cmath>

#include "model/checked_math.h"
#include "model/error.h"

namespace lumidip {
namespace {

// Surface brightness under the planet relative to the disk mean, quadratic law.
double LimbDarkenedIntensity(double d, double u1, double u2, double normalisation)
{
    // Past the edge r would exceed 1 and asin would give NaN.
    if (d > StarRadius) {
        return 0;
    }
    const double r = d / StarRadius;
    // This equals √(1 − r²): r = 0.6 gives mu = 0.8 and t = 0.2.
    const double mu = std::cos(std::asin(r));
    const double t = 1 - mu;
    // Coefficients such as u1 = 3 and u2 = 0 make the divisor zero. It is caught here so that 0/0
    // and x/0 get their own messages.
    if (normalisation == 0) {
        // The numerator cannot be NaN: only its last subtraction can overflow.
        const double numerator = (1 - u1 * t) - u2 * (t * t);
        Fail(numerator == 0 ? message::InvalidOperation : message::ZeroDivide);
    }
    return StoreDouble([&](auto zero) {
        using T = decltype(zero);
        return ((T(1) - T(u1) * T(t)) - T(u2) * (T(t) * T(t))) / T(normalisation);
    });
}

}  // namespace

double ComputeCurve(const TransitParameters& parameters, CurveKind kind, const SampleHandler& onVisible)
{
    const double p = parameters.Ratio;
    // Every operand is converted to T before the arithmetic. One left as a double could overflow
    // before the wide evaluation helps.
    const double planetRadius = StoreDouble([&](auto zero) {
        using T = decltype(zero);
        return T(p) * T(StarRadius);
    });
    // An impact of 0.19 gives (0.19 + 1) × 400 = 476.
    const double chordPosition = StoreDouble([&](auto zero) {
        using T = decltype(zero);
        return (T(parameters.Impact) + T(1)) * T(400);
    });
    const double yo = StoreDouble([&](auto zero) {
        using T = decltype(zero);
        return T(StarRadius) - T(chordPosition);
    });
    // For u1 = 0.4378 and u2 = 0.1538 this is about 0.8284.
    const double normalisation = (1 - parameters.U1 / 3) - parameters.U2 / 6;
    const double outer = StarRadius + planetRadius;
    const double inner = StarRadius - planetRadius;
    // This start value is returned unchanged for a uniform disk, or when no step reaches the
    // handler.
    double minimum = 100;

    for (int i = 1; i <= CurveSteps; ++i) {
        const double x = i - 600;
        const double d = StoreDouble([&](auto zero) {
            using T = decltype(zero);
            using std::sqrt;
            // The unqualified call picks std::sqrt for double and the wide type's own function
            // otherwise.
            return sqrt(T(x) * T(x) + T(yo) * T(yo));
        });
        double intensity = 0;
        if (kind == CurveKind::LimbDarkened) {
            intensity = LimbDarkenedIntensity(d, parameters.U1, parameters.U2, normalisation);
        } else {
            intensity = d > StarRadius ? 0 : 1;
        }
        if (!(d > outer || d < inner)) {
            continue;
        }
        const double flux = StoreDouble([&](auto zero) {
            using T = decltype(zero);
            return T(1) - (T(p) * T(p)) * T(intensity);
        });
        onVisible(CurveSample{i, flux, true});
        if (kind == CurveKind::LimbDarkened && flux < minimum) {
            minimum = flux;
        }
    }
    return minimum;
}

double LimbDarkenedLoss(double minimumFlux)
{
    // A minimum of 0.99 gives a loss of about 1 percent.
    return StoreDouble([&](auto zero) {
        using T = decltype(zero);
        return (T(1) - T(minimumFlux)) * T(100);
    });
}

double UniformLoss(double ratio)
{
    return StoreDouble([&](auto zero) {
        using T = decltype(zero);
        // The nested subtraction looks redundant, but it rounds as the curve's flux does at
        // intensity 1. Shortening it to ratio² × 100 could change the last digits.
        return (T(1) - (T(1) - T(ratio) * T(ratio))) * T(100);
    });
}

}  // namespace lumidip
