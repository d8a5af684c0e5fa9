// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/keys.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/answer.h"
#include "ui/layout.h"
#include "ui/window.h"

namespace lumidip {
namespace {

using keys::KeyAction;

// The window after start-up with the intro page gone, as the user first sees it.
class KeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.FormCreate();
        window.Button7Click();
    }

    Window window{U','};
};

// The planets' Tab stop, in its order.
layout::TabStop Planets()
{
    for (const layout::TabStop& stop : layout::TabStops()) {
        if (stop.size() > 1) {
            return stop;
        }
    }
    return {};
}

// Up and Left go back, Down and Right on, choosing the planet as a click does and taking
// the focus there; at either end the key does nothing and moves no focus.
TEST_F(KeysTest, ArrowsWalkThePlanetsInTheirStopAndStopAtTheEnds)
{
    const layout::TabStop planets = Planets();
    ASSERT_GE(planets.size(), 3u);
    const std::size_t last = planets.size() - 1;
    const struct {
        std::size_t From;
        const char* Key;
        std::size_t To;
    } cases[] = {
        {0, "Down", 1},       {0, "Right", 1},         {1, "Up", 0},     {1, "Left", 0}, {last, "Up", last - 1},
        {0, "Up", 0},         {0, "Left", 0},          {last, "Down", last}, {last, "Right", last},
    };
    for (const auto& [from, key, to] : cases) {
        const std::string label = std::string(planets[from]) + " " + key;
        window.Click(planets[from]);
        window.Type("Edit3", "0,5");
        EXPECT_EQ(window.Key(planets[from], key), Answer::None) << label;
        EXPECT_TRUE(window.Checked(planets[to])) << label;
        EXPECT_EQ(window.FocusTarget(), from == to ? "" : planets[to]) << label;
        // A planet chosen writes its texts; none chosen keeps the field as typed.
        EXPECT_EQ(window.Text("Edit3") == "0,5", from == to) << label;
    }
}

// The bars' keys by the table's range and steps, never past the ends; a key that does
// not move the bar runs no redraw.
TEST_F(KeysTest, BarKeysMoveByTheStepsWithinTheRange)
{
    for (const char* bar : {"ScrollBar1", "ScrollBar2"}) {
        const layout::BarRange range = layout::ControlNamed(bar).Range;
        const struct {
            const char* Key;
            int Position;
        } cases[] = {
            {"Right", range.Position + range.SingleStep}, {"Left", range.Position},
            {"Up", range.Position + range.SingleStep},     {"Down", range.Position},
            {"PageUp", range.Position + range.PageStep},   {"PageDown", range.Position},
            {"Home", range.Minimum},                       {"Left", range.Minimum},
            {"PageDown", range.Minimum},                   {"End", range.Maximum},
            {"Right", range.Maximum},                      {"PageUp", range.Maximum},
        };
        for (const auto& [key, position] : cases) {
            window.Key(bar, key);
            EXPECT_EQ(window.Position(bar), position) << bar << " " << key;
        }
        window.Button4Click();
        window.Key(bar, "End");
        EXPECT_TRUE(window.Surface().Empty()) << bar << ": no change at the end, no redraw";
    }
}

TEST(KeyPositions, StepsAreTheRangesOwn)
{
    // Steps no bar of the window has, so that none is taken for a constant.
    const layout::BarRange range{.Minimum = -10, .Maximum = 100, .Position = 0, .SingleStep = 7, .PageStep = 30};
    EXPECT_EQ(keys::PositionAfter(range, 0, KeyAction::StepUp), 7);
    EXPECT_EQ(keys::PositionAfter(range, 0, KeyAction::StepDown), -7);
    EXPECT_EQ(keys::PositionAfter(range, -5, KeyAction::StepDown), -10);
    EXPECT_EQ(keys::PositionAfter(range, 80, KeyAction::PageUp), 100);
    EXPECT_EQ(keys::PositionAfter(range, 50, KeyAction::PageDown), 20);
    EXPECT_EQ(keys::PositionAfter(range, 50, KeyAction::ToMinimum), -10);
    EXPECT_EQ(keys::PositionAfter(range, 50, KeyAction::ToMaximum), 100);
    // A notch is three single steps, at most a page step; a fraction counts once whole.
    EXPECT_EQ(keys::WheelSteps(range, 1.0), 21);
    EXPECT_EQ(keys::WheelSteps(range, -1.0), -21);
    EXPECT_EQ(keys::WheelSteps(range, 2.0), 30);
    EXPECT_EQ(keys::WheelSteps(range, 0.04), 0);
    EXPECT_EQ(keys::WheelSteps(range, 0.05), 1);
}

// The wheel's fractions add up over one bar, and start afresh over the other.
TEST_F(KeysTest, TheWheelGathersFractionsOfANotch)
{
    const layout::BarRange y = layout::ControlNamed("ScrollBar1").Range;
    window.Wheel("ScrollBar1", 1.0);
    EXPECT_EQ(window.Position("ScrollBar1"), y.Position + keys::WheelSteps(y, 1.0));
    window.Wheel("ScrollBar1", -1.0);
    EXPECT_EQ(window.Position("ScrollBar1"), y.Position);
    const double tooLittle = 0.9 / (keys::WheelStepsPerNotch * y.SingleStep);
    window.Wheel("ScrollBar1", tooLittle / 2);
    window.Wheel("ScrollBar1", tooLittle / 2);
    EXPECT_EQ(window.Position("ScrollBar1"), y.Position);
    window.Wheel("ScrollBar1", tooLittle / 2);
    EXPECT_EQ(window.Position("ScrollBar1"), y.Position + y.SingleStep);
    window.Wheel("ScrollBar1", -tooLittle);
    window.Wheel("ScrollBar2", -tooLittle);
    window.Wheel("ScrollBar1", -tooLittle);
    EXPECT_EQ(window.Position("ScrollBar1"), y.Position + y.SingleStep) << "the other bar took the turn";
}

// A chord is written with its modifiers in one order whichever are held, so that a face
// that reads them in any other order still names the table's sound key; only the table's
// own names are found in it.
TEST(KeyNames, ChordsAreWrittenAsTheTableWritesThem)
{
    EXPECT_EQ(keys::Chord({.Ctrl = true, .Shift = true}, "Enter"), keys::SoundKey);
    EXPECT_EQ(keys::Chord({.Alt = true, .Ctrl = true, .Meta = true, .Shift = true}, "?"), "Alt+Ctrl+Meta+Shift+?");
    EXPECT_EQ(keys::Chord({.Shift = true}, "Up"), "Shift+Up");
    EXPECT_EQ(keys::Chord({}, "Space"), "Space");

    const std::string sound(keys::SoundKey);
    EXPECT_EQ(keys::NameInTable(sound), keys::SoundKey);
    EXPECT_NE(keys::NameInTable(sound).data(), sound.data()) << "a view of the caller's text";
    EXPECT_EQ(keys::NameInTable("Escape"), "Escape");
    for (const std::string_view unnamed : {"Shift+Up", "Tab", "", "enter"}) {
        EXPECT_EQ(keys::NameInTable(unnamed), "") << unnamed;
    }
}

// Only an up-and-down turn over a window with nothing to scroll is the bar's; while the
// arrangement scrolls, the turn is the scroller's even over a bar.
TEST(KeyWheel, TurnsTheBarOnlyUpAndDownWhereNothingScrolls)
{
    const struct {
        bool Scrolls;
        keys::WheelAxis Axis;
        bool TurnsBar;
    } cases[] = {
        {false, keys::WheelAxis::Vertical, true},
        {false, keys::WheelAxis::Sideways, false},
        {true, keys::WheelAxis::Vertical, false},
        {true, keys::WheelAxis::Sideways, false},
    };
    for (const auto& [scrolls, axis, turnsBar] : cases) {
        EXPECT_EQ(keys::WheelTurnsBar(scrolls, axis), turnsBar)
            << (scrolls ? "scrolling, " : "fixed, ") << (axis == keys::WheelAxis::Vertical ? "vertical" : "sideways");
    }
}

// Enter and Space press a button as its click does and answer the same; a key held down
// presses once, and a check box's Space ticks it once.
TEST_F(KeysTest, PressesAndTicksAnswerAsClicksAndDoNotRepeat)
{
    EXPECT_EQ(window.Key("Button1", "Enter"), Answer::None);
    EXPECT_FALSE(window.Text("Edit1").empty());
    EXPECT_EQ(window.Key("Button6", "Space"), Answer::PutPicture);
    EXPECT_EQ(window.Key("Button6", "Space", true), Answer::None);
    EXPECT_EQ(window.Key("Button2", "Enter"), Answer::Close);

    const bool ticked = window.Checked("CheckBox2");
    window.Key("CheckBox2", "Space");
    EXPECT_NE(window.Checked("CheckBox2"), ticked);
    window.Key("CheckBox2", "Space", true);
    EXPECT_NE(window.Checked("CheckBox2"), ticked);

    // A held arrow repeats.
    const std::string_view bar = "ScrollBar2";
    const int before = window.Position(bar);
    window.Key(bar, "Right", true);
    EXPECT_NE(window.Position(bar), before);
}

// Under the intro page a key does nothing, and a key the table has not for the control's
// kind is the face's fault; either leaves no box of the handler before.
TEST_F(KeysTest, KeysOutsideTheTableOrUnderTheIntroPage)
{
    window.Type("Edit5", "abc");
    window.Key("Button1", "Space");
    ASSERT_FALSE(window.ErrorBoxText().empty());
    EXPECT_THROW(window.Key("Button1", "Up"), std::invalid_argument);
    EXPECT_THROW(window.Key("Edit3", "Enter"), std::invalid_argument);
    EXPECT_THROW(window.Key("Panel9", "Enter"), std::invalid_argument);
    window.Button5Click();
    const int before = window.Position("ScrollBar1");
    window.Key("ScrollBar1", "End");
    window.Key("CheckBox2", "Space");
    EXPECT_EQ(window.Key("Button2", "Enter"), Answer::None);
    EXPECT_EQ(window.Position("ScrollBar1"), before);
    EXPECT_FALSE(window.Checked("CheckBox2"));
    EXPECT_EQ(window.ErrorBoxText(), "");
    EXPECT_TRUE(keys::ClosesErrorBox("Escape"));
    EXPECT_FALSE(keys::ClosesErrorBox("Space"));
}

// The sound's keys are on every kind of control that takes the focus, and only there.
TEST(KeyTable, TheSoundsKeysOnEveryFocusableKind)
{
    for (const layout::Control& control : layout::Controls()) {
        const bool focusable = control.TabOrder && control.Kind != layout::ControlKind::Panel;
        EXPECT_EQ(keys::ActionOf(control.Kind, keys::SoundKey), focusable ? KeyAction::Listen : KeyAction::None)
            << control.Name;
        EXPECT_EQ(keys::ActionOf(control.Kind, "Escape"), focusable ? KeyAction::Silence : KeyAction::None)
            << control.Name;
    }
    EXPECT_FALSE(keys::RepeatsWhenHeld(KeyAction::Listen));
    EXPECT_FALSE(keys::RepeatsWhenHeld(KeyAction::Silence));
    EXPECT_EQ(keys::ActionName(KeyAction::Listen), "listen");
}

}  // namespace
}  // namespace lumidip
