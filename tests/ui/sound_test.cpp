// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "model/error.h"
#include "render/curve_sound.h"
#include "ui/answer.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/snapshot.h"
#include "ui/texts.h"
#include "ui/window.h"

namespace lumidip {
namespace {

using keys::SoundKey;

std::string_view SoundButton()
{
    return layout::ControlFor(layout::Purpose::Sound).Name;
}

// The window with the intro page gone and the default planet's curve drawn.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.FormCreate();
        window.Button7Click();
        window.Button1Click();
    }

    Answer Press() { return window.Click(SoundButton()); }

    std::string Caption() const { return *SnapshotOf(window).Of(SoundButton()).Caption; }

    Window window{U','};
};

// The samples are the curves as last drawn, rendered at the press; the caption says
// what the next press does.
TEST_F(SoundTest, APressPlaysTheDrawnCurvesAndTheNextStopsThem)
{
    EXPECT_EQ(Caption(), "Kurve anhören");
    ASSERT_EQ(Press(), Answer::PlaySound);
    EXPECT_TRUE(window.SoundPlaying());
    EXPECT_TRUE(SnapshotOf(window).SoundPlaying);
    EXPECT_EQ(window.Sound().size(), std::size_t(CurveSoundSamples));
    EXPECT_EQ(Caption(), "Anhalten");
    EXPECT_EQ(window.ErrorBoxText(), "");
    // The stop is no answer: the face stops its output as the snapshot says.
    EXPECT_EQ(Press(), Answer::None);
    EXPECT_FALSE(window.SoundPlaying());
    EXPECT_EQ(Caption(), "Kurve anhören");

    // Both curves: the limb-darkened one, the gap, the uniform one.
    window.Tick("CheckBox2", true);
    window.Button1Click();
    ASSERT_EQ(Press(), Answer::PlaySound);
    EXPECT_EQ(window.Sound().size(), std::size_t(2 * CurveSoundSamples + CurveGapSamples));
    EXPECT_NE(SnapshotJson(SnapshotOf(window)).find(R"("Button8":"Anhalten")"), std::string::npos);
    EXPECT_NE(SnapshotJson(SnapshotOf(window)).find(R"("soundPlaying":true})"), std::string::npos);
}

struct Command {
    const char* Name;
    std::function<void(Window&)> Run;
    bool Stops;
};

// What changes the picture (or opens a box over it) stops the sound, so that it never
// tells of a picture that has gone; what leaves the picture as it was does not.
TEST_F(SoundTest, CommandsThatChangeThePictureStopTheSound)
{
    const Command commands[] = {
        {"compute", [](Window& w) { w.Button1Click(); }, true},
        {"Löschen", [](Window& w) { w.Button4Click(); }, true},
        {"y-zoom step", [](Window& w) { w.Key("ScrollBar1", "Right"); }, true},
        {"x-zoom move", [](Window& w) { w.ScrollBar2Change(40); }, true},
        {"wheel notch", [](Window& w) { w.Wheel("ScrollBar1", 1); }, true},
        {"error box of a compute", [](Window& w) { w.Type("Edit5", "x"); w.Button1Click(); }, true},
        {"error box of the clipboard", [](Window& w) { static_cast<void>(w.Button6Click()); w.ClipboardRefused(); }, true},
        {"Info", [](Window& w) { w.Button5Click(); }, true},
        {"Ende", [](Window& w) { static_cast<void>(w.Button2Click()); }, true},
        {"a planet", [](Window& w) { w.RadioButton3Click(); }, false},
        {"Clipboard", [](Window& w) { static_cast<void>(w.Button6Click()); }, false},
        {"typing and ticking", [](Window& w) { w.Type("Edit3", "0,5"); w.Tick("CheckBox2", true); }, false},
    };
    for (const Command& command : commands) {
        Window w(U',');
        w.FormCreate();
        w.Button7Click();
        w.Button1Click();
        ASSERT_EQ(w.Click(SoundButton()), Answer::PlaySound) << command.Name;
        command.Run(w);
        EXPECT_EQ(w.SoundPlaying(), !command.Stops) << command.Name;
        EXPECT_EQ(w.Caption(SoundButton()), command.Stops ? "Kurve anhören" : "Anhalten") << command.Name;
    }
}

// The shortcut works the sound button from every control that takes the focus, as a
// press of the button would, but not from under the intro page, and never repeats.
TEST_F(SoundTest, TheShortcutPlaysAndStopsFromEveryControl)
{
    for (const layout::TabStop& stop : layout::TabStops()) {
        const std::string_view control = stop.front();
        if (!window.Usable(control)) {
            continue;
        }
        EXPECT_TRUE(window.TakesKey(control, SoundKey)) << control;
        EXPECT_EQ(window.Key(control, SoundKey), Answer::PlaySound) << control;
        EXPECT_EQ(window.Key(control, SoundKey, true), Answer::None) << control;
        EXPECT_EQ(window.Key(control, SoundKey), Answer::None) << control;
        EXPECT_FALSE(window.SoundPlaying()) << control;
    }
    window.Button5Click();
    EXPECT_EQ(window.Key("Button7", SoundKey), Answer::None);
    EXPECT_FALSE(window.SoundPlaying());
}

// Escape stops the sound from any control; in silence the window leaves it to the
// toolkit (the browser's own Escape, say). The error box's Escape is the box's alone, and
// the box has stopped the sound already.
TEST_F(SoundTest, EscapeStopsTheSoundAndIsNotTakenInSilence)
{
    EXPECT_FALSE(window.TakesKey("Edit3", "Escape"));
    EXPECT_EQ(window.Key("Edit3", "Escape"), Answer::None);
    ASSERT_EQ(Press(), Answer::PlaySound);
    EXPECT_TRUE(window.TakesKey("Edit3", "Escape"));
    EXPECT_TRUE(window.TakesKey("RadioButton2", "Escape"));
    EXPECT_EQ(window.Key("Edit3", "Escape"), Answer::None);
    EXPECT_FALSE(window.SoundPlaying());
    EXPECT_FALSE(window.TakesKey("Edit3", "Escape"));

    ASSERT_EQ(Press(), Answer::PlaySound);
    window.Type("Edit6", "abc");
    window.Button1Click();
    ASSERT_FALSE(window.ErrorBoxText().empty());
    EXPECT_FALSE(window.TakesKey("Button1", "Escape")) << "the box's Escape would stop a sound twice";
    EXPECT_TRUE(keys::ClosesErrorBox("Escape"));
}

// On an empty plot the press says so in the box, which a screen reader speaks.
TEST_F(SoundTest, AnEmptyPlotHasNothingToHear)
{
    window.Button4Click();
    EXPECT_EQ(Press(), Answer::None);
    EXPECT_EQ(window.ErrorBoxText(), WithFullStop(texts::NothingToHear));
    EXPECT_FALSE(window.SoundPlaying());
    EXPECT_EQ(window.Key("Edit3", SoundKey), Answer::None);
    EXPECT_EQ(window.ErrorBoxText(), WithFullStop(texts::NothingToHear));
}

// A broken curve plays the part that was drawn.
TEST_F(SoundTest, ABrokenCurvePlaysItsDrawnPart)
{
    window.Tick("CheckBox2", true);
    window.Type("Edit3", "3");
    window.Type("Edit4", "0");
    window.Button1Click();
    ASSERT_FALSE(window.ErrorBoxText().empty());
    EXPECT_EQ(Press(), Answer::PlaySound);
    EXPECT_FALSE(window.Sound().empty());
}

// The face's end and its refusal both return the caption; only the refusal opens the box,
// and the program goes on: the next press plays again.
TEST_F(SoundTest, TheFacesEndAndRefusal)
{
    ASSERT_EQ(Press(), Answer::PlaySound);
    window.SoundEnded();
    EXPECT_FALSE(window.SoundPlaying());
    EXPECT_EQ(Caption(), "Kurve anhören");
    EXPECT_EQ(window.ErrorBoxText(), "");

    ASSERT_EQ(Press(), Answer::PlaySound);
    window.SoundRefused();
    EXPECT_FALSE(window.SoundPlaying());
    EXPECT_EQ(Caption(), "Kurve anhören");
    EXPECT_EQ(window.ErrorBoxText(), WithFullStop(texts::SoundUnavailable));
    EXPECT_EQ(Press(), Answer::PlaySound);
    EXPECT_EQ(window.ErrorBoxText(), "");
}

// The description names the shortcut once there is something to hear.
TEST_F(SoundTest, TheDescriptionNamesTheShortcut)
{
    const std::string sentence = " " + std::string(texts::SoundKeySpoken) + " spielt sie als Ton.";
    const std::string drawn = window.PlotDescription();
    ASSERT_GE(drawn.size(), sentence.size());
    EXPECT_EQ(drawn.substr(drawn.size() - sentence.size()), sentence);
    window.Button4Click();
    EXPECT_EQ(window.PlotDescription().find(texts::SoundKeySpoken), std::string::npos);
}

}  // namespace
}  // namespace lumidip
