// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "render/repeated_sum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/double_bits.h"

namespace lumidip {
namespace {

constexpr std::int64_t Hidden = std::int64_t{1} << 52;     // the implicit leading significand bit
constexpr std::int64_t Largest = (std::int64_t{1} << 53) - 1;  // the largest significand

// A finite double as Index × 2^Scale(Region) on a grid of equally spaced doubles:
// Region ±e is the binade with biased exponent e ≥ 2 and that sign; Region 0 is every
// value below 2^−1021 in magnitude, subnormals and zero included, on the grid 2^−1074
// across both signs.
struct GridPoint {
    int Region = 0;
    std::int64_t Index = 0;
};

GridPoint Locate(double value)
{
    const std::uint64_t bits = BitsOf(value);
    const auto field = static_cast<int>((bits >> 52) & 0x7FF);
    const bool negative = (bits >> 63) != 0;
    std::int64_t significand = static_cast<std::int64_t>(bits & static_cast<std::uint64_t>(Hidden - 1));
    if (field != 0) {
        significand += Hidden;
    }
    const std::int64_t index = negative ? -significand : significand;
    if (field <= 1) {
        return {0, index};
    }
    return {negative ? -field : field, index};
}

double ValueAt(int region, std::int64_t index)
{
    return std::ldexp(static_cast<double>(index), std::max(std::abs(region), 1) - 1075);
}

// The number of further steps of `units` from `point` whose results keep at least one
// unit away from where the spacing changes. Inside that margin the exact sum of a step
// rounds on this grid alone; a result on the lower edge of a binade may also come from
// an exact sum below it, rounded on the finer grid there.
std::uint64_t Room(const GridPoint& point, std::int64_t units)
{
    const std::int64_t low = point.Region > 0 ? Hidden + 1 : -Largest;
    const std::int64_t high = point.Region < 0 ? -(Hidden + 1) : Largest;
    if (units > 0) {
        return point.Index < high ? static_cast<std::uint64_t>((high - point.Index) / units) : 0;
    }
    return point.Index > low ? static_cast<std::uint64_t>((point.Index - low) / -units) : 0;
}

}  // namespace

double RepeatedSum(double start, double step, std::uint64_t count)
{
    // The sum is monotone and leaves each grid at most once. On a grid, every step that
    // starts on it rounds the same exact offset: a tie leaves the even index, and from an
    // even index a tie always adds the same even-making number of units. So after one
    // step within the grid the increment is fixed, a second step measures it, and the
    // rest of the grid is one multiplication.
    double sum = start;
    while (count > 0) {
        const double settled = sum + step;
        --count;
        if (!std::isfinite(settled)) {
            return settled;  // further additions of the same step leave an infinity or NaN as it is
        }
        const GridPoint from = Locate(sum);
        const GridPoint at = Locate(settled);
        if (count == 0 || at.Region != from.Region) {
            sum = settled;
            continue;
        }
        const double measured = settled + step;
        --count;
        const GridPoint next = Locate(measured);
        if (next.Region != at.Region) {
            sum = measured;
            continue;
        }
        const std::int64_t units = next.Index - at.Index;
        if (units == 0) {
            return measured;
        }
        const std::uint64_t steps = std::min(count, Room(next, units));
        sum = ValueAt(next.Region, next.Index + static_cast<std::int64_t>(steps) * units);
        count -= steps;
    }
    return sum;
}

}  // namespace lumidip
