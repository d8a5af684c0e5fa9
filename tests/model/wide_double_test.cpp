// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/wide_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

#include "model/double_bits.h"

namespace lumidip {
namespace {

constexpr double DoubleMax = std::numeric_limits<double>::max();
constexpr double MinDenormal = std::numeric_limits<double>::denorm_min();
constexpr double Infinity = std::numeric_limits<double>::infinity();

WideDouble W(double v)
{
    return WideDouble(v);
}

// 2^k for any k, in steps that doubles hold.
WideDouble PowerOfTwo(int k)
{
    WideDouble power = W(1);
    for (; std::abs(k) > 1000; k -= k < 0 ? -1000 : 1000) {
        power = power * W(k < 0 ? 0x1p-1000 : 0x1p1000);
    }
    return power * W(std::ldexp(1.0, k));
}

// Bits compared, so that the sign of a zero and the last bit count.
void ExpectSameDouble(double actual, double expected)
{
    EXPECT_EQ(BitsOf(actual), BitsOf(expected)) << std::hexfloat << actual << " instead of " << expected;
}

// Pairs of operands whose sums, differences, products, quotients and roots all lie in the
// normal range; every other second operand lies close to ±the first, so that the sums and
// differences cancel and round in every way.
class Operands {
public:
    void Next()
    {
        A = Random(-400, 400);
        ++count_;
        if (count_ % 2 == 0) {
            B = Random(-400, 400);
        } else {
            B = A * (1 + std::ldexp(Random(0, 0), -Exponent(1, 60)));
            B = Sign() ? B : -B;
        }
    }

    double A = 0;
    double B = 0;

private:
    int Exponent(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Sign() { return random_() % 2 == 0; }
    // ±[1, 2) × 2^e, e in low … high.
    double Random(int low, int high)
    {
        const double value = std::ldexp(std::uniform_real_distribution<double>(1, 2)(random_), Exponent(low, high));
        return Sign() ? value : -value;
    }

    std::mt19937_64 random_{14};
    int count_ = 0;
};

TEST(WideDouble, WithinTheDoubleRangeItGivesTheDoubleResults)
{
    Operands operands;
    for (int i = 0; i < 20000; ++i) {
        operands.Next();
        const double a = operands.A;
        const double b = operands.B;
        SCOPED_TRACE(testing::Message() << std::hexfloat << a << ", " << b);
        ExpectSameDouble((W(a) + W(b)).ToDouble(), a + b);
        ExpectSameDouble((W(a) - W(b)).ToDouble(), a - b);
        ExpectSameDouble((W(a) * W(b)).ToDouble(), a * b);
        ExpectSameDouble((W(a) / W(b)).ToDouble(), a / b);
        ExpectSameDouble(sqrt(W(std::abs(a))).ToDouble(), std::sqrt(std::abs(a)));
    }
}

// Beyond the double range the operations round as they do on the same operands scaled
// into it: the exponent is all that grows.
TEST(WideDouble, BeyondTheDoubleRangeItRoundsAsDoublesScaledByPowersOfTwo)
{
    Operands operands;
    for (const int k : {700, -700, 1500, -1500, 100000, -100000}) {
        const WideDouble scale = PowerOfTwo(k);
        const WideDouble unscale = PowerOfTwo(-k);
        for (int i = 0; i < 2000; ++i) {
            operands.Next();
            const double a = operands.A;
            const double b = operands.B;
            SCOPED_TRACE(testing::Message() << "2^" << k << " × " << std::hexfloat << a << ", " << b);
            ExpectSameDouble(((W(a) * scale + W(b) * scale) * unscale).ToDouble(), a + b);
            ExpectSameDouble(((W(a) * scale - W(b) * scale) * unscale).ToDouble(), a - b);
            ExpectSameDouble((W(a) * scale * W(b) * unscale).ToDouble(), a * b);
            ExpectSameDouble((W(a) * scale / W(b) * unscale).ToDouble(), a / b);
            ExpectSameDouble((sqrt(W(std::abs(a)) * scale * scale) * unscale).ToDouble(), std::sqrt(std::abs(a)));
        }
    }
}

TEST(WideDouble, ConversionToDouble)
{
    struct Case {
        const char* Name;
        WideDouble Value;
        double Stored;
    };
    const Case cases[] = {
        {"max × 2 / 2", W(DoubleMax) * W(2) / W(2), DoubleMax},
        {"max × 2", W(DoubleMax) * W(2), Infinity},
        {"−max × 2", W(-DoubleMax) * W(2), -Infinity},
        {"2^1023 × 2, the first power of two beyond", W(0x1p1023) * W(2), Infinity},
        {"smallest subnormal × 2^−1000 × 2^1000", W(MinDenormal) * PowerOfTwo(-1000) * PowerOfTwo(1000), MinDenormal},
        {"smallest subnormal × 3 / 4", W(MinDenormal) * W(3) / W(4), MinDenormal},
        {"smallest subnormal / 2, a tie, to even", W(MinDenormal) / W(2), 0},
        {"−smallest subnormal / 4", W(-MinDenormal) / W(4), -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectSameDouble(c.Value.ToDouble(), c.Stored);
    }
}

// A summand far below the other does not change it, however far apart their exponents:
// the sum is formed at the larger one.
TEST(WideDouble, SumsOfFarApartMagnitudes)
{
    const WideDouble tiny = PowerOfTwo(-5000);
    const WideDouble huge = PowerOfTwo(5000);
    ExpectSameDouble((W(1) + tiny).ToDouble(), 1);
    ExpectSameDouble((W(0.5) - tiny).ToDouble(), 0.5);
    ExpectSameDouble((W(1) + W(0x1p-1060)).ToDouble(), 1);
    ExpectSameDouble(((huge + W(1)) - huge).ToDouble(), 0);
    ExpectSameDouble(((huge + W(DoubleMax)) / huge).ToDouble(), 1);
    ExpectSameDouble(((W(0) + tiny) * huge).ToDouble(), 1);
    ExpectSameDouble(((tiny + W(-0.0)) * huge).ToDouble(), 1);
}

// Each result's significand is brought back to [0.5, 1), so a long product or quotient
// keeps it far from the ends of the double range.
TEST(WideDouble, LongProductsAndQuotients)
{
    WideDouble product = W(1);
    WideDouble quotient = W(1);
    for (int i = 0; i < 3000; ++i) {
        product = product * W(0.5);
        quotient = quotient / W(0.5);
    }
    ExpectSameDouble((product * PowerOfTwo(3000)).ToDouble(), 1);
    ExpectSameDouble((quotient * PowerOfTwo(-3000)).ToDouble(), 1);
}

TEST(WideDouble, ZerosAndValuesOutsideTheDomainAsInDoubles)
{
    ExpectSameDouble((W(-0.0) + W(-0.0)).ToDouble(), -0.0);
    ExpectSameDouble((W(-0.0) + W(0)).ToDouble(), 0);
    ExpectSameDouble((W(0) + W(-0.0)).ToDouble(), 0);
    ExpectSameDouble((W(0x1p600) * W(0x1p600) - W(0x1p600) * W(0x1p600)).ToDouble(), 0);
    ExpectSameDouble((W(-0.0) * W(0x1p600) * W(0x1p600)).ToDouble(), -0.0);
    ExpectSameDouble(sqrt(W(-0.0)).ToDouble(), -0.0);
    ExpectSameDouble((W(1) / W(0)).ToDouble(), Infinity);
    ExpectSameDouble((W(Infinity) * W(0x1p-600) * W(0x1p-600)).ToDouble(), Infinity);
    EXPECT_TRUE(std::isnan((W(Infinity) - W(Infinity)).ToDouble()));
    EXPECT_TRUE(std::isnan((W(0) / W(0)).ToDouble()));
    EXPECT_TRUE(std::isnan(sqrt(W(-1) * W(0x1p600) * W(0x1p600)).ToDouble()));
}

}  // namespace
}  // namespace lumidip
