// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/exact_decimal.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace lumidip {
namespace {

// A natural number in base 10^9, least significant limb first, the last limb non-zero.
// The digits are worked out here: floating-point std::to_chars is missing from some
// standard libraries the core is built with, and printf's point follows the global locale.
using Natural = std::vector<std::uint32_t>;
constexpr std::uint32_t LimbBase = 1'000'000'000;

Natural NaturalOf(std::uint64_t n)
{
    Natural limbs;
    for (; n > 0; n /= LimbBase) {
        limbs.push_back(static_cast<std::uint32_t>(n % LimbBase));
    }
    return limbs;
}

void Multiply(Natural& n, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry % LimbBase);
        carry /= LimbBase;
    }
    for (; carry > 0; carry /= LimbBase) {
        n.push_back(static_cast<std::uint32_t>(carry % LimbBase));
    }
}

// n × base^count, as few multiplications as 32-bit factors allow.
void MultiplyByPower(Natural& n, std::uint32_t base, int count)
{
    while (count > 0) {
        std::uint32_t factor = 1;
        for (; count > 0 && factor <= std::numeric_limits<std::uint32_t>::max() / base; --count) {
            factor *= base;
        }
        Multiply(n, factor);
    }
}

std::string DecimalText(const Natural& n)
{
    std::string text = std::to_string(n.back());
    for (auto limb = n.rbegin() + 1; limb != n.rend(); ++limb) {
        const std::string part = std::to_string(*limb);
        text.append(9 - part.size(), '0');
        text += part;
    }
    return text;
}

void RemoveTrailingZeros(std::string& digits)
{
    digits.erase(digits.find_last_not_of('0') + 1);
}

}  // namespace

DecimalDigits ExactDigits(double v)
{
    if (v == 0) {
        return {};
    }
    // |v| = significand × 2^power with an integer significand below 2^53, exactly.
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(v), &binaryExponent);
    Natural n = NaturalOf(static_cast<std::uint64_t>(std::ldexp(fraction, 53)));
    const int power = binaryExponent - 53;

    // A negative power of two is a power of five over the same power of ten:
    // m × 2^−k = m × 5^k × 10^−k.
    if (power >= 0) {
        MultiplyByPower(n, 2, power);
    } else {
        MultiplyByPower(n, 5, -power);
    }
    DecimalDigits result;
    result.Digits = DecimalText(n);
    result.Exponent = static_cast<int>(result.Digits.size()) + (power < 0 ? power : 0);
    RemoveTrailingZeros(result.Digits);
    return result;
}

DecimalDigits RoundHalfAwayFromZero(DecimalDigits exact, int keep)
{
    if (keep < 0) {
        return {};
    }
    if (static_cast<std::size_t>(keep) >= exact.Digits.size()) {
        return exact;
    }
    // The digits are exact, so a first dropped digit of 5 or more means at least half a
    // unit of the last kept place: a tie and everything above it round up in magnitude.
    const bool up = exact.Digits[static_cast<std::size_t>(keep)] >= '5';
    exact.Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Nines that carry become trailing zeros and go; a carry out of the first digit
        // makes a new leading 1 (0.9995 → 0.1 × 10^1).
        while (!exact.Digits.empty() && exact.Digits.back() == '9') {
            exact.Digits.pop_back();
        }
        if (exact.Digits.empty()) {
            exact.Digits.push_back('1');
            ++exact.Exponent;
        } else {
            ++exact.Digits.back();
        }
    }
    RemoveTrailingZeros(exact.Digits);
    if (exact.Digits.empty()) {
        return {};
    }
    return exact;
}

}  // namespace lumidip
