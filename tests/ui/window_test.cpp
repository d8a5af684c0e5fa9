// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace lumidip {
namespace {

// The window after start-up with the intro page gone, as the user first sees it.
class WindowTest : public ::testing::Test {
protected:
    // FormCreate has to come first, as it fills the fields and puts up the intro page.
    // Button7Click then removes that page; without it the handlers of the covered controls would
    // do nothing and the tests would click in vain.
    void SetUp() override
    {
        window.FormCreate();
        window.Button7Click();
    }

    // Typing changes the fields alone. The readouts and the picture follow with the next compute
    // or zoom change.
    void TypeFields(const char* u1, const char* u2, const char* ratio, const char* impact)
    {
        window.Type("Edit3", u1);
        window.Type("Edit4", u2);
        window.Type("Edit5", ratio);
        window.Type("Edit6", impact);
    }

    // Emptiness is asked first, so that no pixel is read from an empty surface. Any colour other
    // than white counts, which covers the black curve and the grey one.
    bool Drawn(int x, int y) { return !window.Surface().Empty() && window.Surface().Pixel(x, y) != White; }

    Window window{U','};
};

TEST(WindowStartUp, DefaultPlanetUnderTheIntroPage)
{
    Window window(U',');
    window.FormCreate();
    EXPECT_EQ(window.Text("Edit3"), "0,4378");
    EXPECT_EQ(window.Text("Edit4"), "0,1538");
    EXPECT_EQ(window.Text("Edit5"), "0,05574");
    EXPECT_EQ(window.Text("Edit6"), "0,19");
    EXPECT_EQ(window.Text("Edit1"), "");
    EXPECT_EQ(window.Text("Edit2"), "");
    EXPECT_TRUE(window.Checked("RadioButton2"));
    EXPECT_FALSE(window.Checked("RadioButton1"));
    EXPECT_TRUE(window.Checked("CheckBox1"));
    EXPECT_FALSE(window.Checked("CheckBox2"));
    EXPECT_EQ(window.Position("ScrollBar1"), 60);
    EXPECT_EQ(window.Position("ScrollBar2"), 55);
    // Position 60 gives 60 × 1000 × factor 1.0 = 60000, and position 55 gives 0.55.
    EXPECT_EQ(window.Scales().YScale, 60000.0);
    EXPECT_EQ(window.Scales().XScale, 0.55);
    EXPECT_EQ(window.Scales().YFactor, 1.0);
    EXPECT_TRUE(window.IntroVisible());
    EXPECT_EQ(window.FocusTarget(), "Button7");
    // Nothing is drawn: the plot area holds its white picture.
    ASSERT_FALSE(window.Surface().Empty());
    // The default planet's curve has its bottom at this pixel once it is drawn (50 + 60000 ×
    // 0.0037203 ≈ 273), so white here shows that start-up has not computed.
    EXPECT_EQ(window.Surface().Pixel(330, 273), White);
    // The surface holds a picture, yet the description calls the area empty. Surface().Empty() and
    // this sentence are therefore separate answers, and one cannot stand in for the other.
    EXPECT_EQ(window.PlotDescription(), "Die Fläche ist leer.");
    EXPECT_EQ(window.ErrorBoxText(), "");
}

TEST(WindowStartUp, SeparatorComesFromTheFace)
{
    Window window(U'?');
    window.FormCreate();
    EXPECT_EQ(window.Text("Edit3"), "0?4378");
    window.Button7Click();
    window.Button1Click();
    // The readout takes the separator given to the constructor as well, not just the fields filled
    // at start-up.
    EXPECT_EQ(window.Text("Edit1"), "0?372 %");
}

// One compute after a first one with both curves of "Corot 4b" left old readouts behind.
struct ComputeCase {
    const char* Name;
    const char* Fields[4];  // u1, u2, ratio, impact
    bool LimbDarkened;
    bool Uniform;
    // Expected readouts after the second compute. The values "1,297 %" and "1,079 %" are those of
    // Corot 4b from the first compute, so in a row they mean that this readout was left alone.
    const char* Edit1;
    const char* Edit2;
    const char* Box;
    // Whether the surface holds a picture afterwards. It can be true in a row with an error, when
    // a curve broke off after some of its steps were drawn.
    bool Drawn;
    const char* Description;
};

constexpr const char* Default[4] = {"0,4378", "0,1538", "0,05574", "0,19"};
// Macros rather than constants, because the compiler joins adjacent string literals: DRAWN BLACK
// "0,372 %." LISTEN becomes a single const char* in the table.
#define DRAWN "Gezeichnet bei y-Zoom 60 und x-Zoom 55: "
#define BLACK "die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust "
#define GREY "die Kurve ohne Randverdunkelung (grau), Helligkeitsverlust "
#define EMPTY "Die Fläche ist leer."
#define BLACK_BROKE " Die Kurve mit Randverdunkelung (schwarz) brach mit einem Fehler ab."
#define GREY_BROKE " Die Kurve ohne Randverdunkelung (grau) brach mit einem Fehler ab."
#define LISTEN " Strg+Umschalt+Eingabe spielt sie als Ton."

// A readout changes when its curve has run to the end, and otherwise keeps the old value. For the
// uniform curve 0,05574² × 100 = 0,3107 gives "0,311 %", while a limb-darkened curve that fails
// first leaves "1,079 %" standing, as the uniform one then does not run.
const ComputeCase ComputeCases[] = {
    {"limb-darkened alone", {Default[0], Default[1], Default[2], Default[3]}, true, false, "0,372 %", "1,079 %", "",
     true, DRAWN BLACK "0,372 %." LISTEN},
    {"both curves", {Default[0], Default[1], Default[2], Default[3]}, true, true, "0,372 %", "0,311 %", "", true,
     DRAWN BLACK "0,372 % und " GREY "0,311 %." LISTEN},
    // The uniform disk has no limb darkening: u1 and u2 are not read.
    {"uniform ignores letters in u1", {"abc", "", "0,05574", "0,19"}, false, true, "1,297 %", "0,311 %", "", true,
     DRAWN GREY "0,311 %." LISTEN},
    {"neither box", {Default[0], Default[1], Default[2], Default[3]}, false, false, "1,297 %", "1,079 %", "", false,
     EMPTY},
    {"ratio does not parse", {"0,4378", "0,1538", "abc", "0,19"}, true, true, "1,297 %", "1,079 %",
     "'abc' ist kein gültiger Gleitkommawert.", false, EMPTY BLACK_BROKE},
    {"fields are read in order", {"0,4378", "x2", "0,05574", "x4"}, true, false, "1,297 %", "1,079 %",
     "'x2' ist kein gültiger Gleitkommawert.", false, EMPTY BLACK_BROKE},
    // The text as typed, markup and all: the box shows it as plain text.
    {"markup in a field", {"<b>0,1</b>", "0", "0,05", "0"}, true, false, "1,297 %", "1,079 %",
     "'<b>0,1</b>' ist kein gültiger Gleitkommawert.", false, EMPTY BLACK_BROKE},
    {"a point where the comma belongs", {"0.5", "0", "0,05", "0"}, true, false, "1,297 %", "1,079 %",
     "'0.5' ist kein gültiger Gleitkommawert.", false, EMPTY BLACK_BROKE},
    {"ratio beyond the double range", {"0", "0", "1E400", "0"}, true, false, "1,297 %", "1,079 %",
     "Gleitkommaüberlauf.", false, EMPTY BLACK_BROKE},
    // N = 0: the limb-darkened curve stops at its first step on the disk, after 184
    // visible steps were drawn, and the uniform curve does not run.
    {"zero normalisation stops both curves", {"3", "0", "0,05574", "0,19"}, true, true, "1,297 %", "1,079 %",
     "Gleitkommadivision durch Null.", true,
     DRAWN "der Anfang der Kurve mit Randverdunkelung (schwarz), bis ein Fehler sie abbrach." LISTEN},
    // N is exactly 0 in doubles, and so is the numerator at the first step on the disk.
    {"zero over zero", {"5,239950433349694", "-4,4799008666993885", "0", "-0,005"}, true, false, "1,297 %",
     "1,079 %", "Ungültige Gleitkommaoperation.", true,
     DRAWN "der Anfang der Kurve mit Randverdunkelung (schwarz), bis ein Fehler sie abbrach." LISTEN},
    {"uniform impact does not parse", {"0,4378", "0,1538", "0,05574", "0,19x"}, false, true, "1,297 %", "1,079 %",
     "'0,19x' ist kein gültiger Gleitkommawert.", false, EMPTY GREY_BROKE},
    // A ratio of 1E200 shows no step of the limb-darkened curve, whose result stands,
    // and then overflows p² × 100 in the uniform branch.
    {"uniform fails after the limb-darkened result", {"0", "0", "1E200", "0"}, true, true, "-9900,000 %",
     "1,079 %", "Gleitkommaüberlauf.", false, EMPTY GREY_BROKE},
};

#undef DRAWN
#undef BLACK
#undef GREY
#undef EMPTY
#undef BLACK_BROKE
#undef GREY_BROKE

// Takes the started window from WindowTest and its row from the parameter, so each row runs as a
// test of its own on a fresh window.
class ComputeTest : public WindowTest, public ::testing::WithParamInterface<ComputeCase> {};

TEST_P(ComputeTest, FieldsBoxesAndPicture)
{
    const ComputeCase& c = GetParam();
    // The first compute fills both readouts and draws both curves. Only against that background
    // can a row show which old results survive and that the old picture goes.
    window.RadioButton1Click();
    window.Tick("CheckBox2", true);
    window.Button1Click();
    // These are assertions because the rows quote both values as the old readouts; if they were
    // wrong here, the later comparisons would say nothing.
    ASSERT_EQ(window.Text("Edit1"), "1,297 %");
    ASSERT_EQ(window.Text("Edit2"), "1,079 %");

    TypeFields(c.Fields[0], c.Fields[1], c.Fields[2], c.Fields[3]);
    // Both boxes are set in each row, since the first compute left both ticked.
    window.Tick("CheckBox1", c.LimbDarkened);
    window.Tick("CheckBox2", c.Uniform);
    window.Button1Click();
    EXPECT_EQ(window.Text("Edit1"), c.Edit1);
    EXPECT_EQ(window.Text("Edit2"), c.Edit2);
    EXPECT_EQ(window.ErrorBoxText(), c.Box);
    // Corot's curves were on the surface before this compute. An empty surface therefore shows
    // that the old picture is dropped even when no box is ticked or a field does not parse.
    EXPECT_EQ(window.Surface().Empty(), !c.Drawn);
    EXPECT_EQ(window.PlotDescription(), c.Description);
    // The fields the user typed stay as typed.
    EXPECT_EQ(window.Text("Edit3"), c.Fields[0]);
    EXPECT_EQ(window.Text("Edit6"), c.Fields[3]);
}

// GoogleTest accepts just letters, digits and underscores in these names, so "zero over zero"
// becomes zero_over_zero. The names must also stay distinct after that: two rows that differ in
// punctuation alone would clash.
INSTANTIATE_TEST_SUITE_P(Commands, ComputeTest, ::testing::ValuesIn(ComputeCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.Name; *c != '\0'; ++c) {
                                 // The cast is needed because std::isalnum is undefined for a
                                 // negative char, which a byte outside ASCII can be.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST_F(WindowTest, ComputeDrawsTheCurvesAndDescribesThem)
{
    window.Tick("CheckBox2", true);
    window.Button1Click();
    // The limb-darkened bottom near 50 + 60000 × 0.0037203, the uniform one near 236.4.
    EXPECT_TRUE(Drawn(330, 273));
    EXPECT_TRUE(Drawn(330, 236));
    EXPECT_EQ(window.PlotDescription(),
              "Gezeichnet bei y-Zoom 60 und x-Zoom 55: die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust "
              "0,372 % und die Kurve ohne Randverdunkelung (grau), Helligkeitsverlust 0,311 %. Strg+Umschalt+Eingabe "
              "spielt sie als Ton.");
}

TEST_F(WindowTest, LoeschenEmptiesThePlotAndKeepsTheResults)
{
    window.Button1Click();
    window.Button4Click();
    // Löschen leaves the surface truly empty, unlike the state after start-up, where it holds a
    // white picture. The description reads the same in both.
    EXPECT_TRUE(window.Surface().Empty());
    EXPECT_EQ(window.Text("Edit1"), "0,372 %");
    EXPECT_EQ(window.PlotDescription(), "Die Fläche ist leer.");
}

TEST_F(WindowTest, ZoomBarsStoreTheirScaleAndRedraw)
{
    // Nothing has been computed yet in this test. The readout and the curve checked below come
    // from the zoom handler itself, which stores 120 × 1000 = 120000 and then runs the compute.
    window.ScrollBar1Change(120);
    EXPECT_EQ(window.Position("ScrollBar1"), 120);
    EXPECT_EQ(window.Scales().YScale, 120000.0);
    EXPECT_EQ(window.Text("Edit1"), "0,372 %");
    EXPECT_TRUE(Drawn(330, 50 + 446));  // 50 + 120000 × 0.0037203
    window.ScrollBar2Change(57);
    // The double nearest to 0.57, which 57 × 0.01 misses.
    EXPECT_EQ(window.Scales().XScale, 0.57);
    // The first 42 characters, all ASCII and so 42 bytes, reach to the d that begins the part
    // about the curve. They cover both positions and show that something is described as drawn.
    EXPECT_EQ(window.PlotDescription().substr(0, 42), "Gezeichnet bei y-Zoom 120 und x-Zoom 57: d");
}

// A zoom change that fails has stored its new scale all the same.
TEST_F(WindowTest, FailingZoomChangeKeepsItsScale)
{
    window.Type("Edit5", "abc");
    // The position and the scale are stored before the fields are read, so the failure on "abc"
    // comes too late to undo them. The redraw has by then dropped the old picture, which is why
    // the surface ends up empty.
    window.ScrollBar2Change(90);
    EXPECT_EQ(window.ErrorBoxText(), "'abc' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(window.Scales().XScale, 0.9);
    EXPECT_EQ(window.Position("ScrollBar2"), 90);
    EXPECT_TRUE(window.Surface().Empty());
    // The next handler starts without the box.
    window.Type("Edit5", "0,05574");
    window.ScrollBar2Change(89);
    EXPECT_EQ(window.ErrorBoxText(), "");
}

// A face carries only the surface's changed region to its screen; after every handler
// its screen must show the whole picture (white while the area is empty).
TEST_F(WindowTest, TheChangedRegionCarriesEveryChangeToTheScreen)
{
    // The width is widened to std::size_t before the multiplication, so the product is formed in
    // that type.
    constexpr std::size_t PixelCount = std::size_t{PlotSurface::Width} * PlotSurface::Height;
    // Bits() gives a null pointer while the area is empty. That state is turned into an all-white
    // picture here, because it is what a face has to show.
    const auto picture = [this] {
        const std::uint32_t* bits = window.Surface().Bits();
        return bits == nullptr ? std::vector<std::uint32_t>(PixelCount, 0xFFFFFFFFu)
                               : std::vector<std::uint32_t>(bits, bits + PixelCount);
    };
    // Starts at 0, which differs from white, so the first step passes only if the untouched
    // surface reports its whole area as changed.
    std::vector<std::uint32_t> screen(PixelCount, 0);
    // The order matters, since each step starts from the screen the previous one left. Going from
    // y-zoom 300 down to 20, for example, the region must also take in the pixels of the deep
    // curve that has to vanish, not just those of the new one.
    const struct {
        const char* Step;
        std::function<void()> Handler;
    } steps[] = {
        {"nothing drawn yet", [] {}},
        {"Button1", [this] { window.Button1Click(); }},
        {"y-zoom up", [this] { window.ScrollBar1Change(300); }},
        {"y-zoom down", [this] { window.ScrollBar1Change(20); }},
        {"both curves",
         [this] {
             window.Tick("CheckBox2", true);
             window.Button1Click();
         }},
        {"x-zoom", [this] { window.ScrollBar2Change(90); }},
        {"a flat line",
         [this] {
             window.RadioButton6Click();
             window.Button1Click();
         }},
        {"Corot",
         [this] {
             window.RadioButton1Click();
             window.ScrollBar1Change(200);
         }},
        {"Button4", [this] { window.Button4Click(); }},
        {"Button1 again", [this] { window.Button1Click(); }},
        {"a failing zoom change",
         [this] {
             window.Type("Edit5", "abc");
             window.ScrollBar1Change(60);
         }},
        {"after the failure",
         [this] {
             window.Type("Edit5", "0,1");
             window.ScrollBar1Change(61);
         }},
    };
    for (const auto& [step, handler] : steps) {
        handler();
        // The region is fetched before Shown() tells the surface that it has been carried over,
        // the order a face has to keep.
        const PixelRegion changed = window.Surface().ChangedRegion();
        window.Surface().Shown();
        const std::vector<std::uint32_t> now = picture();
        // Clamping to the surface keeps the copy inside both arrays should the region reach past
        // an edge. Bottom and Right are exclusive, and an empty region copies nothing. A changed
        // pixel outside the region keeps its old value in screen and makes the comparison fail.
        for (std::int32_t y = std::max(changed.Top, 0); y < std::min(changed.Bottom, PlotSurface::Height); ++y) {
            for (std::int32_t x = std::max(changed.Left, 0); x < std::min(changed.Right, PlotSurface::Width); ++x) {
                screen[PlotSurface::Offset(x, y)] = now[PlotSurface::Offset(x, y)];
            }
        }
        // Compared as a bool, so that a failure prints the name of the step and not the contents
        // of two pixel arrays.
        EXPECT_TRUE(screen == now) << step;
    }
}

TEST_F(WindowTest, CorotFactorStaysWhenTheYZoomMoves)
{
    // The factor of a tenth belongs to the planet last chosen, not to the numbers in the fields:
    // 60 × 1000 × 0,1 = 6000, then 6100 and 6200 as the bar moves. Choosing RadioButton2 brings
    // the factor back to 1, and 62 gives 62000.
    window.RadioButton1Click();
    EXPECT_EQ(window.Scales().YScale, 6000.0);
    window.ScrollBar1Change(61);
    EXPECT_EQ(window.Scales().YScale, 6100.0);
    // Typing a small planet's values by hand keeps the tenth.
    window.Type("Edit5", "0,05574");
    window.ScrollBar1Change(62);
    EXPECT_EQ(window.Scales().YScale, 6200.0);
    window.RadioButton2Click();
    EXPECT_EQ(window.Scales().YScale, 62000.0);
}

TEST_F(WindowTest, PositionsOutsideTheBarsAreTheFacesFault)
{
    // 19 and 301 lie one step outside the bar's range of 20 to 300, and 91 one above the x bar's
    // top of 90. The check comes before anything is stored, so position and scale keep their start
    // values.
    EXPECT_THROW(window.ScrollBar1Change(19), std::invalid_argument);
    EXPECT_THROW(window.ScrollBar1Change(301), std::invalid_argument);
    EXPECT_THROW(window.ScrollBar2Change(91), std::invalid_argument);
    EXPECT_EQ(window.Position("ScrollBar1"), 60);
    EXPECT_EQ(window.Scales().XScale, 0.55);
}

// The handler is held as a pointer to member function, so the loop can call it on its own window.
// The name is kept beside it because the checks ask for controls by name.
struct PlanetCase {
    const char* RadioButton;
    void (Window::*Click)();
    double YScaleAt60;
};

// RadioButton2 is missing because it is the planet each pass starts from; clicking it while
// checked would do nothing.
const PlanetCase PlanetCases[] = {
    {"RadioButton3", &Window::RadioButton3Click, 60000}, {"RadioButton4", &Window::RadioButton4Click, 60000},
    {"RadioButton5", &Window::RadioButton5Click, 60000}, {"RadioButton6", &Window::RadioButton6Click, 60000},
    {"RadioButton1", &Window::RadioButton1Click, 6000},
};

// A planet fills the fields with its row's texts (tested in preset_texts_test.cpp) and
// empties the results; the plot keeps its curves.
TEST_F(WindowTest, PlanetsFillTheFields)
{
    for (const PlanetCase& c : PlanetCases) {
        SCOPED_TRACE(c.RadioButton);
        // LoadPreset writes into the scales it is given. A separate object takes that, so the
        // window's own scales change through the click alone.
        ZoomScales scratch;
        const PresetTexts texts = LoadPreset(*PresetOf(c.RadioButton), scratch, U',');
        // Goes back to the default planet, so that the click under test really changes the choice.
        // The compute then fills both readouts and draws the curves, without which the emptied
        // results and the kept picture could not be seen.
        window.RadioButton2Click();
        window.Tick("CheckBox2", true);
        window.Button1Click();
        (window.*c.Click)();
        EXPECT_TRUE(window.Checked(c.RadioButton));
        EXPECT_FALSE(window.Checked("RadioButton2"));
        EXPECT_EQ(window.Text("Edit3"), texts.U1);
        EXPECT_EQ(window.Text("Edit4"), texts.U2);
        EXPECT_EQ(window.Text("Edit5"), texts.Ratio);
        EXPECT_EQ(window.Text("Edit6"), texts.Impact);
        EXPECT_EQ(window.Text("Edit1"), "");
        EXPECT_EQ(window.Text("Edit2"), "");
        EXPECT_EQ(window.Scales().YScale, c.YScaleAt60);
        EXPECT_EQ(window.Scales().XScale, 0.55);
        // This pixel belongs to the default planet's curve drawn before the click. It is still
        // there because choosing a planet does not redraw.
        EXPECT_TRUE(Drawn(330, 273));
    }
}

// The radio button fires only when it becomes checked.
TEST_F(WindowTest, TheCheckedPlanetKeepsFieldsEditedByHand)
{
    window.Type("Edit3", "0,5");
    window.Button1Click();
    // RadioButton2 has been checked since start-up, so this click changes nothing. Had the handler
    // run in full, "0,4378" would be back in the field and the readout empty.
    window.RadioButton2Click();
    EXPECT_EQ(window.Text("Edit3"), "0,5");
    EXPECT_NE(window.Text("Edit1"), "");
}

TEST_F(WindowTest, NewPlanetDrawsAFlatLine)
{
    // This planet's four fields are all 0, so nothing is covered and the loss is zero. The curve
    // stays on row 50, from which the dips of the other tests are measured downwards, and row 52
    // is still white.
    window.RadioButton6Click();
    window.Button1Click();
    EXPECT_EQ(window.Text("Edit1"), "0,000 %");
    EXPECT_TRUE(Drawn(330, 50));
    EXPECT_FALSE(Drawn(330, 52));
}

TEST_F(WindowTest, ClipboardTakesThePictureOrIsEmptied)
{
    // The handler returns what the face is to do with the clipboard. Without a picture the answer
    // is to empty it, both after Löschen and after a compute with neither box ticked.
    EXPECT_EQ(window.Button6Click(), Answer::PutPicture);
    window.Button4Click();
    EXPECT_EQ(window.Button6Click(), Answer::EmptyClipboard);
    window.Tick("CheckBox1", false);
    window.Button1Click();
    EXPECT_EQ(window.Button6Click(), Answer::EmptyClipboard);
    window.ClipboardRefused();
    EXPECT_EQ(window.ErrorBoxText(), "Zwischenablage kann nicht geöffnet werden.");
}

// A face shows the box after every handler, so one that does nothing (the planet
// checked already, a control under the intro page) must not bring back the last box.
TEST_F(WindowTest, AHandlerThatDoesNothingLeavesNoOldErrorBox)
{
    window.Type("Edit5", "abc");
    window.Button1Click();
    ASSERT_EQ(window.ErrorBoxText(), "'abc' ist kein gültiger Gleitkommawert.");
    // This planet is checked already, so the click loads nothing and "abc" stays in the field. The
    // box is cleared all the same, before the handler decides that it has nothing to do.
    window.RadioButton2Click();
    EXPECT_EQ(window.ErrorBoxText(), "");

    window.Button1Click();
    window.Button5Click();
    window.Button1Click();
    EXPECT_EQ(window.ErrorBoxText(), "");
    // The focus target lasts for one handler. Button5Click asks for "Button7", and the next
    // handler, though it does nothing under the intro page, withdraws the request.
    EXPECT_EQ(window.FocusTarget(), "");
}

TEST_F(WindowTest, EndeClosesTheWindow)
{
    // The handler just returns the answer; closing the window is left to the face.
    EXPECT_EQ(window.Button2Click(), Answer::Close);
}

// While the intro page shows, only "zur Simulation" can be used, whatever reaches a
// handler; once it has gone, nothing on it can.
TEST_F(WindowTest, IntroPageCoversEverythingButItsButton)
{
    const std::vector<const char*> beneath{"Panel1", "Image1", "RadioButton2", "ScrollBar1", "Button2",
                                           "Edit3",  "Edit1",  "CheckBox1",    "Button1",    "Label13"};
    for (const char* control : beneath) {
        EXPECT_TRUE(window.Usable(control)) << control;
    }
    EXPECT_FALSE(window.Usable("Button7"));

    // Computes before the intro page comes up, so that there is a readout and a curve which the
    // blocked handlers could damage.
    window.Button1Click();
    window.Button5Click();
    EXPECT_TRUE(window.IntroVisible());
    EXPECT_EQ(window.FocusTarget(), "Button7");
    for (const char* control : beneath) {
        EXPECT_FALSE(window.Usable(control)) << control;
    }
    EXPECT_TRUE(window.Usable("Button7"));
    EXPECT_TRUE(window.Usable("Panel8"));
    EXPECT_TRUE(window.Usable("Form1"));

    // The handlers of the hidden controls do nothing.
    window.Type("Edit5", "abc");
    window.Button1Click();
    window.ScrollBar1Change(200);
    window.RadioButton1Click();
    window.Button4Click();
    // Each check would catch one handler getting through. A compute or zoom redraw would complain
    // about "abc", the bar would stand at 200, RadioButton1 would be checked and Löschen would
    // have taken the curve away.
    EXPECT_EQ(window.ErrorBoxText(), "");
    EXPECT_EQ(window.Position("ScrollBar1"), 60);
    EXPECT_TRUE(window.Checked("RadioButton2"));
    EXPECT_EQ(window.Text("Edit1"), "0,372 %");
    EXPECT_TRUE(Drawn(330, 273));
    // The same two handlers answer Close and PutPicture when the page is gone and a curve is
    // drawn; under it they must give the face nothing to do.
    EXPECT_EQ(window.Button2Click(), Answer::None);
    EXPECT_EQ(window.Button6Click(), Answer::None);

    // Back to the simulation, the curves unchanged, the focus on the checked planet.
    window.Type("Edit5", "0,05574");
    window.Button7Click();
    EXPECT_FALSE(window.IntroVisible());
    EXPECT_TRUE(Drawn(330, 273));
    EXPECT_EQ(window.FocusTarget(), "RadioButton2");
}

TEST_F(WindowTest, FocusAfterTheIntroGoesToTheCheckedPlanet)
{
    // Chooses a planet other than the default, so that a fixed target of RadioButton2 would be
    // noticed.
    window.RadioButton1Click();
    window.Button5Click();
    window.Button7Click();
    EXPECT_EQ(window.FocusTarget(), "RadioButton1");
}

TEST_F(WindowTest, MisnamedControlsAreTheFacesFault)
{
    EXPECT_THROW(window.Type("Edit1", "1"), std::invalid_argument);
    EXPECT_THROW(window.Type("Edit7", "1"), std::invalid_argument);
    EXPECT_THROW(window.Tick("RadioButton1", true), std::invalid_argument);
    EXPECT_THROW((void)window.Text("Button1"), std::invalid_argument);
    EXPECT_THROW((void)window.Checked("Edit3"), std::invalid_argument);
    EXPECT_THROW((void)window.Position("ScrollBar3"), std::invalid_argument);
    EXPECT_THROW((void)window.Usable("Panel6"), std::invalid_argument);
    EXPECT_THROW((void)window.Click("RadioButton7"), std::invalid_argument);
    EXPECT_THROW((void)window.Click("Edit3"), std::invalid_argument);
    EXPECT_THROW((void)window.Click("ScrollBar1"), std::invalid_argument);
    EXPECT_THROW(window.Change("ScrollBar3", 60), std::invalid_argument);
    EXPECT_THROW(window.Change("Button1", 60), std::invalid_argument);
    EXPECT_THROW(window.Change("ScrollBar1", 301), std::invalid_argument);
    EXPECT_EQ(window.Text("Edit3"), "0,4378");
}

// By name, every planet of the table is chosen, whichever row it is, with no list of
// radio buttons of its own to keep; the buttons answer as their handlers do.
TEST_F(WindowTest, TheHandlersByNameReachEveryPlanetAndButton)
{
    for (const PlanetPreset& row : PlanetPresets) {
        const PlanetPreset& other = &row == &PlanetPresets.front() ? PlanetPresets.back() : PlanetPresets.front();
        ASSERT_EQ(window.Click(other.RadioButton), Answer::None);
        EXPECT_EQ(window.Click(row.RadioButton), Answer::None);
        EXPECT_TRUE(window.Checked(row.RadioButton)) << row.RadioButton;
        ZoomScales scratch;
        EXPECT_EQ(window.Text("Edit5"), LoadPreset(row, scratch, U',').Ratio) << row.RadioButton;
    }
    window.Change("ScrollBar2", 57);
    EXPECT_EQ(window.Position("ScrollBar2"), 57);
    EXPECT_EQ(window.Click("Button6"), Answer::PutPicture);
    EXPECT_EQ(window.Click("Button4"), Answer::None);
    EXPECT_EQ(window.Click("Button6"), Answer::EmptyClipboard);
    EXPECT_EQ(window.Click("Button2"), Answer::Close);
}

}  // namespace
}  // namespace lumidip
