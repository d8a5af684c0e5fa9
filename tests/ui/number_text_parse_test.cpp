// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "model/error.h"

namespace lumidip {
namespace {

struct Accepted {
    std::string Text;
    double Value;
};

void ExpectRead(const Accepted& c)
{
    const double value = ParseNumber(c.Text, U',');
    EXPECT_EQ(value, c.Value) << "'" << c.Text << "'";
    EXPECT_EQ(std::signbit(value), std::signbit(c.Value)) << "'" << c.Text << "'";
}

// The message ParseNumber fails with, or "" when it reads the text.
std::string FailureOf(const std::string& text)
{
    try {
        ParseNumber(text, U',');
    } catch (const Error& error) {
        return error.what();
    }
    return "";
}

constexpr double DoubleMax = std::numeric_limits<double>::max();
constexpr double DoubleMinDenormal = std::numeric_limits<double>::denorm_min();

TEST(ParseNumber, CommentExamples)
{
    for (const Accepted& c : {
             Accepted{"0,5", 0.5}, {"5E-1", 0.5}, {"+0,5", 0.5}, {",5", 0.5},
             {"5,", 5}, {",", 0}, {"5E", 5},
         }) {
        ExpectRead(c);
    }
}

TEST(ParseNumber, AcceptedForms)
{
    for (const Accepted& c : {
             Accepted{"-0,5", -0.5},
             {"-,", -0.0},           // a lone separator is a zero, signed or not
             {"+,", 0},
             {"-0", -0.0},
             {"  0,5   ", 0.5},      // blanks around the number
             {"0,4378", 0.4378},
             {"1E-5", 0.00001},
             {"2,5e+2", 250},
             {"5E-", 5},             // exponent sign without digits
             {"5e+", 5},
             {"5,E3", 5000},
             {",5E1", 5},
             {"007", 7},
             {"1E0000000000003", 1000},  // leading zeros keep the exponent below the limit
             {"1E-400", 0},              // underflow is no error
             {"-1E-400", -0.0},
             {"1E-4999", 0},
             {"0E4999", 0},
         }) {
        ExpectRead(c);
    }
}

// The value is the double nearest to the decimal written, however many digits that takes.
TEST(ParseNumber, CorrectlyRounded)
{
    const std::string zeros400(400, '0');
    const std::string zeros600(600, '0');
    for (const Accepted& c : {
             Accepted{"0,1", 0.1},
             {"9007199254740993", 9007199254740992},  // halfway between doubles: to even
             {"9007199254740993,00000000000000000000000000001", 9007199254740994},
             {"4,9406564584124654E-324", DoubleMinDenormal},
             {"2,4703282292062328E-324", DoubleMinDenormal},  // just above half the smallest denormal
             {"2,4703282292062327E-324", 0},            // just below
             {"1E-320", 1e-320},
             {"1,7976931348623158E308", DoubleMax},
             {"0," + zeros600 + "1E600", 0.1},  // the point moves 601 places
             {"1" + zeros400 + "E-400", 1},
             {"1" + zeros400 + ",E-401", 0.1},
         }) {
        ExpectRead(c);
    }
}

// A value that was read but is no double; the tiny value with a large exponent is an
// underflow, not an overflow.
TEST(ParseNumber, Overflow)
{
    const std::string zeros1000(1000, '0');
    const std::string overflowing[] = {
        "1E400", "-1E400", "1E4999", "1,7976931348623159E308", "0,1E310", "1" + zeros1000,
    };
    for (const std::string& text : overflowing) {
        EXPECT_EQ(FailureOf(text), "Gleitkommaüberlauf") << "'" << text << "'";
    }
    ExpectRead({"0," + zeros1000 + "1E400", 0});
}

TEST(ParseNumber, RejectedTextsAreQuotedAsTyped)
{
    EXPECT_EQ(FailureOf("abc"), "'abc' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(FailureOf(" 1 2 "), "' 1 2 ' ist kein gültiger Gleitkommawert");
    for (const std::string text : {
             "0.5", "", "   ", "\t5", "5\t", "+", "-", " - ", "E5", "+E5", "e",
             "5,5,5", ",,", "1.000,5", "1 000", "5 E3", "5E 3", "5E3,5", "5E+-3", "--5", "+-5",
             "1E5000",   // the fourth exponent digit comes after 500 and is left over
             "1E-5000",
             "5E5E5", "0x10", "inf", "nan", "5%", "\xC2\xA0" "5", "5\xC2\xA0", "½",
         }) {
        EXPECT_EQ(FailureOf(text), message::NotAFloat(text)) << "'" << text << "'";
    }
}

}  // namespace
}  // namespace lumidip
