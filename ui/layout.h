// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "render/plot_surface.h"

namespace lumidip::layout {

// The window's controls as data: each face builds its widgets or its markup from this
// table, so a place, a caption or a tab stop is written here and nowhere else.

enum class ControlKind {
    Form,        // the window itself
    Panel,
    Label,
    RadioButton,
    CheckBox,
    Edit,        // a parameter field
    ResultEdit,  // read-only, flat border
    Button,
    ScrollBar,   // horizontal
    Image,
    Rule,        // a thin line that parts a panel
};

// What a control is for, where a face treats it apart from the others of its kind.
enum class Purpose {
    None,
    IntroPage,     // the panel over all others at start-up and after "Info"
    IntroPicture,  // the intro page's drawing, which the build brings
    Plot,          // the picture the window draws its curves on
    Sound,         // the button that plays the plotted curves as sound, and stops them
};

// Where a caption's box grows when a reader's larger spacing of letters, words and lines
// makes its text larger than the table's box: to the right, the way the text runs; a
// heading over a column both ways from its centre; a line at a panel's right edge to the
// left; a label with its field close beside it down, its lines wrapped at its width.
enum class Growth {
    Rightward,
    BothWays,
    Leftward,
    Downward,
};

// The kinds whose box holds their caption and grows with it as the control's Growth says.
// A radio button's or a check box's caption stands beside its indicator in a box as wide
// as its text, and a field scrolls its text within its box.
inline constexpr std::array<ControlKind, 2> GrowingKinds{ControlKind::Label, ControlKind::Button};

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct TextFont {
    int Pixels = 13;
    bool Bold = true;
};

struct BarRange {
    int Minimum = 0;
    int Maximum = 0;
    int Position = 0;
    // An arrow key, an arrow button or a wheel notch moves by the single step; Page Up,
    // Page Down and a click on the groove by the page step.
    int SingleStep = 1;
    int PageStep = 1;
};

// A zoom bar's parts along it, in pixels: an arrow button at each end and a thumb of one
// length whatever the range, as the bars have no page size. At either end of its way the
// thumb's border lies over the arrow's by ThumbOverlap.
struct BarParts {
    int ArrowWidth = 0;
    int ThumbLength = 0;
    int ThumbOverlap = 0;
};
inline constexpr BarParts ZoomBarParts{.ArrowWidth = 14, .ThumbLength = 28, .ThumbOverlap = 1};

// The ring round the focused control: a dark line next to it and a light one outside it,
// each Width px, so that one of the two stands at least 3 : 1 against whatever lies
// round the control: the white fields and plot (the dark), the panels' grey (6.8 : 1 for
// the light) and the window's (11 : 1).
struct FocusRing {
    Rgb Dark{};
    Rgb Light{};
    int Width = 0;
};
inline constexpr FocusRing FocusRingLines{.Dark = Black, .Light = White, .Width = 2};

struct Control {
    std::string_view Name{};  // the designer name
    ControlKind Kind = ControlKind::Label;
    Purpose Role = Purpose::None;
    std::string_view Parent{};  // empty for the window
    Rect Bounds{};              // within the parent's client area
    std::string_view Caption{};
    // The caption, and so the screen-reader name, while the control's sound plays.
    std::string_view PlayingCaption{};
    TextFont Font{};
    Rgb TextColour{};
    std::optional<Rgb> Background{};  // none: the parent's shows through
    // The place in the keyboard order within the parent, or none for a control that
    // takes no focus.
    std::optional<int> TabOrder{};
    // What names the control to a screen reader: its own name, or the captions of these
    // controls joined by blanks. Neither: the toolkit's own (a button's caption).
    std::string_view AccessibleName{};
    std::array<std::string_view, 2> NamedBy{};
    // A label's control, which a click on the label or its shortcut reaches.
    std::string_view LabelFor{};
    bool RaisedBevel = false;
    bool Checked = false;
    BarRange Range{};  // a scroll bar's
    Growth Grows = Growth::Rightward;
};

// The window's fonts: "MS Sans Serif" where it exists; Liberation Sans keeps its text
// widths elsewhere, where the wider DejaVu Sans would overflow the captions' sizes.
inline constexpr std::array<std::string_view, 2> FontFamilies{"MS Sans Serif", "Liberation Sans"};

// Every control in creation order: each parent before its children, the panels in the
// window's stacking order from the bottom, so the intro page, created last, lies on top.
std::span<const Control> Controls();

// Throws std::invalid_argument for a name that is no control.
const Control& ControlNamed(std::string_view name);

// The one control of that purpose.
const Control& ControlFor(Purpose purpose);

// The Tab key's stops in its order: the panels by their tab order, within each its
// controls by theirs. The radio buttons of a panel are one stop, at the place of the
// first of them in tab order: the stop holds them all in their order on screen, and Tab
// lands on the checked one while the arrow keys move among them (ui/keys.h). The chain runs over the
// intro page and the window under it alike; Tab visits those stops that can be used
// (Window::Usable), so the intro page's "zur Simulation" alone while it shows, and all
// the others once it has gone.
using TabStop = std::vector<std::string_view>;
std::vector<TabStop> TabStops();

// The least height of a control the pointer works outside the table's arrangement (WCAG
// 2.5.8's 24 × 24 CSS px; every such control is wider already), where the seed's 12-px
// bars and 17-px rows would be hard to hit. The table's arrangement keeps the seed's.
inline constexpr int LeastTarget = 24;

// The control's box outside the table's arrangement: the table's, grown downward to
// LeastTarget where a pointer works it and it is lower, so that no neighbour moves.
Rect TargetBox(const Control& control);

// The control's own screen-reader name (see Control::AccessibleName), or empty.
std::string AccessibleName(const Control& control);

// What a screen reader names the control, as every face must expose it: its own name,
// else its caption, else the caption of the label that is its; empty for a control that
// has none of these.
std::string ScreenReaderName(const Control& control);

}  // namespace lumidip::layout
