// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/presets.h"

namespace lumidip::layout {
namespace {

// Both faces build from the table, so a fault in it shows in both; these are the rules
// that no face could mend.
TEST(Layout, EveryParentComesBeforeItsChildrenAndHoldsThem)
{
    std::set<std::string_view> created;
    for (const Control& control : Controls()) {
        SCOPED_TRACE(std::string(control.Name));
        EXPECT_TRUE(created.insert(control.Name).second) << "named twice";
        if (control.Kind == ControlKind::Form) {
            EXPECT_TRUE(control.Parent.empty());
            continue;
        }
        ASSERT_TRUE(created.contains(control.Parent));
        const Rect parent = ControlNamed(control.Parent).Bounds;
        EXPECT_GE(control.Bounds.Left, 0);
        EXPECT_GE(control.Bounds.Top, 0);
        EXPECT_LE(control.Bounds.Left + control.Bounds.Width, parent.Width);
        EXPECT_LE(control.Bounds.Top + control.Bounds.Height, parent.Height);
    }
}

TEST(Layout, TabOrderIsUniqueWithinEachParent)
{
    for (const Control& parent : Controls()) {
        std::set<int> orders;
        int stops = 0;
        for (const Control& control : Controls()) {
            if (control.Parent == parent.Name && control.TabOrder) {
                ++stops;
                EXPECT_TRUE(orders.insert(*control.TabOrder).second) << control.Name;
            }
        }
        // The numbers run 0, 1, … without a gap.
        EXPECT_TRUE(orders.empty() || *orders.rbegin() == stops - 1) << parent.Name;
    }
}

// "Corot 4b" sits below the rule but comes first; the bars come after three buttons.
TEST(Layout, TabChainFollowsThePanelsAndTheirOrder)
{
    const std::vector<std::string_view> expected{
        "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6",
        "Button2",      "Button6",      "Button5",      "ScrollBar1",   "ScrollBar2",   "Button4",
        "Edit3",        "Edit4",        "Edit5",        "Edit6",        "Button1",      "Edit1",
        "CheckBox1",    "CheckBox2",    "Edit2",        "Button7",
    };
    EXPECT_EQ(TabChain(), expected);
}

TEST(Layout, PlanetsTakeTheirCaptionsFromTheirTable)
{
    for (const PlanetPreset& row : PlanetPresets) {
        const Control& button = ControlNamed(row.RadioButton);
        EXPECT_EQ(button.Kind, ControlKind::RadioButton);
        EXPECT_EQ(button.Parent, "Panel2");
        EXPECT_EQ(button.Caption, row.Caption);
        EXPECT_EQ(button.Checked, &row == &DefaultPreset);
    }
}

TEST(Layout, AccessibleNames)
{
    const std::pair<std::string_view, std::string_view> names[] = {
        {"Panel1", "Zeichenfläche"},
        {"Panel2", "Exoplaneten"},
        {"Panel3", "Zoom und Befehle"},
        {"Panel4", "Parameter-Eingabe"},
        {"Panel5", "Berechnung"},
        {"Panel7", "Urheber"},
        {"Panel8", "Einführung"},
        {"Image1", "Lichtkurve"},
        {"Edit1", "Helligkeitsverlust mit Randverdunkelung"},
        {"Edit2", "Helligkeitsverlust ohne Randverdunkelung"},
        {"Button1", ""},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(AccessibleName(ControlNamed(control)), name) << control;
    }
    EXPECT_THROW(ControlNamed("Panel6"), std::invalid_argument);
}

}  // namespace
}  // namespace lumidip::layout
