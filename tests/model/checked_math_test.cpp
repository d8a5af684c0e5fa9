// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/checked_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/double_bits.h"

namespace lumidip {
namespace {

constexpr double Max = std::numeric_limits<double>::max();

template <typename Expr>
std::string Failure(Expr expr)
{
    try {
        StoreDouble(expr);
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

// a × b overflows, (a × b) / c fits. The result is the one of doubles with an exponent
// unbounded, the same on every CPU: the significand rounded once per operation, as with
// the operands scaled by 2^−600. An 80-bit long double gives one unit less.
TEST(StoreDouble, AnOverflowedIntermediateIsEvaluatedAgainWithTheSameRounding)
{
    const double a = 0x1.78833635915bdp+600;
    const double b = 0x1.130d84f91bf15p+600;
    const double c = 0x1.91e180b364f46p+400;
    const double stored = StoreDouble([&](auto zero) {
        using T = decltype(zero);
        return T(a) * T(b) / T(c);
    });
    EXPECT_EQ(BitsOf(stored), BitsOf(((a * 0x1p-600) * b) / (c * 0x1p-600)));
    EXPECT_EQ(stored, 0x1.01b0bcb317fe7p+800);
}

TEST(StoreDouble, OnlyAResultBeyondTheDoubleRangeOverflows)
{
    EXPECT_EQ(StoreDouble([](auto zero) {
                  using T = decltype(zero);
                  using std::sqrt;
                  return sqrt(T(3) * T(3) + T(1e200) * T(1e200));
              }),
              1e200);
    EXPECT_EQ(StoreDouble([](auto zero) {
                  using T = decltype(zero);
                  return T(1) - (T(-1e160) * T(-1e160)) * T(0);
              }),
              1);
    // ∞ − max in doubles; exactly max.
    EXPECT_EQ(StoreDouble([](auto zero) {
                  using T = decltype(zero);
                  return T(Max) * T(2) - T(Max);
              }),
              Max);
    EXPECT_EQ(Failure([](auto zero) {
                  using T = decltype(zero);
                  return (T(1) - (T(1) - T(1e155) * T(1e155))) * T(100);
              }),
              "Gleitkommaüberlauf");
    EXPECT_EQ(Failure([](auto zero) {
                  using T = decltype(zero);
                  return T(-Max) * T(2) + T(Max) * T(0.5);
              }),
              "Gleitkommaüberlauf");
}

TEST(StoreDouble, ARootOfANegativeNumberIsAnInvalidOperation)
{
    EXPECT_EQ(Failure([](auto zero) {
                  using T = decltype(zero);
                  using std::sqrt;
                  return sqrt(T(-Max) * T(2));
              }),
              "Ungültige Gleitkommaoperation");
}

}  // namespace
}  // namespace lumidip
