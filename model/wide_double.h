// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <algorithm>
#include <cmath>

namespace lumidip {

// A double's significand with an exponent of its own: Significand × 2^Exponent, the
// significand 0, ±infinity, NaN or of magnitude in [0.5, 1). Every operation rounds the
// significand once, to nearest as double arithmetic does, and scales by powers of two,
// which is exact; so within the normal range of doubles it gives the double result bit
// for bit, on every CPU, and beyond that range it goes on with the same 53 bits instead
// of overflowing. The exponent stays far inside an int: the model's formulas take a few
// operations on doubles, whose exponents lie within ±1074.
class WideDouble {
public:
    explicit WideDouble(double value) : WideDouble(Scaled(value, 0)) {}

    // The nearest double: ±infinity beyond the double range, rounded to a subnormal or
    // zero below it.
    double ToDouble() const { return std::ldexp(significand_, exponent_); }

    friend WideDouble operator-(WideDouble a) { return WideDouble(-a.significand_, a.exponent_); }

    friend WideDouble operator*(WideDouble a, WideDouble b)
    {
        return Scaled(a.significand_ * b.significand_, a.exponent_ + b.exponent_);
    }

    friend WideDouble operator/(WideDouble a, WideDouble b)
    {
        return Scaled(a.significand_ / b.significand_, a.exponent_ - b.exponent_);
    }

    friend WideDouble operator+(WideDouble a, WideDouble b)
    {
        // A zero takes no part in the alignment below; two zeros add as doubles do (−0 + −0
        // is −0, −0 + 0 is 0).
        if (a.significand_ == 0) {
            return b.significand_ == 0 ? WideDouble(a.significand_ + b.significand_, 0) : b;
        }
        if (b.significand_ == 0) {
            return a;
        }
        // Both significands are brought to the larger exponent, so the sum rounds once. The
        // shift is exact unless the smaller summand lies more than 2^1021 below the larger;
        // then it lies far under half a unit in the last place of the larger, which is the
        // sum whatever the shift made of it.
        const int exponent = std::max(a.exponent_, b.exponent_);
        const auto aligned = [exponent](WideDouble v) { return std::ldexp(v.significand_, v.exponent_ - exponent); };
        return Scaled(aligned(a) + aligned(b), exponent);
    }

    friend WideDouble operator-(WideDouble a, WideDouble b) { return a + -b; }

    // Found by argument-dependent lookup, so a formula written with `using std::sqrt;` and
    // `sqrt(…)` works in both types.
    friend WideDouble sqrt(WideDouble a)
    {
        // An even exponent halves exactly; an odd one gives its factor 2 to the significand.
        const int odd = a.exponent_ & 1;
        return Scaled(std::sqrt(std::ldexp(a.significand_, odd)), (a.exponent_ - odd) / 2);
    }

private:
    WideDouble(double significand, int exponent) : significand_(significand), exponent_(exponent) {}

    // significand × 2^exponent with the significand brought into [0.5, 1), exactly.
    static WideDouble Scaled(double significand, int exponent)
    {
        if (significand == 0 || !std::isfinite(significand)) {
            return WideDouble(significand, 0);
        }
        int shift = 0;
        const double normal = std::frexp(significand, &shift);
        return WideDouble(normal, exponent + shift);
    }

    double significand_;
    int exponent_;
};

}  // namespace lumidip
