// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "web/bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/error.h"
#include "render/curve_sound.h"
#include "render/scaled_plot.h"
#include "ui/answer.h"
#include "ui/number_text.h"
#include "ui/snapshot.h"
#include "ui/texts.h"
#include "ui/utf8.h"
#include "ui/window.h"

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

int Key(std::string_view control, std::string_view key, bool repeated = false)
{
    return lumidip_key(control.data(), static_cast<std::uint32_t>(control.size()), key.data(),
                       static_cast<std::uint32_t>(key.size()), repeated);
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
        {"a key the table has not for a bar", [] { return Key("ScrollBar1", "Enter"); }},
        {"a key on no control", [] { return Key("Edit9", "Enter"); }},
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

// What the page reads after "Kurve berechnen und zeichnen" is the snapshot of the core's
// window after the same clicks, and the canvas gets the picture until it changes again.
TEST_F(Bridge, ThePageReadsWhatTheWindowShows)
{
    lumidip::Window reference(U',', lumidip::PixelOrder::Rgba8888);
    reference.FormCreate();
    reference.Button7Click();
    reference.Button1Click();
    EXPECT_EQ(Shown(), lumidip::SnapshotJson(lumidip::SnapshotOf(reference)));
    // The whole picture first, as the page has shown none; then nothing until it changes.
    const LumidipPlot* plot = lumidip_plot(750, 500);
    ASSERT_NE(plot, nullptr);
    ASSERT_NE(plot->Pixels, nullptr);
    EXPECT_EQ(plot->Pixels[0], 0xFFFFFFFFu);
    EXPECT_EQ((std::vector<int>{plot->Left, plot->Top, plot->Width, plot->Height}),
              (std::vector<int>{0, 0, 750, 500}));
    EXPECT_EQ(lumidip_plot(750, 500), nullptr);
    EXPECT_EQ(Fault(), "");
    // Cleared: no picture, and the white goes where the curve was.
    ASSERT_EQ(Click("Button4"), 0);
    plot = lumidip_plot(750, 500);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Pixels, nullptr);
    EXPECT_GT(plot->Width, 0);
    EXPECT_LT(plot->Height, 500);
}

std::vector<std::uint32_t> Words(const LumidipPlot& plot)
{
    return {plot.Pixels, plot.Pixels + static_cast<std::ptrdiff_t>(plot.Width) * plot.Height};
}

// At another size the page gets the last command's curves drawn again at that size, whole,
// once per command or size: a field typed since, or a command that broke the curve, shows
// what the command drew; back at 750 × 500 the surface comes whole again.
TEST_F(Bridge, AtAnotherSizeThePageGetsTheLastCommandsCurvesDrawnAgain)
{
    lumidip::Window reference(U',', lumidip::PixelOrder::Rgba8888);
    reference.FormCreate();
    reference.Button7Click();
    reference.Type("Edit3", "3");
    reference.Type("Edit4", "0");
    reference.Button1Click();
    ASSERT_FALSE(reference.ErrorBoxText().empty());
    lumidip::ScaledPlot expected(lumidip::PixelOrder::Rgba8888);

    ASSERT_EQ(Type("Edit3", "3"), 0);
    ASSERT_EQ(Type("Edit4", "0"), 0);
    ASSERT_EQ(Click("Button1"), 0);
    ASSERT_EQ(Type("Edit4", "0,2"), 0);
    for (const auto& [width, height] : {std::pair{1125, 750}, std::pair{825, 550}, std::pair{304, 202}}) {
        const LumidipPlot* plot = lumidip_plot(width, height);
        ASSERT_NE(plot, nullptr) << width;
        ASSERT_NE(plot->Pixels, nullptr) << width;
        EXPECT_EQ((std::vector<int>{plot->Left, plot->Top, plot->Width, plot->Height}),
                  (std::vector<int>{0, 0, width, height}));
        expected.Draw(width, height, reference.Curves());
        EXPECT_EQ(Words(*plot), std::vector<std::uint32_t>(expected.Words(), expected.Words() + width * height))
            << width;
    }
    EXPECT_EQ(lumidip_plot(304, 202), nullptr);
    // The clipboard's is the surface at 750 × 500 all the same.
    const LumidipPlot* clipboard = lumidip_clipboard_picture();
    ASSERT_NE(clipboard, nullptr);
    ASSERT_NE(clipboard->Pixels, nullptr);
    EXPECT_EQ(Words(*clipboard), std::vector<std::uint32_t>(reference.Surface().Bits(),
                                                            reference.Surface().Bits() + 750 * 500));
    ASSERT_EQ(Change("ScrollBar1", 40), 0);
    EXPECT_NE(lumidip_plot(304, 202), nullptr);
    const LumidipPlot* plot = lumidip_plot(750, 500);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ((std::vector<int>{plot->Left, plot->Top, plot->Width, plot->Height}),
              (std::vector<int>{0, 0, 750, 500}));
    // Cleared at another size: no picture, the whole canvas white.
    ASSERT_EQ(Click("Button4"), 0);
    plot = lumidip_plot(1500, 1000);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Pixels, nullptr);
    EXPECT_EQ((std::vector<int>{plot->Width, plot->Height}), (std::vector<int>{1500, 1000}));
}

// The record the page keeps puts the same window in place, whose picture the page then
// takes whole, as a fresh instance's canvas needs it; a malformed one is a fault and
// changes nothing.
TEST_F(Bridge, TheRecordPutsTheSameWindowInPlace)
{
    ASSERT_EQ(Change("ScrollBar1", 40), 0);
    ASSERT_EQ(Type("Edit5", "0,2"), 0);
    const std::string before = Shown();
    (void)lumidip_plot(750, 500);
    const std::string record = Read(lumidip_record());
    ASSERT_EQ(lumidip_restore(U',', record.data(), static_cast<std::uint32_t>(record.size())), 0) << Fault();
    EXPECT_EQ(Shown(), before);
    const LumidipPlot* plot = lumidip_plot(750, 500);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ((std::vector<int>{plot->Left, plot->Top, plot->Width, plot->Height}),
              (std::vector<int>{0, 0, 750, 500}));

    const std::string cut = record.substr(0, record.size() / 2);
    EXPECT_EQ(lumidip_restore(U',', cut.data(), static_cast<std::uint32_t>(cut.size())), LUMIDIP_FAULT);
    EXPECT_NE(Fault(), "");
    EXPECT_EQ(Shown(), before);
}

// The answers come as the numbers of lumidip::Answer, the clipboard's refusal as a box.
TEST_F(Bridge, ClicksAndKeysAnswerWhatTheFaceCarriesOut)
{
    using lumidip::Answer;
    EXPECT_EQ(Click("Button6"), static_cast<int>(Answer::PutPicture));
    ASSERT_EQ(Click("Button4"), 0);
    EXPECT_EQ(Key("Button6", "Enter"), static_cast<int>(Answer::EmptyClipboard));
    EXPECT_EQ(lumidip_clipboard_refused(), 0);
    EXPECT_NE(Shown().find("\"errorBox\":\"" + lumidip::WithFullStop(lumidip::texts::ClipboardUnavailable) + "\""),
              std::string::npos);
    ASSERT_EQ(Click("Button5"), 0);
    EXPECT_NE(Shown().find("\"focus\":\"Button7\""), std::string::npos);
    // "Ende" lies under the intro page now.
    EXPECT_EQ(Click("Button6"), static_cast<int>(Answer::None));
    EXPECT_EQ(Click("Button2"), static_cast<int>(Answer::None));
    ASSERT_EQ(Key("Button7", "Space"), 0);
    EXPECT_EQ(Key("Button2", "Space", true), static_cast<int>(Answer::None)) << "a held key presses once";
    EXPECT_EQ(Key("Button2", "Space"), static_cast<int>(Answer::Close));
    // A key the table has not for the control is the page's fault.
    EXPECT_EQ(Key("Button2", "Up"), LUMIDIP_FAULT);
    EXPECT_NE(Fault(), "");
}

// The sound crosses as the window's own samples, and the page's reports and its keys go
// to the window.
TEST_F(Bridge, TheSoundAndItsKeys)
{
    using lumidip::Answer;
    const std::string_view escape = "Escape";
    const auto takes = [](std::string_view control, std::string_view key) {
        return lumidip_takes_key(control.data(), static_cast<std::uint32_t>(control.size()), key.data(),
                                 static_cast<std::uint32_t>(key.size()));
    };
    EXPECT_EQ(takes("Edit3", escape), 0);
    ASSERT_EQ(Click("Button8"), static_cast<int>(Answer::PlaySound));
    const LumidipSound* sound = lumidip_sound();
    ASSERT_NE(sound, nullptr);
    lumidip::Window window(U',');
    window.FormCreate();
    window.Button7Click();
    window.Button1Click();
    ASSERT_EQ(window.Button8Click(), Answer::PlaySound);
    ASSERT_EQ(sound->Count, window.Sound().size());
    EXPECT_EQ(sound->Rate, lumidip::SoundRate);
    for (std::size_t i = 0; i < sound->Count; ++i) {
        ASSERT_EQ(sound->Floats[i] * 32768.0F, static_cast<float>(sound->Samples[i])) << "sample " << i;
    }
    EXPECT_TRUE(std::equal(window.Sound().begin(), window.Sound().end(), sound->Samples));
    EXPECT_EQ(takes("Edit3", escape), 1);
    EXPECT_EQ(takes("Panel9", escape), LUMIDIP_FAULT);
    EXPECT_EQ(lumidip_sound_ended(), 0);
    EXPECT_EQ(takes("Edit3", escape), 0);
    ASSERT_EQ(Click("Button8"), static_cast<int>(Answer::PlaySound));
    EXPECT_EQ(lumidip_sound_refused(), 0);
    EXPECT_NE(Shown().find("\"errorBox\":\"" + lumidip::WithFullStop(lumidip::texts::SoundUnavailable) + "\""),
              std::string::npos);
}

}  // namespace
