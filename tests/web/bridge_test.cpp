// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "web/bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The page's calls, with the names and texts as web/core_bridge.js passes them.
std::string Read(const LumidipText* text)
{
    return text == nullptr ? "(none)" : std::string(text->Data, text->Size);
}

std::string Fault()
{
    return Read(lumidip_fault());
}

int Type(std::string_view edit, std::string_view text)
{
    return lumidip_type(edit.data(), static_cast<std::uint32_t>(edit.size()), text.data(),
                        static_cast<std::uint32_t>(text.size()));
}

int Click(std::string_view control)
{
    return lumidip_click(control.data(), static_cast<std::uint32_t>(control.size()));
}

int Change(std::string_view bar, int position)
{
    return lumidip_change(bar.data(), static_cast<std::uint32_t>(bar.size()), position);
}

std::string Text(std::string_view edit)
{
    return Read(lumidip_text(edit.data(), static_cast<std::uint32_t>(edit.size())));
}

int Checked(std::string_view control)
{
    return lumidip_checked(control.data(), static_cast<std::uint32_t>(control.size()));
}

int Position(std::string_view bar)
{
    return lumidip_position(bar.data(), static_cast<std::uint32_t>(bar.size()));
}

// Everything the page reads after a handler.
std::vector<std::string> Shown()
{
    std::vector<std::string> shown;
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}) {
        shown.push_back(Text(edit));
    }
    for (const char* control : {"CheckBox1", "CheckBox2", "RadioButton1", "RadioButton2", "RadioButton6"}) {
        shown.push_back(std::to_string(Checked(control)));
    }
    shown.push_back(std::to_string(Position("ScrollBar1")));
    shown.push_back(std::to_string(Position("ScrollBar2")));
    shown.push_back(Read(lumidip_error_box_text()));
    shown.push_back(Read(lumidip_plot_description()));
    return shown;
}

class Bridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(lumidip_form_create(U','), 0);
        ASSERT_EQ(Click("Button7"), 0);
        ASSERT_EQ(Click("Button1"), 0);
    }
};

// The old bridge handed out no room for an unknown field number (the page then wrote
// at address 0) and read a planet's row past the end of the table.
TEST_F(Bridge, CallsWithNamesTheWindowHasNotAreFaultsAndChangeNothing)
{
    const std::vector<std::string> before = Shown();
    const struct {
        const char* Name;
        std::function<int()> Call;
    } faults[] = {
        {"an unknown field", [] { return Type("Edit7", "0,5"); }},
        {"a read-only field", [] { return Type("Edit1", "0,5"); }},
        {"no name", [] { return Type("", "0,5"); }},
        {"a name with a NUL after a field's", [] { return Type(std::string_view("Edit3\0", 6), "0,5"); }},
        {"an unknown check box", [] { return lumidip_tick("CheckBox3", 9, true); }},
        {"a radio button as a check box", [] { return lumidip_tick("RadioButton1", 12, true); }},
        {"an unknown planet", [] { return Click("RadioButton7"); }},
        {"a button whose answer the page needs", [] { return Click("Button6"); }},
        {"a field as a button", [] { return Click("Edit3"); }},
        {"an unknown bar", [] { return Change("ScrollBar3", 60); }},
        {"a position below the y-zoom's range", [] { return Change("ScrollBar1", 19); }},
        {"a position above the y-zoom's range", [] { return Change("ScrollBar1", 301); }},
        {"a position above the x-zoom's range", [] { return Change("ScrollBar2", 91); }},
        {"a negative position", [] { return Change("ScrollBar2", -55); }},
        {"an unknown control's state", [] { return Checked("Edit3"); }},
        {"an unknown bar's position", [] { return Position("ScrollBar0"); }},
        {"an unknown control's use", [] { return lumidip_usable("Panel6", 6); }},
    };
    for (const auto& [name, call] : faults) {
        EXPECT_EQ(call(), LUMIDIP_FAULT) << name;
        EXPECT_NE(Fault(), "") << name;
    }
    EXPECT_EQ(lumidip_text("Edit0", 5), nullptr);
    EXPECT_NE(Fault(), "");
    EXPECT_EQ(Shown(), before);
    // A good call clears the fault.
    EXPECT_EQ(Click("Button1"), 0);
    EXPECT_EQ(Fault(), "");
}

TEST_F(Bridge, TextsCrossByteForByte)
{
    const std::string typed = "<b>0,1</b> \xC3\xBC";
    ASSERT_EQ(Type("Edit5", typed), 0);
    EXPECT_EQ(Text("Edit5"), typed);
    ASSERT_EQ(Click("Button1"), 0);
    EXPECT_EQ(Read(lumidip_error_box_text()), "'" + typed + "' ist kein gültiger Gleitkommawert.");
}

// What the page reads after "Kurve berechnen und zeichnen" and after "Löschen".
TEST_F(Bridge, ThePageReadsWhatTheWindowShows)
{
    EXPECT_EQ(Text("Edit1"), "0,372 %");
    EXPECT_EQ(Read(lumidip_plot_description()),
              "Gezeichnet bei y-Zoom 60 und x-Zoom 55: die Kurve mit Randverdunkelung (schwarz), "
              "Helligkeitsverlust 0,372 %.");
    EXPECT_EQ(lumidip_usable("Panel8", 6), 0);
    EXPECT_EQ(lumidip_usable("Panel3", 6), 1);
    EXPECT_EQ(lumidip_intro_visible(), 0);
    // The canvas's bytes, red first; then nothing until the picture changes.
    const std::uint32_t* pixels = lumidip_canvas_pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ(lumidip_canvas_pixels(), nullptr);
    EXPECT_EQ(Fault(), "");
    ASSERT_EQ(Click("Button4"), 0);
    EXPECT_NE(lumidip_canvas_pixels(), nullptr);
    EXPECT_EQ(lumidip_button6_click(), 2);  // ClipboardAction::Empty
    EXPECT_EQ(lumidip_clipboard_refused(), 0);
    EXPECT_EQ(Read(lumidip_error_box_text()), "Zwischenablage kann nicht geöffnet werden.");
    ASSERT_EQ(Click("Button5"), 0);
    EXPECT_EQ(Read(lumidip_focus_target()), "Button7");
    EXPECT_EQ(lumidip_button2_click(), 0);  // WindowAction::Stay: "Ende" lies under the intro page
}

}  // namespace
