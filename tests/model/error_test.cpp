// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "model/error.h"

#include <gtest/gtest.h>

namespace lumidip {
namespace {

TEST(ErrorBox, FullStopFollowsTheLastCharacter)
{
    struct Case {
        const char* Message;
        const char* Shown;
    };
    const Case cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Fertig.", "Fertig."},
        {"Fertig!", "Fertig!"},  // '!' sorts before '.'
        {"", ""},
        {"Länge ä", "Länge ä."},  // a two-byte character last
        {"Stern \U0001F31F", "Stern \U0001F31F."},  // four bytes, outside the basic plane
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithFullStop(c.Message), c.Shown) << c.Message;
    }
}

}  // namespace
}  // namespace lumidip
