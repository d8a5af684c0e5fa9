// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/texts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace lumidip::texts {
namespace {

// Checks that Filled puts a list of parts into the {} places of a pattern in order, and that it
// throws std::logic_error when the two counts differ.
TEST(Filled, PutsThePartsInTheirPlacesInOrder)
{
    struct Case {
        const char* Name;
        std::string_view Pattern;
        std::initializer_list<std::string_view> Parts;
        std::string_view Filled;
    };
    // The backing arrays of Parts live as long as this array, because its elements are initialised
    // straight from braces; rows copied into a container instead would keep dangling lists.
    const Case cases[] = {
        {"no places", "Die Fläche ist leer.", {}, "Die Fläche ist leer."},
        {"in order", "{} und {}", {"a", "b"}, "a und b"},
        {"at both ends and side by side", "{}{}: {}", {"ä", "b", "c"}, "äb: c"},
        {"an empty part", "Kurve {} (grau)", {""}, "Kurve  (grau)"},
        // A part is never a pattern: a caption or a typed readout may hold the marks.
        {"a part holding the marks", "{} und {}", {"{}", "b"}, "{} und b"},
        {"a brace alone is text", "{ } {}}", {"a"}, "{ } a}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled(c.Pattern, c.Parts), c.Filled) << c.Name;
    }
}

TEST(Filled, RefusesPartsThatDoNotMatchThePlaces)
{
    // In turn: a place without a part, a part without a place, and a part for a pattern with no
    // places.
    EXPECT_THROW(Filled("{} und {}", {"a"}), std::logic_error);
    EXPECT_THROW(Filled("{}", {"a", "b"}), std::logic_error);
    EXPECT_THROW(Filled("Die Fläche ist leer.", {"a"}), std::logic_error);
}

}  // namespace
}  // namespace lumidip::texts
