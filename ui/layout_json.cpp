// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/layout_json.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "model/error.h"
#include "ui/answer.h"
#include "ui/arrangement_json.h"
#include "ui/enum_names.h"
#include "ui/json.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/texts.h"

namespace lumidip::layout {
namespace {

// Writes the window's layout as one JSON object by joining strings, with no JSON tree in between.
// LayoutJson puts the parts together: lists, key table, texts and arrangements first, then one
// object per entry of Controls(). The small builders each return a complete JSON value, so they
// can be nested or reordered without touching one another. Enum values go out as words looked up
// in the name tables, which the builders share, so a renamed word changes everywhere it is
// written. Nothing is kept between calls.
constexpr auto ControlKindNames = std::to_array<EnumName<ControlKind>>({
    {ControlKind::Form, "Form"},
    {ControlKind::Panel, "Panel"},
    {ControlKind::Label, "Label"},
    {ControlKind::RadioButton, "RadioButton"},
    {ControlKind::CheckBox, "CheckBox"},
    {ControlKind::Edit, "Edit"},
    {ControlKind::ResultEdit, "ResultEdit"},
    {ControlKind::Button, "Button"},
    {ControlKind::ScrollBar, "ScrollBar"},
    {ControlKind::Image, "Image"},
    {ControlKind::Rule, "Rule"},
});

// None maps to an empty string, so "role" is a string for every control and never null.
constexpr auto PurposeNames = std::to_array<EnumName<Purpose>>({
    {Purpose::None, ""},
    {Purpose::IntroPage, "introPage"},
    {Purpose::IntroPicture, "introPicture"},
    {Purpose::Plot, "plot"},
    {Purpose::Sound, "sound"},
});

// Each control carries one of these words, even a kind whose box doesn't grow: a scroll bar has
// the default "rightward". The word counts only together with the "growingKinds" list.
constexpr auto GrowthNames = std::to_array<EnumName<Growth>>({
    {Growth::Rightward, "rightward"},
    {Growth::BothWays, "bothWays"},
    {Growth::Leftward, "leftward"},
    {Growth::Downward, "downward"},
});

// std::to_string would turn a bool into 1 or 0, which JSON reads as a number.
std::string Bool(bool value)
{
    return value ? "true" : "false";
}

// Red, green and blue in that order as numbers, so white becomes [255,255,255].
std::string Colour(Rgb colour)
{
    return "[" + std::to_string(colour.Red) + "," + std::to_string(colour.Green) + "," +
           std::to_string(colour.Blue) + "]";
}

// The two screen-reader names are worked out by the layout functions instead of copied from the
// fields, so NamedBy is not written itself. Background and TabOrder are tested for presence, not
// value: a tab order of 0 is written as 0, and only a missing one as null. The brackets round
// those choices are needed because ?: binds more loosely than +.
std::string ControlJson(const Control& control)
{
    const Rect& r = control.Bounds;
    std::string json = "{\"name\":" + JsonQuoted(control.Name) +
                       ",\"kind\":" + JsonQuoted(NameOf(ControlKindNames, control.Kind)) +
                       ",\"role\":" + JsonQuoted(NameOf(PurposeNames, control.Role)) +
                       ",\"parent\":" + JsonQuoted(control.Parent) + ",\"rect\":{\"left\":" + std::to_string(r.Left) +
                       ",\"top\":" + std::to_string(r.Top) + ",\"width\":" + std::to_string(r.Width) +
                       ",\"height\":" + std::to_string(r.Height) + "},\"caption\":" + JsonQuoted(control.Caption) +
                       ",\"playingCaption\":" + JsonQuoted(control.PlayingCaption) +
                       ",\"font\":{\"pixels\":" + std::to_string(control.Font.Pixels) +
                       ",\"bold\":" + Bool(control.Font.Bold) + "},\"textColour\":" + Colour(control.TextColour) +
                       ",\"background\":" + (control.Background ? Colour(*control.Background) : "null") +
                       ",\"tabOrder\":" + (control.TabOrder ? std::to_string(*control.TabOrder) : "null") +
                       ",\"accessibleName\":" + JsonQuoted(AccessibleName(control)) +
                       ",\"screenReaderName\":" + JsonQuoted(ScreenReaderName(control)) +
                       ",\"labelFor\":" + JsonQuoted(control.LabelFor) +
                       ",\"raisedBevel\":" + Bool(control.RaisedBevel) + ",\"checked\":" + Bool(control.Checked) +
                       ",\"grows\":" + JsonQuoted(NameOf(GrowthNames, control.Grows)) + ",\"range\":";
    // Every Control has a Range, all zeros and ones by default, so the kind decides whether it
    // means anything.
    if (control.Kind == ControlKind::ScrollBar) {
        json += "{\"minimum\":" + std::to_string(control.Range.Minimum) +
                ",\"maximum\":" + std::to_string(control.Range.Maximum) +
                ",\"position\":" + std::to_string(control.Range.Position) +
                ",\"singleStep\":" + std::to_string(control.Range.SingleStep) +
                ",\"pageStep\":" + std::to_string(control.Range.PageStep) + "}";
    } else {
        json += "null";
    }
    return json + "}";
}

// A template, so that arrays of different lengths and the vector of a TabStop can all use it. An
// empty list gives [].
template <typename Names>
std::string NameList(const Names& names)
{
    std::string json = "[";
    for (const std::string_view name : names) {
        // A size of 1 means only the opening bracket is there, so the first name gets no comma.
        // For Label and Button, the size is 1 before the first and 8 before the second.
        json += (json.size() > 1 ? "," : "") + JsonQuoted(name);
    }
    return json + "]";
}

// An array of arrays: a stop with a single control is still a list of one, so a reader handles
// radio groups and lone controls alike.
std::string StopList()
{
    std::string json = "[";
    for (const TabStop& stop : TabStops()) {
        json += (json.size() > 1 ? "," : "") + NameList(stop);
    }
    return json + "]";
}

// The texts the page shows of its own, around the window.
std::string PageTexts()
{
    // Only the two fault texts pass through WithFullStop; the others are written as they stand.
    return "{\"description\":" + JsonQuoted(texts::PageDescription) +
           ",\"faceFault\":" + JsonQuoted(WithFullStop(texts::FaceFault)) +
           ",\"noWebAssembly\":" + JsonQuoted(WithFullStop(texts::NoWebAssembly)) +
           ",\"ended\":" + JsonQuoted(texts::Ended) + ",\"restart\":" + JsonQuoted(texts::Restart) + "}";
}

// By kind, each key's action, the kinds in the order the table first names them:
// {"Button":{"Enter":"press",…},…}.
std::string KeyTable()
{
    // A vector with a search instead of a map, which would sort the kinds and lose the table's
    // order.
    std::vector<ControlKind> kinds;
    for (const keys::KeyBinding& binding : keys::Bindings()) {
        if (std::find(kinds.begin(), kinds.end(), binding.Kind) == kinds.end()) {
            kinds.push_back(binding.Kind);
        }
    }
    std::string json;
    for (const ControlKind kind : kinds) {
        std::string bound;
        // Going through the whole table again for each kind gathers its bindings even where they
        // don't stand together, so no kind appears twice as a member name.
        for (const keys::KeyBinding& binding : keys::Bindings()) {
            if (binding.Kind == kind) {
                bound += (bound.empty() ? "" : ",") + JsonQuoted(binding.Key) + ":" +
                         JsonQuoted(keys::ActionName(binding.Action));
            }
        }
        json += (json.empty() ? "" : ",") + JsonQuoted(NameOf(ControlKindNames, kind)) + ":{" + bound + "}";
    }
    return "{" + json + "}";
}

// The numbers aren't written: a name's place in the list stands for its value, counted from 0, so
// the order of AnswerNames matters to a reader.
std::string AnswerList()
{
    std::string json = "[";
    for (const EnumName<Answer>& answer : AnswerNames) {
        json += (json.size() > 1 ? "," : "") + JsonQuoted(answer.Name);
    }
    return json + "]";
}

std::string GrowingKindList()
{
    std::string json = "[";
    for (const ControlKind kind : GrowingKinds) {
        json += (json.size() > 1 ? "," : "") + JsonQuoted(NameOf(ControlKindNames, kind));
    }
    return json + "]";
}

std::string ZoomBarPartsJson()
{
    return "{\"arrowWidth\":" + std::to_string(ZoomBarParts.ArrowWidth) +
           ",\"thumbLength\":" + std::to_string(ZoomBarParts.ThumbLength) +
           ",\"thumbOverlap\":" + std::to_string(ZoomBarParts.ThumbOverlap) + "}";
}

std::string FocusRingJson()
{
    return "{\"dark\":" + Colour(FocusRingLines.Dark) + ",\"light\":" + Colour(FocusRingLines.Light) +
           ",\"width\":" + std::to_string(FocusRingLines.Width) + "}";
}

// Whether the wheel turns a bar, by whether the arrangement scrolls and the wheel's axis:
// {"fixed":{"vertical":true,"sideways":false},"scrolling":{…}}.
std::string WheelTurnsBarJson()
{
    // Asks for both axes in one state of scrolling; the two calls below thus cover all four
    // combinations, and the rule itself stays in keys::WheelTurnsBar.
    const auto axes = [](bool scrolls) {
        return "{\"vertical\":" + Bool(keys::WheelTurnsBar(scrolls, keys::WheelAxis::Vertical)) +
               ",\"sideways\":" + Bool(keys::WheelTurnsBar(scrolls, keys::WheelAxis::Sideways)) + "}";
    };
    return "{\"fixed\":" + axes(false) + ",\"scrolling\":" + axes(true) + "}";
}

}  // namespace

// The line breaks between members are plain JSON white space. The results of the builders go in
// unquoted, so each has to be valid JSON by itself.
std::string LayoutJson()
{
    std::string json = "{\"fontFamilies\":" + NameList(FontFamilies) + ",\n\"tabStops\":" + StopList() +
                       ",\n\"keys\":" + KeyTable() + ",\n\"errorBoxKeys\":" + NameList(keys::ErrorBoxKeys) +
                       ",\n\"answers\":" + AnswerList() +
                       ",\n\"wheelTurnsBar\":" + WheelTurnsBarJson() + ",\n\"growingKinds\":" + GrowingKindList() +
                       ",\n\"zoomBar\":" + ZoomBarPartsJson() + ",\n\"focusRing\":" + FocusRingJson() +
                       ",\n\"texts\":" + PageTexts() + ",\n\"arrangements\":" + ArrangementsJson() +
                       ",\n\"controls\":[";
    // The separator goes before each control, not after it: a bare line break for the first, then
    // a comma and a line break, so no comma is left before the closing bracket.
    const char* separator = "\n";
    for (const Control& control : Controls()) {
        json += separator + ControlJson(control);
        separator = ",\n";
    }
    return json + "\n]}\n";
}

}  // namespace lumidip::layout
