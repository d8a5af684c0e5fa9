// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// RepeatedSum against literal repeated addition: the jump the line takes over the
// positions off the surface must land on exactly the double the additions reach, sign of
// zero included, however the start, the step and the count cross binades.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "render/repeated_sum.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using lumidip::RepeatedSum;
using lumidip::fuzzing::HexText;
using lumidip::fuzzing::Violated;

bool SameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b);
}

double Literal(double sum, double step, std::uint64_t count)
{
    for (std::uint64_t k = 0; k < count; ++k) {
        sum = sum + step;
    }
    return sum;
}

std::string Describe(double start, double step, std::uint64_t count)
{
    return "RepeatedSum(" + HexText(start) + ", " + HexText(step) + ", " + std::to_string(count) + ")";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 20) {
        return 0;
    }
    double start = 0;
    double step = 0;
    std::uint32_t rawCount = 0;
    std::memcpy(&start, data, 8);
    std::memcpy(&step, data + 8, 8);
    std::memcpy(&rawCount, data + 16, 4);

    // Up to about a million additions stay affordable for the literal loop.
    const std::uint64_t count = rawCount & 0xFFFFF;
    const double jumped = RepeatedSum(start, step, count);
    const double literal = Literal(start, step, count);
    if (!SameDouble(jumped, literal)) {
        Violated(Describe(start, step, count) + " = " + HexText(jumped) + ", additions give " + HexText(literal));
    }

    // Far longer runs cannot be checked one addition at a time, but splitting one must
    // not change where it ends.
    const std::uint64_t longCount = (std::uint64_t{rawCount} << 32) | rawCount;
    const std::uint64_t firstPart = longCount / 3;
    const double whole = RepeatedSum(start, step, longCount);
    const double split = RepeatedSum(RepeatedSum(start, step, firstPart), step, longCount - firstPart);
    if (!SameDouble(whole, split)) {
        Violated(Describe(start, step, longCount) + " = " + HexText(whole) + ", but in two parts " + HexText(split));
    }
    return 0;
}
