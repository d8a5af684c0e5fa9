// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/plot_surface.h"
#include "ui/snapshot.h"
#include "ui/window.h"

namespace lumidip {
namespace {

// Takes windows through a table of situations, turns each into a record text and back, and
// compares the two windows. One test compares them at once, another plays their sound and then
// gives both the same further commands. The comparison covers the snapshot as JSON and the raw
// picture words. It sees whether a sound is playing, so an original that plays must be silenced
// before it is held against its restored twin. The last tests cover the arguments a restored
// window is given anew and the refusal of malformed records.
std::vector<std::uint32_t> Words(const PlotSurface& surface)
{
    const std::uint32_t* bits = surface.Bits();
    if (bits == nullptr) {
        return {};
    }
    return {bits, bits + static_cast<std::size_t>(PlotSurface::Width) * PlotSurface::Height};
}

// What a user can tell apart: everything shown, the picture's words, and the sound the
// curves as drawn would give.
void ExpectSameWindow(Window& restored, Window& original, const std::string& when)
{
    EXPECT_EQ(SnapshotJson(SnapshotOf(restored)), SnapshotJson(SnapshotOf(original))) << when;
    EXPECT_EQ(restored.Surface().Empty(), original.Surface().Empty()) << when;
    // EXPECT_EQ would print numbers out of both pictures on a failure; this way the message names
    // just the case.
    EXPECT_TRUE(Words(restored.Surface()) == Words(original.Surface())) << when << ": the pictures differ";
}

// Steps gets a window fresh from FormCreate, with the intro page still up, so a row that needs a
// plot has to draw it itself.
struct RecordCase {
    const char* Name;
    std::function<void(Window&)> Steps;
};

void Compute(Window& window)
{
    window.Button7Click();
    window.Button1Click();
}

const std::vector<RecordCase> RecordCases = {
    {"the intro shown after start-up", [](Window&) {}},
    {"after a compute", Compute},
    {"both curves at another planet",
     [](Window& window) {
         window.Button7Click();
         window.Click("RadioButton4");
         window.Tick("CheckBox2", true);
         window.Button1Click();
     }},
    {"after a zoom step",
     [](Window& window) {
         Compute(window);
         window.Change("ScrollBar1", 23);
         window.Key("ScrollBar2", "Right");
     }},
    // Its factor of 0.1 is in the scales, though nothing is drawn at it.
    {"a planet chosen, not computed",
     [](Window& window) {
         Compute(window);
         window.Click("RadioButton1");
     }},
    // The plot is the compute's, not the one the fields would give now.
    {"fields typed after the compute",
     [](Window& window) {
         Compute(window);
         window.Type("Edit5", "0,2");
         // An entry of the record is a name, a length, a colon and the value. This value has a
         // line end, then "break 5:", which looks like the start of another entry, and a letter of
         // two bytes in UTF-8. Only a reader that goes by the length in bytes gets through it.
         window.Type("Edit6", "line\nbreak 5:12 ü");
         window.Tick("CheckBox1", false);
         window.Tick("CheckBox2", true);
     }},
    {"after Löschen",
     [](Window& window) {
         Compute(window);
         window.Click("Button4");
     }},
    {"a broken curve and its error box",
     [](Window& window) {
         window.Button7Click();
         window.Tick("CheckBox2", true);
         window.Type("Edit6", "2");
         window.Button1Click();
     }},
    {"the intro shown again over a plot",
     [](Window& window) {
         Compute(window);
         window.Button5Click();
     }},
    {"half a wheel's step turned",
     [](Window& window) {
         Compute(window);
         // Half a step stays pending. The first command of RestoredGoesOnAsTheOriginal turns the
         // same bar by the other half, 0.5 + 0.5 = 1, so a record that lost this half would leave
         // the restored bar behind.
         window.Wheel("ScrollBar2", 0.5);
     }},
    {"while the sound plays",
     [](Window& window) {
         Compute(window);
         // A failing ASSERT leaves only this lambda; the test that called it goes on.
         ASSERT_EQ(window.Button8Click(), Answer::PlaySound);
     }},
};

TEST(WindowRecord, RestoredShowsTheSameWindowSilent)
{
    for (const RecordCase& row : RecordCases) {
        Window original(U',');
        original.FormCreate();
        row.Steps(original);
        // Recorded before the original is silenced, so the row with the playing sound shows that a
        // restored window starts silent even then.
        Window restored = Window::Restored(original.Record(), U',');
        if (original.SoundPlaying()) {
            original.SoundEnded();
        }
        ExpectSameWindow(restored, original, row.Name);
        EXPECT_FALSE(restored.SoundPlaying()) << row.Name;
        // Writing the restored window out again must give the same text, which also catches a
        // value that is kept but not shown.
        EXPECT_EQ(restored.Record(), original.Record()) << row.Name;
    }
}

// What the record holds beyond what is shown: the fields and scales the next command
// reads, the wheel's turn, the curves the sound is made of.
TEST(WindowRecord, RestoredGoesOnAsTheOriginal)
{
    // The commands run one after another on the same pair of windows, so a difference left by one
    // can still come out in a later one.
    const std::vector<std::function<void(Window&)>> next = {
        [](Window& window) { window.Wheel("ScrollBar2", 0.5); },
        [](Window& window) { window.Button1Click(); },
        [](Window& window) { window.Key("ScrollBar1", "Left"); },
        [](Window& window) { window.Click("Button7"); },
    };
    for (const RecordCase& row : RecordCases) {
        Window original(U',');
        original.FormCreate();
        row.Steps(original);
        // Silenced before the press below: on a window still playing, Button8Click would stop the
        // sound, while the restored one would start it.
        if (original.SoundPlaying()) {
            original.SoundEnded();
        }
        Window restored = Window::Restored(original.Record(), U',');
        // Pressed on both, so that the two stay in step; on an empty plot both must refuse alike.
        EXPECT_EQ(restored.Button8Click(), original.Button8Click()) << row.Name;
        EXPECT_EQ(restored.Sound(), original.Sound()) << row.Name;
        for (std::size_t step = 0; step < next.size(); ++step) {
            next[step](original);
            next[step](restored);
            ExpectSameWindow(restored, original, std::string(row.Name) + ", then step " + std::to_string(step));
        }
    }
}

TEST(WindowRecord, KeepsTheSeparatorAndPixelOrderOfTheNewWindow)
{
    Window original(U'?', PixelOrder::Rgba8888);
    original.FormCreate();
    Compute(original);
    // Separator and pixel order are handed to Restored again. Both must match the original's here,
    // since the comparison looks at the texts and the picture words as they are.
    Window restored = Window::Restored(original.Record(), U'?', PixelOrder::Rgba8888);
    ExpectSameWindow(restored, original, "with '?' and RGBA words");
}

TEST(WindowRecord, AMalformedRecordIsTheFacesFault)
{
    Window window(U',');
    window.FormCreate();
    Compute(window);
    const std::string record = window.Record();
    const std::string fieldsLine = "fields.Edit1 ";
    const std::size_t field = record.find(fieldsLine);
    ASSERT_NE(field, std::string::npos);
    // Each text but the empty one is the valid record with a single thing wrong, so each row tests
    // one refusal.
    const std::vector<std::pair<const char*, std::string>> broken = {
        {"empty", ""},
        {"cut short", record.substr(0, record.size() - 1)},
        {"something after its end", record + "x 0:\n"},
        {"another version", "lumidip-window-0 0:\n" + record.substr(record.find('\n') + 1)},
        {"a length past the end", record.substr(0, field) + fieldsLine + "99999:"},
        {"no planet",
         [record] {
             std::string text = record;
             const std::size_t planet = text.find("planet 12:RadioButton2");
             // The 22 characters are "planet " (7), "12:" (3) and the name (12). The new name is
             // as long as the old, so the length stays right and only the planet is unknown.
             // Should the default planet change, find gives npos and replace throws
             // std::out_of_range.
             text.replace(planet, 22, "planet 12:RadioButtonX");
             return text;
         }()},
    };
    for (const auto& [name, text] : broken) {
        EXPECT_THROW((void)Window::Restored(text, U','), std::invalid_argument) << name;
    }
}

}  // namespace
}  // namespace lumidip
