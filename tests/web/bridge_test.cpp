// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "web/bridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/number_text.h"
#include "ui/utf8.h"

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

// Everything the page reads after a handler.
std::string Shown()
{
    return Read(lumidip_shown());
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
    const std::string before = Shown();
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
    };
    for (const auto& [name, call] : faults) {
        EXPECT_EQ(call(), LUMIDIP_FAULT) << name;
        EXPECT_NE(Fault(), "") << name;
    }
    EXPECT_EQ(Shown(), before);
    // A good call clears the fault.
    EXPECT_EQ(Click("Button1"), 0);
    EXPECT_EQ(Fault(), "");
}

// Typed bytes come back as typed, quoted for JSON, in the field and in the error box.
TEST_F(Bridge, TextsCrossByteForByte)
{
    ASSERT_EQ(Type("Edit5", R"(<b>0,1</b> "ü"\)"), 0);
    EXPECT_NE(Shown().find(R"("Edit5":"<b>0,1</b> \"ü\"\\")"), std::string::npos) << Shown();
    ASSERT_EQ(Click("Button1"), 0);
    EXPECT_NE(Shown().find(R"("errorBox":"'<b>0,1</b> \"ü\"\\' ist kein gültiger Gleitkommawert.")"),
              std::string::npos)
        << Shown();
}

// What the page reads after "Kurve berechnen und zeichnen": the controls in the table's
// order, and the canvas until its picture changes again.
TEST_F(Bridge, ThePageReadsWhatTheWindowShows)
{
    EXPECT_EQ(Shown(),
              "{\"texts\":{\"Edit3\":\"0,4378\",\"Edit4\":\"0,1538\",\"Edit5\":\"0,05574\",\"Edit6\":\"0,19\","
              "\"Edit1\":\"0,372 %\",\"Edit2\":\"\"},"
              "\"checked\":{\"RadioButton2\":true,\"RadioButton3\":false,\"RadioButton4\":false,"
              "\"RadioButton5\":false,\"RadioButton6\":false,\"RadioButton1\":false,\"CheckBox1\":true,"
              "\"CheckBox2\":false},"
              "\"positions\":{\"ScrollBar1\":60,\"ScrollBar2\":55},"
              "\"usable\":{\"Panel1\":true,\"Panel2\":true,\"Panel3\":true,\"Panel4\":true,\"Panel5\":true,"
              "\"Panel7\":true,\"Panel8\":false},"
              "\"introVisible\":false,\"focus\":\"\",\"errorBox\":\"\","
              "\"description\":\"Gezeichnet bei y-Zoom 60 und x-Zoom 55: die Kurve mit Randverdunkelung "
              "(schwarz), Helligkeitsverlust 0,372 %.\"}");
    // The whole picture first, as the page has shown none; then nothing until it changes.
    const LumidipPlot* plot = lumidip_plot();
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(plot->Pixels, nullptr);
    EXPECT_EQ(plot->Pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ((std::vector<int>{plot->Left, plot->Top, plot->Width, plot->Height}),
              (std::vector<int>{0, 0, 750, 500}));
    EXPECT_EQ(lumidip_plot(), nullptr);
    EXPECT_EQ(Fault(), "");
    // Cleared: no picture, and the white goes where the curve was.
    ASSERT_EQ(Click("Button4"), 0);
    plot = lumidip_plot();
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Pixels, nullptr);
    EXPECT_GT(plot->Width, 0);
    EXPECT_LT(plot->Height, 500);
}

// The two buttons whose answers the page carries out, and the clipboard's refusal.
// A page whose locale names no separator passes 0, and the window writes the core's own.
TEST(BridgeStart, NoSeparatorFromTheLocaleIsTheCoresFallback)
{
    const std::string fallback = lumidip::Utf8(lumidip::FallbackSeparator);
    ASSERT_EQ(lumidip_form_create(0), 0);
    EXPECT_NE(Shown().find("\"Edit3\":\"0" + fallback + "4378\""), std::string::npos) << Shown();
    ASSERT_EQ(lumidip_form_create(U'?'), 0);
    EXPECT_NE(Shown().find("\"Edit3\":\"0?4378\""), std::string::npos) << Shown();
}

TEST_F(Bridge, AnswersOfClipboardAndEnde)
{
    EXPECT_EQ(lumidip_button6_click(), 1);  // ClipboardAction::PutPicture
    ASSERT_EQ(Click("Button4"), 0);
    EXPECT_EQ(lumidip_button6_click(), 2);  // ClipboardAction::Empty
    EXPECT_EQ(lumidip_clipboard_refused(), 0);
    EXPECT_NE(Shown().find("\"errorBox\":\"Zwischenablage kann nicht geöffnet werden.\""), std::string::npos);
    ASSERT_EQ(Click("Button5"), 0);
    EXPECT_NE(Shown().find("\"focus\":\"Button7\""), std::string::npos);
    // "Ende" lies under the intro page now.
    EXPECT_EQ(lumidip_button6_click(), 0);  // ClipboardAction::None
    EXPECT_EQ(lumidip_button2_click(), 0);  // WindowAction::Stay
    ASSERT_EQ(Click("Button7"), 0);
    EXPECT_EQ(lumidip_button2_click(), 1);  // WindowAction::Close
}

}  // namespace
