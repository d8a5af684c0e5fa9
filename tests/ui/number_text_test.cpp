// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "model/error.h"

namespace lumidip {
namespace {

struct Case {
    double Value;
    const char* Text;
};

void ExpectGeneral(const Case& c)
{
    EXPECT_EQ(FormatGeneral(c.Value, U','), c.Text) << "for " << std::hexfloat << c.Value;
}

void ExpectReadout(const Case& c)
{
    EXPECT_EQ(FormatReadout(c.Value, U','), c.Text) << "for " << std::hexfloat << c.Value;
}

constexpr double Max = std::numeric_limits<double>::max();
constexpr double MinNormal = std::numeric_limits<double>::min();
constexpr double MinDenormal = std::numeric_limits<double>::denorm_min();
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(FormatGeneral, CommentExamples)
{
    for (const Case& c : {Case{0, "0"}, {0.05574, "0,05574"}, {0.0001, "0,0001"},
                          {0.00001, "1E-5"}, {1.5e20, "1,5E20"}, {-2.5, "-2,5"}}) {
        ExpectGeneral(c);
    }
}

// The impact field holds b itself. Worked out from the chord position (b + 1) × 400 as
// position / 400 − 1 rounded once, it is b for most rows and a unit below it for 473.2 (a
// double a little below 473 1/5), which the rounding to 15 digits still shows as the b of
// the table. Rounded twice, as plain
// double arithmetic does it, 432 / 400 − 1 would show 0,0800000000000001 (see
// RoundsTheExactValueHalfAwayFromZero). position − 400 is exact for positions from 200
// to 800, so the division is the only rounding.
double ImpactOfChord(double chordPosition)
{
    return (chordPosition - 400) / 400;
}

TEST(FormatGeneral, PresetFieldTexts)
{
    for (const Case& c : {
             Case{0.4378, "0,4378"}, {0.1538, "0,1538"}, {0.05574, "0,05574"},
             {ImpactOfChord(476), "0,19"},
             {0.58, "0,58"}, {0.00001, "1E-5"}, {0.055, "0,055"},
             {ImpactOfChord(640), "0,6"},
             {0.28689, "0,28689"}, {0.46809, "0,46809"}, {0.03632, "0,03632"},
             {ImpactOfChord(484), "0,21"},
             {0.231, "0,231"}, {0.517, "0,517"}, {0.0713, "0,0713"},
             {ImpactOfChord(473.2), "0,183"},
             {0.0, "0"},
             {ImpactOfChord(400), "0"},
             {0.3695, "0,3695"}, {0.2774, "0,2774"}, {0.103863, "0,103863"},
             {ImpactOfChord(432), "0,08"},
         }) {
        ExpectGeneral(c);
    }
}

// Fixed notation holds for decimal exponents −3 … 15 of v = 0.d1d2… × 10^E.
TEST(FormatGeneral, ExponentBoundaries)
{
    for (const Case& c : {
             Case{0.0001, "0,0001"},                            // E = −3
             {0.000123456789012345, "0,000123456789012345"},   // E = −3, all 15 digits
             {-0.000999, "-0,000999"},                         // E = −3
             {0.0000999, "9,99E-5"},                           // E = −4
             {-0.00001, "-1E-5"},                              // E = −4
             {999999999999999, "999999999999999"},             // E = 15
             {100000000000000, "100000000000000"},             // E = 15, zeros are integer places
             {123456789012345.6, "123456789012346"},           // E = 15, fraction rounded away
             {1e15, "1E15"},                                   // E = 16
             {1234567890123456, "1,23456789012346E15"},        // E = 16
             {-1.5e20, "-1,5E20"},
             {1.25e100, "1,25E100"},
             {1.25e-100, "1,25E-100"},
         }) {
        ExpectGeneral(c);
    }
}

// The notation follows the exponent after rounding, not before.
TEST(FormatGeneral, RoundingCarriesIntoANewDigit)
{
    for (const Case& c : {
             Case{0.9999999999999999, "1"},
             {-0.9999999999999999, "-1"},
             {9.999999999999999e-5, "0,0001"},  // E = −4 before rounding, −3 after
             {0.009999999999999999, "0,01"},
             {999999999999999.9, "1E15"},       // E = 15 before rounding, 16 after
             {9.999999999999999e15, "1E16"},
             {-9.999999999999999e15, "-1E16"},
             {9.999999999999999e99, "1E100"},
             {99.99999999999999, "100"},
         }) {
        ExpectGeneral(c);
    }
}

// Rounding looks at the decimal value the double holds exactly, halves going away from zero.
TEST(FormatGeneral, RoundsTheExactValueHalfAwayFromZero)
{
    for (const Case& c : {
             Case{1000000000000005, "1,00000000000001E15"},    // exactly representable tie
             {-1000000000000005, "-1,00000000000001E15"},
             {1000000000000025, "1,00000000000003E15"},        // to even would go down
             {100000000000000.5, "100000000000001"},           // tie in the first fraction digit
             {0.30000000000000004, "0,3"},                     // 0.1 + 0.2
             {432.0 / 400 - 1, "0,0800000000000001"},          // 0.0800000000000000710…
             {1.0000000000000004, "1"},
         }) {
        ExpectGeneral(c);
    }
}

TEST(FormatGeneral, ExtremesAndZeros)
{
    for (const Case& c : {
             Case{-0.0, "0"},
             {MinDenormal, "4,94065645841247E-324"},
             {-MinDenormal, "-4,94065645841247E-324"},
             {MinNormal, "2,2250738585072E-308"},
             {Max, "1,79769313486232E308"},
             {-Max, "-1,79769313486232E308"},
         }) {
        ExpectGeneral(c);
    }
}

TEST(FormatReadout, CommentExamples)
{
    for (const Case& c : {
             Case{0.3720289, "0,372 %"}, {1.2972209, "1,297 %"}, {0, "0,000 %"},
             {-9900, "-9900,000 %"}, {0.0005, "0,001 %"}, {-0.0004, "0,000 %"},
             {0.0625, "0,063 %"}, {123456.789, "123456,790 %"}, {12345678.9, "12345679,000 %"},
             {123456789, "1,2345679E8 %"}, {1.522756e8, "1,522756E8 %"},
         }) {
        ExpectReadout(c);
    }
}

TEST(FormatReadout, SignOnlyWhenTheRoundedValueIsNotZero)
{
    for (const Case& c : {
             Case{-0.0, "0,000 %"},
             {-0.0004999, "0,000 %"},
             {-0.0005, "-0,001 %"},  // the double is a little above 0.0005
             {-0.0625, "-0,063 %"},  // exact tie, away from zero on the negative side too
             {-1e-300, "0,000 %"},
             {-MinDenormal, "0,000 %"},
         }) {
        ExpectReadout(c);
    }
}

// Three decimals, but never more than 8 significant digits; from 99999999.5 on scientific.
TEST(FormatReadout, EightDigitLimit)
{
    for (const Case& c : {
             Case{12345.6784, "12345,678 %"},      // 8 digits with all three decimals
             {123456.7851, "123456,790 %"},        // only two decimals fit
             {1234567.85, "1234567,900 %"},        // one
             {1234567.25, "1234567,300 %"},        // exact tie in the one decimal kept
             {12345678.5, "12345679,000 %"},       // exact tie at the integer place
             {9999999.9996, "10000000,000 %"},     // carry into an eighth integer digit
             {99999999.49, "99999999,000 %"},
             {99999999.5, "1E8 %"},                // carry into a ninth integer digit
             {-99999999.5, "-1E8 %"},
             {123456785, "1,2345679E8 %"},         // exact tie at the eighth digit
             {1e20, "1E20 %"},
             {Max, "1,7976931E308 %"},
             {0.9995, "1,000 %"},
             {(1 - (1 - 1234.0 * 1234.0)) * 100, "1,522756E8 %"},  // uniform loss, ratio 1234
         }) {
        ExpectReadout(c);
    }
}

// The callers only pass finite values; anything else must still give a harmless text.
TEST(NumberTexts, NonFiniteValuesGiveAText)
{
    EXPECT_EQ(FormatGeneral(std::nan(""), U','), "NAN");
    EXPECT_EQ(FormatGeneral(Infinity, U','), "INF");
    EXPECT_EQ(FormatGeneral(-Infinity, U','), "-INF");
    EXPECT_EQ(FormatReadout(std::nan(""), U','), "NAN %");
    EXPECT_EQ(FormatReadout(-Infinity, U','), "-INF %");
}

// Characters no locale uses, so that a built-in comma or point cannot pass for them.
TEST(NumberTexts, SeparatorComesFromTheParameter)
{
    EXPECT_EQ(FormatGeneral(0.5, U'?'), "0?5");
    EXPECT_EQ(FormatGeneral(-1.5e20, U'?'), "-1?5E20");
    EXPECT_EQ(FormatReadout(0.3720289, U'?'), "0?372 %");
    EXPECT_EQ(FormatReadout(123456789, U'?'), "1?2345679E8 %");
    EXPECT_EQ(ParseNumber("0?5", U'?'), 0.5);
    EXPECT_EQ(ParseNumber("-1?5E20", U'?'), -1.5e20);
    EXPECT_THROW(ParseNumber("0,5", U'?'), Error);
    EXPECT_THROW(ParseNumber("0.5", U'?'), Error);

    EXPECT_EQ(FormatGeneral(0.5, U'.'), "0.5");
    EXPECT_EQ(ParseNumber("0.5", U'.'), 0.5);
    EXPECT_THROW(ParseNumber("0,5", U'.'), Error);
}

// The window sets the C library's locale from the environment, and a German one makes
// printf write and strtod expect a comma. The texts must still follow the parameter only.
TEST(NumberTexts, GlobalLocaleHasNoSay)
{
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr ||
        std::string_view(std::localeconv()->decimal_point) != ",") {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma here";
    }
    EXPECT_EQ(ParseNumber("0.5", U'.'), 0.5);
    EXPECT_EQ(ParseNumber("2,5E-1", U','), 0.25);
    EXPECT_EQ(ParseNumber("4,9406564584124654E-324", U','), MinDenormal);
    EXPECT_EQ(FormatGeneral(0.25, U'.'), "0.25");
    EXPECT_EQ(FormatReadout(0.3720289, U'.'), "0.372 %");
    std::setlocale(LC_ALL, "C");
}

// U+066B ARABIC DECIMAL SEPARATOR is two bytes in UTF-8, U+10348 four.
TEST(NumberTexts, NonAsciiSeparatorIsUtf8)
{
    const std::string arabic = "\xD9\xAB";
    EXPECT_EQ(FormatGeneral(-2.5, U'\u066B'), "-2" + arabic + "5");
    EXPECT_EQ(FormatReadout(0.0625, U'\u066B'), "0" + arabic + "063 %");
    EXPECT_EQ(ParseNumber("-2" + arabic + "5", U'\u066B'), -2.5);
    EXPECT_EQ(ParseNumber(arabic, U'\u066B'), 0);
    EXPECT_THROW(ParseNumber("2\xD9" "5", U'\u066B'), Error);  // the first byte alone
    EXPECT_THROW(ParseNumber("2\xAB" "5", U'\u066B'), Error);  // the last byte alone
    EXPECT_THROW(ParseNumber("2,5", U'\u066B'), Error);

    const std::string gothic = "\xF0\x90\x8D\x88";
    EXPECT_EQ(FormatGeneral(0.05574, U'\U00010348'), "0" + gothic + "05574");
    EXPECT_EQ(ParseNumber("0" + gothic + "05574", U'\U00010348'), 0.05574);
}

// Every value with at most 15 significant digits comes back from its field text.
TEST(NumberTexts, GeneralTextParsesBackToTheValue)
{
    std::mt19937_64 random(20240601);
    std::uniform_int_distribution<int> digitCount(1, 15);
    std::uniform_int_distribution<int> exponent(-320, 292);
    for (int k = 0; k < 20000; ++k) {
        std::string decimal = random() % 10 == 0 ? "-" : "";
        const int digits = digitCount(random);
        decimal += std::to_string(1 + random() % 9);
        for (int d = 1; d < digits; ++d) {
            decimal += static_cast<char>('0' + random() % 10);
        }
        decimal += 'e' + std::to_string(exponent(random));
        const double v = std::strtod(decimal.c_str(), nullptr);  // the tests keep the "C" locale

        const std::string text = FormatGeneral(v, U',');
        EXPECT_EQ(ParseNumber(text, U','), v) << decimal << " written as " << text;
    }
}

}  // namespace
}  // namespace lumidip
