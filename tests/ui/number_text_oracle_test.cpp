// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "model/double_bits.h"
#include "tests/ui/number_text_oracle.h"

namespace lumidip {
namespace {

// The tests keep the C library's "C" locale, so strtod reads a point.
double FromText(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

class ExactOracle : public ::testing::Test {
protected:
    void Check(double v)
    {
        for (const double value : {v, -v}) {
            Compare("FormatGeneral", value, FormatGeneral(value, U','), OracleGeneral(value, ","));
            Compare("FormatReadout", value, FormatReadout(value, U','), OracleReadout(value, ","));
        }
    }

    void TearDown() override
    {
        EXPECT_EQ(mismatches_, 0) << report_;
    }

    std::mt19937_64 random_{987654321};

private:
    void Compare(const char* format, double v, const std::string& text, const std::string& expected)
    {
        if (text == expected) {
            return;
        }
        // The first few are enough to see the fault; thousands would bury it.
        if (++mismatches_ <= 10) {
            char hex[40];
            std::snprintf(hex, sizeof hex, "%a", v);
            report_ += std::string(format) + "(" + hex + ") = \"" + text + "\", oracle \"" +
                       expected + "\"\n";
        }
    }

    long mismatches_ = 0;
    std::string report_;
};

// Uniform over bit patterns, hence over all binary exponents, denormals included.
TEST_F(ExactOracle, RandomBitPatterns)
{
    for (int k = 0; k < 60000; ++k) {
        const double v = DoubleOfBits(random_());
        if (std::isfinite(v)) {
            Check(v);
        }
    }
}

// Short decimals of the sizes the fields see, parsed to the nearest double: "x,xxx5" and
// 16-digit texts ending in 5 land just above or below the tie, never on it.
TEST_F(ExactOracle, ShortDecimalsInTypicalRanges)
{
    std::uniform_int_distribution<int> digitCount(1, 17);
    std::uniform_int_distribution<int> power(-10, 20);
    for (int k = 0; k < 60000; ++k) {
        std::string text;
        const int digits = digitCount(random_);
        for (int d = 0; d < digits; ++d) {
            text += static_cast<char>('0' + random_() % 10);
        }
        if (random_() % 2 == 0) {
            text.back() = '5';
        }
        text += "e" + std::to_string(power(random_) - digits);
        Check(FromText(text));
    }
    std::uniform_real_distribution<double> logarithm(-8, 12);
    for (int k = 0; k < 20000; ++k) {
        Check(std::pow(10.0, logarithm(random_)));
    }
}

// Around every power of ten and the values that round up into the next one.
TEST_F(ExactOracle, CarryBoundariesAtEveryPower)
{
    for (int power = -324; power <= 308; ++power) {
        for (const char* digits : {"1", "9.9999999999999995", "9.99999999999999949", "9.99999995",
                                   "9.9995", "5"}) {
            const double v = FromText(digits + ("e" + std::to_string(power)));
            if (std::isinf(v)) {
                continue;  // 9.9995e308 and the like lie beyond the largest double
            }
            Check(v);
            Check(std::nextafter(v, 0.0));
            Check(std::nextafter(v, std::numeric_limits<double>::infinity()));
        }
    }
    Check(std::numeric_limits<double>::max());
    Check(std::numeric_limits<double>::denorm_min());
    Check(0.0);
}

// Exactly representable halves: I + o / 2^n with odd o has n decimals ending in 5, so
// with I of (t + 1 − n) digits the tie falls on significant digit t + 1.
TEST_F(ExactOracle, ExactTies)
{
    for (const int t : {15, 8}) {
        for (int n = 1; n <= t; ++n) {
            std::uint64_t low = 1;
            for (int d = 1; d < t + 1 - n; ++d) {
                low *= 10;
            }
            std::uniform_int_distribution<std::uint64_t> integer(low, low * 10 - 1);
            std::uniform_int_distribution<std::uint64_t> odd(0, (std::uint64_t{1} << (n - 1)) - 1);
            for (int k = 0; k < 300; ++k) {
                const double fraction = std::ldexp(static_cast<double>(2 * odd(random_) + 1), -n);
                Check(static_cast<double>(integer(random_)) + fraction);
            }
        }
    }
    // Ties on the third decimal: odd sixteenths.
    std::uniform_int_distribution<int> small(0, 99999);
    for (int k = 0; k < 5000; ++k) {
        Check(small(random_) + (2 * (k % 8) + 1) / 16.0);
    }
    // Ties on the 15th digit of 16-digit integers, 1000000000000005 among them.
    std::uniform_int_distribution<std::uint64_t> fifteen(100'000'000'000'000, 899'999'999'999'999);
    Check(1'000'000'000'000'005);
    for (int k = 0; k < 5000; ++k) {
        Check(static_cast<double>(fifteen(random_) * 10 + 5));
    }
}

// Doubles m / 2^K that lie extremely close to a decimal tie t / 10^P (t ending in 5),
// found by solving m·5^P − t·2^(K−P) = c for a small c. Past the tie digit come 8 to 16
// zeros or nines, so rounding them right takes up to about 32 exact digits: a shorter
// text of the double rounds them onto the tie and then the wrong way.
TEST_F(ExactOracle, NearTies)
{
    for (const double v : {
             // the 16th significant digit, for FormatGeneral
             0x1.79f4476d372a3p-27,  // 1.0999915390385249999999999999999…e-8
             0x1.860bb892c8d5dp-22,  // just above 3.632584448123595e-7
             0x1.55adf3fc82275p-22,  // just below 3.182138355322335e-7
             0x1.97b91fac10669p-13,  // just above 1.944175431863205e-4
             0x1.f846e053ef997p-13,  // just below 2.404579450949295e-4
             0x1.1e8c770402145p-3,   // just above 0.1399163530443365
             0x1.6bf388fbfdebbp-3,   // just below 0.1777106000806635
             0x1.ffdb53140a659p+1,   // just above 3.998880753312545
             0x1.e836ed2d61f49p+15,  // just above 62491.46323686705
             // the fourth decimal, for FormatReadout
             0x1.47ae147ae147bp-9,  // just above 0.0025
             0x1.8083126e978d5p-2,  // just above 0.3755
             0x1.3ef9db22d0e56p-2,  // just below 0.3115
             0x1.f61b126e978d5p+9,  // just above 1004.2115
             0x1.fea4ed916872bp+9,  // just below 1021.2885
             // the ninth significant digit, for FormatReadout
             0x1.a291bc28f5c29p+16,  // just above 107153.735
             0x1.cad0c3d70a3d7p+16,  // just below 117456.765
             0x1.dbe281c000001p+25,  // just above 62375171.5
             0x1.acfd433ffffffp+25,  // just below 56228486.5
         }) {
        Check(v);
    }
}

}  // namespace
}  // namespace lumidip
