// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/layout.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// "Corot 4b" sits below the rule but comes first in tab order; the planets are one stop,
// in their order on screen; the bars come after three buttons; "Kurve anhören" comes
// last before the intro page's button.
TEST(Layout, TabStopsFollowThePanelsAndTheirOrder)
{
    const std::vector<TabStop> expected{
        {"RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "RadioButton6", "RadioButton1"},
        {"Button2"}, {"Button6"}, {"Button5"}, {"ScrollBar1"}, {"ScrollBar2"}, {"Button4"},
        {"Edit3"}, {"Edit4"}, {"Edit5"}, {"Edit6"},
        {"Button1"}, {"CheckBox1"}, {"Edit1"}, {"CheckBox2"}, {"Edit2"}, {"Button8"},
        {"Button7"},
    };
    EXPECT_EQ(TabStops(), expected);
}

// The arrow keys move through a stop's radio buttons in the order the stop gives: top to
// bottom on screen.
TEST(Layout, RadioButtonsOfAStopLieTopToBottom)
{
    for (const TabStop& stop : TabStops()) {
        for (std::size_t i = 1; i < stop.size(); ++i) {
            EXPECT_EQ(ControlNamed(stop[i]).Kind, ControlKind::RadioButton) << stop[i];
            EXPECT_LT(ControlNamed(stop[i - 1]).Bounds.Top, ControlNamed(stop[i]).Bounds.Top) << stop[i];
        }
    }
}

// The page lays the panels out in creation order and hides all but the intro page at
// first; the desktop raises it over the others: it must be the last panel, on top of the
// window's whole client area, and the last in tab order.
TEST(Layout, IntroPageIsTheLastPanelAndCoversTheOthers)
{
    const Control& intro = ControlFor(Purpose::IntroPage);
    EXPECT_EQ(intro.Kind, ControlKind::Panel);
    const Control& form = ControlNamed(intro.Parent);
    EXPECT_EQ(form.Kind, ControlKind::Form);
    const Control* lastPanel = nullptr;
    int lastTabOrder = -1;
    for (const Control& control : Controls()) {
        if (control.Parent == form.Name) {
            lastPanel = &control;
            lastTabOrder = std::max(lastTabOrder, control.TabOrder.value_or(-1));
            const Rect& r = control.Bounds;
            EXPECT_LE(intro.Bounds.Left, r.Left) << control.Name;
            EXPECT_LE(intro.Bounds.Top, r.Top) << control.Name;
            EXPECT_GE(intro.Bounds.Left + intro.Bounds.Width, r.Left + r.Width) << control.Name;
            EXPECT_GE(intro.Bounds.Top + intro.Bounds.Height, r.Top + r.Height) << control.Name;
        }
    }
    EXPECT_EQ(lastPanel, &intro);
    EXPECT_EQ(intro.TabOrder, lastTabOrder);
}

TEST(Layout, EachPurposeHasOneControlOfItsKind)
{
    const std::pair<Purpose, ControlKind> purposes[] = {
        {Purpose::IntroPage, ControlKind::Panel},
        {Purpose::IntroPicture, ControlKind::Image},
        {Purpose::Plot, ControlKind::Image},
        {Purpose::Sound, ControlKind::Button},
    };
    for (const auto& [purpose, kind] : purposes) {
        int found = 0;
        for (const Control& control : Controls()) {
            found += control.Role == purpose ? 1 : 0;
        }
        EXPECT_EQ(found, 1);
        EXPECT_EQ(ControlFor(purpose).Kind, kind);
    }
    EXPECT_EQ(ControlFor(Purpose::IntroPicture).Parent, ControlFor(Purpose::IntroPage).Name);
    EXPECT_NE(ControlFor(Purpose::Plot).Parent, ControlFor(Purpose::IntroPage).Name);
    // With the readouts, not under "Urheber", where a screen reader would read it as part
    // of the credit.
    EXPECT_EQ(ControlFor(Purpose::Sound).Parent, ControlNamed("Edit1").Parent);
    EXPECT_EQ(ControlFor(Purpose::Sound).Caption, "Kurve anhören");
    EXPECT_EQ(ControlFor(Purpose::Sound).PlayingCaption, "Anhalten");
    EXPECT_THROW(ControlFor(Purpose::None), std::invalid_argument);
}

// A step larger than the range would jump from end to end.
TEST(Layout, ZoomBarsStepWithinTheirRanges)
{
    for (const Control& control : Controls()) {
        if (control.Kind == ControlKind::ScrollBar) {
            const BarRange& range = control.Range;
            SCOPED_TRACE(std::string(control.Name));
            EXPECT_LE(range.Minimum, range.Position);
            EXPECT_LE(range.Position, range.Maximum);
            EXPECT_GE(range.SingleStep, 1);
            EXPECT_GE(range.PageStep, range.SingleStep);
            EXPECT_LE(range.PageStep, range.Maximum - range.Minimum);
        }
    }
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

// The name a screen reader hears: the own one first, then the caption, then the label's.
TEST(Layout, ScreenReaderNames)
{
    const std::pair<std::string_view, std::string_view> names[] = {
        {"Panel2", "Exoplaneten"},          {"Edit1", "Helligkeitsverlust mit Randverdunkelung"},
        {"Button1", "Kurve berechnen und zeichnen"}, {"RadioButton1", "Corot 4b"},
        {"Button2", "Ende"},                {"Button4", "Löschen"},
        {"Button5", "Info"},                {"Button6", "Clipboard"},
        {"Button7", "zur Simulation"},      {"Label7", "x-Zoom"},
        {"Label5", "Helligkeitsverlust"},   {"Edit3", "Limb-Coeff u1"},
        {"ScrollBar1", "y-zoom"},           {"Shape1", ""},
        {"Image2", ""},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(ScreenReaderName(ControlNamed(control)), name) << control;
    }
}

// Under a reader's wider text spacing, the heading over the readouts keeps its centre
// over them, each credit line its right edge, so all stay inside their panels; the
// labels of the parameter fields wrap, as their fields stand close beside them; every
// other caption grows to its right.
TEST(Layout, CaptionsGrowWhereTheyHaveRoom)
{
    for (const Control& control : Controls()) {
        const bool creditLine = control.Name == "Label13" || control.Name == "Label14";
        const Growth expected = control.Name == "Label5"                                  ? Growth::BothWays
                                : creditLine                                              ? Growth::Leftward
                                : control.Parent == "Panel4" && !control.LabelFor.empty() ? Growth::Downward
                                                                                          : Growth::Rightward;
        EXPECT_EQ(control.Grows, expected) << control.Name;
    }
    const Rect heading = ControlNamed("Label5").Bounds;
    const Rect readout = ControlNamed("Edit1").Bounds;
    EXPECT_EQ(2 * heading.Left + heading.Width, 2 * readout.Left + readout.Width);  // one centre
}

// A way to grow set on a control whose kind keeps its box would go unheeded by the faces.
TEST(Layout, OnlyTheGrowingKindsGrowOtherThanRightward)
{
    for (const Control& control : Controls()) {
        const bool growing = std::find(GrowingKinds.begin(), GrowingKinds.end(), control.Kind) != GrowingKinds.end();
        EXPECT_TRUE(growing || control.Grows == Growth::Rightward) << control.Name;
    }
}

}  // namespace
}  // namespace lumidip::layout
