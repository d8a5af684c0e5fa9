// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "model/presets.h"
#include "ui/texts.h"

namespace lumidip::layout {
namespace {

// Describes the window as one table built at compile time and answers questions from it: lookups
// by name or purpose, the Tab chain, target boxes and spoken names. Small builder functions fill
// in what rows of one kind share, and rows refer to their parents and labels by name, which is
// resolved on each call. The table never changes, so references and pointers to its rows stay good
// for the life of the program. AccessibleName finds its namers through ControlNamed, and
// ScreenReaderName tries AccessibleName before captions and labels.
constexpr Rgb WindowColour{60, 60, 60};  // 3947580
// The number beside each colour is its three bytes read as one integer: 91 * 65536 + 91 * 256 + 91
// = 5987163. It must be changed along with them.
constexpr Rgb PanelColour{91, 91, 91};   // 5987163

constexpr TextFont Bold{13, true};
constexpr TextFont Regular{13, false};
constexpr TextFont Credit{11, false};

// A panel gets its spoken name either as text of its own or through namedBy, the name of a control
// whose caption is used. Only the first of the two NamedBy slots is filled; AccessibleName skips
// the empty one.
constexpr Control Panel(std::string_view name, Rect bounds, int tabOrder, std::string_view accessibleName = {},
                        std::string_view namedBy = {}, Purpose role = Purpose::None)
{
    return {.Name = name, .Kind = ControlKind::Panel, .Role = role, .Parent = "Form1", .Bounds = bounds, .Font = Bold, .TextColour = Black,
            .Background = PanelColour, .TabOrder = tabOrder, .AccessibleName = accessibleName,
            .NamedBy = {namedBy, {}}, .RaisedBevel = true};
}

// A label points at its control through labelFor, not the other way round, and ScreenReaderName
// searches for that link from the control's side. It sets no TabOrder, which keeps it out of
// TabStops.
constexpr Control Label(std::string_view name, std::string_view parent, Rect bounds, std::string_view caption,
                        TextFont font = Bold, std::string_view labelFor = {})
{
    return {.Name = name, .Kind = ControlKind::Label, .Parent = parent, .Bounds = bounds, .Caption = caption,
            .Font = font, .TextColour = White, .LabelFor = labelFor};
}

// Works on its own copy and returns it, so a row can be wrapped in the table without each builder
// needing a growth parameter.
constexpr Control Growing(Growth growth, Control control)
{
    control.Grows = growth;
    return control;
}

// The planets' captions come from their table.
constexpr Control Planet(std::string_view name, Rect bounds, int tabOrder)
{
    // As the table is built at compile time, a name for which PresetOf gave a null pointer would
    // stop the build. Checked compares addresses, not contents, so PresetOf must point at the
    // preset itself and not at a copy for the default planet to start out chosen.
    return {.Name = name, .Kind = ControlKind::RadioButton, .Parent = "Panel2", .Bounds = bounds,
            .Caption = PresetOf(name)->Caption, .Font = Bold, .TextColour = White, .TabOrder = tabOrder,
            .Checked = PresetOf(name) == &DefaultPreset};
}

constexpr Control Button(std::string_view name, std::string_view parent, Rect bounds, std::string_view caption,
                         int tabOrder)
{
    return {.Name = name, .Kind = ControlKind::Button, .Parent = parent, .Bounds = bounds, .Caption = caption,
            .Font = Bold, .TextColour = Black, .TabOrder = tabOrder};
}

// A bar carries no caption or name here, so it needs a label whose labelFor names it; without one
// ScreenReaderName would return an empty string.
constexpr Control ZoomBar(std::string_view name, Rect bounds, BarRange range, int tabOrder)
{
    return {.Name = name, .Kind = ControlKind::ScrollBar, .Parent = "Panel3", .Bounds = bounds, .Font = Bold,
            .TextColour = Black, .TabOrder = tabOrder, .Range = range};
}

constexpr Control Field(std::string_view name, Rect bounds, int tabOrder)
{
    return {.Name = name, .Kind = ControlKind::Edit, .Parent = "Panel4", .Bounds = bounds, .Font = Bold,
            .TextColour = Black, .Background = White, .TabOrder = tabOrder};
}

// Each result sits in the row of its curve under the one heading "Helligkeitsverlust".
constexpr Control Result(std::string_view name, Rect bounds, int tabOrder, std::string_view curve)
{
    // The heading comes first and the curve's caption second, since AccessibleName joins them in
    // this order. That tells the two results apart although they share one heading.
    return {.Name = name, .Kind = ControlKind::ResultEdit, .Parent = "Panel5", .Bounds = bounds, .Font = Bold,
            .TextColour = Black, .Background = White, .TabOrder = tabOrder, .NamedBy = {"Label5", curve}};
}

constexpr Control CurveChoice(std::string_view name, Rect bounds, std::string_view caption, int tabOrder,
                              bool checked)
{
    return {.Name = name, .Kind = ControlKind::CheckBox, .Parent = "Panel5", .Bounds = bounds, .Caption = caption,
            .Font = Regular, .TextColour = White, .TabOrder = tabOrder, .Checked = checked};
}

// Bounds count from the parent's corner: Image1 at 0, 0 fills Panel1, which itself lies at 8, 8 in
// the form. TabOrder counts afresh within each parent. Names must be unique, as ControlNamed
// returns the first match, and each Parent, LabelFor and NamedBy must repeat a name exactly. The
// order of the rows matters for the radio buttons: TabStops lists them as they stand here, so
// "RadioButton1" is last in its group though its TabOrder is 0.
constexpr std::array Table{
    Control{.Name = "Form1", .Kind = ControlKind::Form, .Bounds = {0, 0, 1001, 709}, .Caption = texts::WindowCaption,
            .Font = Bold, .TextColour = Black, .Background = WindowColour},

    Control{.Name = "Panel1", .Kind = ControlKind::Panel, .Parent = "Form1", .Bounds = {8, 8, 750, 500},
            .Font = Bold, .TextColour = Black, .Background = White, .TabOrder = 0,
            // No heading of its own: it holds the plot and nothing else.
            .AccessibleName = texts::PlotPanelName},
    Control{.Name = "Image1", .Kind = ControlKind::Image, .Role = Purpose::Plot, .Parent = "Panel1",
            .Bounds = {0, 0, 750, 500}, .Font = Bold, .TextColour = Black, .Background = White,
            .AccessibleName = texts::PlotName},

    Panel("Panel2", {766, 8, 225, 257}, 1, {}, "Label6"),
    Label("Label6", "Panel2", {64, 16, 87, 16}, texts::PlanetsHeading),
    Planet("RadioButton2", {40, 48, 113, 17}, 1),
    Planet("RadioButton3", {40, 80, 113, 17}, 2),
    Planet("RadioButton4", {40, 112, 113, 17}, 3),
    Planet("RadioButton5", {40, 144, 113, 17}, 4),
    Planet("RadioButton6", {40, 176, 121, 17}, 5),
    Control{.Name = "Shape1", .Kind = ControlKind::Rule, .Parent = "Panel2", .Bounds = {8, 208, 209, 1},
            .Font = Bold, .TextColour = White, .Background = White},
    Planet("RadioButton1", {40, 224, 113, 17}, 0),

    // Its labels name the two bars; the panel holds them and the buttons beside.
    Panel("Panel3", {8, 516, 353, 185}, 2, texts::CommandsPanelName),
    Label("Label8", "Panel3", {22, 17, 51, 16}, texts::YZoomLabel, Bold, "ScrollBar1"),
    ZoomBar("ScrollBar1", {24, 37, 161, 12}, {20, 300, 60}, 3),
    Label("Label7", "Panel3", {21, 65, 52, 16}, texts::XZoomLabel, Bold, "ScrollBar2"),
    ZoomBar("ScrollBar2", {24, 85, 161, 12}, {20, 90, 55}, 4),
    Button("Button4", "Panel3", {224, 16, 105, 25}, texts::ClearCaption, 5),
    Button("Button5", "Panel3", {224, 56, 105, 25}, texts::InfoCaption, 2),
    Button("Button6", "Panel3", {224, 96, 105, 25}, texts::ClipboardCaption, 1),
    Button("Button2", "Panel3", {224, 136, 105, 25}, texts::EndCaption, 0),

    Panel("Panel4", {766, 272, 225, 236}, 3, {}, "Label9"),
    Label("Label9", "Panel4", {56, 8, 136, 16}, texts::ParametersHeading),
    Growing(Growth::Downward, Label("Label1", "Panel4", {16, 47, 95, 16}, texts::U1Label, Bold, "Edit3")),
    Field("Edit3", {120, 41, 81, 24}, 0),
    Growing(Growth::Downward, Label("Label2", "Panel4", {16, 95, 95, 16}, texts::U2Label, Bold, "Edit4")),
    Field("Edit4", {120, 89, 81, 24}, 1),
    Growing(Growth::Downward, Label("Label3", "Panel4", {16, 143, 96, 16}, texts::RatioLabel, Bold, "Edit5")),
    Field("Edit5", {120, 137, 81, 24}, 2),
    Growing(Growth::Downward, Label("Label4", "Panel4", {16, 191, 60, 16}, texts::ImpactLabel, Bold, "Edit6")),
    Field("Edit6", {120, 185, 81, 24}, 3),

    // "Helligkeitsverlust" heads the results only, not the compute button and curve choice.
    Panel("Panel5", {368, 516, 329, 185}, 4, texts::ComputePanelName),
    Button("Button1", "Panel5", {46, 16, 235, 25}, texts::ComputeCaption, 0),
    Growing(Growth::BothWays, Label("Label5", "Panel5", {207, 65, 102, 16}, texts::LossHeading, Regular, "Edit1")),
    // Each readout centred under the heading and wide enough for "00,000 %" under a
    // reader's wider letters and words (WCAG 1.4.12), which a field cannot grow for.
    CurveChoice("CheckBox1", {16, 88, 161, 17}, texts::LimbDarkenedCaption, 1, true),
    Result("Edit1", {219, 85, 78, 22}, 2, "CheckBox1"),
    CurveChoice("CheckBox2", {16, 128, 169, 17}, texts::UniformCaption, 3, false),
    Result("Edit2", {219, 125, 78, 22}, 4, "CheckBox2"),
    // Below the readouts, the last stop before the intro page's, so no stop moves.
    Control{.Name = "Button8", .Kind = ControlKind::Button, .Role = Purpose::Sound, .Parent = "Panel5",
            .Bounds = {46, 154, 235, 25}, .Caption = texts::ListenCaption, .PlayingCaption = texts::StopCaption,
            .Font = Bold, .TextColour = Black, .TabOrder = 5},

    Panel("Panel7", {704, 516, 289, 185}, 5, texts::CreditPanelName),
    Growing(Growth::Leftward, Label("Label13", "Panel7", {160, 168, 119, 13}, texts::CreditLine, Credit)),

    Panel("Panel8", {8, 8, 985, 693}, 6, texts::IntroPageName, {}, Purpose::IntroPage),
    // Before the words in reading order, which then start where the focus opens the page.
    Button("Button7", "Panel8", {784, 296, 153, 41}, texts::ToSimulationCaption, 0),
    // Its name and description are the intro picture's own title and words.
    Control{.Name = "Image2", .Kind = ControlKind::Image, .Role = Purpose::IntroPicture, .Parent = "Panel8",
            .Bounds = {10, 10, 735, 671}, .Font = Bold, .TextColour = Black, .Background = White},
    Growing(Growth::Leftward, Label("Label14", "Panel8", {856, 664, 119, 13}, texts::CreditLine, Credit)),
};

}  // namespace

std::span<const Control> Controls()
{
    return Table;
}

// Searches from the top and returns the row itself, not a copy, so callers may keep its address.
// An unknown name throws, which means the caller never has to test for a missing control.
const Control& ControlNamed(std::string_view name)
{
    const auto found =
        std::find_if(Table.begin(), Table.end(), [name](const Control& control) { return control.Name == name; });
    if (found == Table.end()) {
        throw std::invalid_argument("no control " + std::string(name));
    }
    return *found;
}

const Control& ControlFor(Purpose purpose)
{
    const auto found = std::find_if(Table.begin(), Table.end(),
                                    [purpose](const Control& control) { return control.Role == purpose; });
    // None has to be refused by itself: ordinary panels carry that role, so the search would find
    // a row and return it as if it had been asked for.
    if (purpose == Purpose::None || found == Table.end()) {
        throw std::invalid_argument("no control of that purpose");
    }
    return *found;
}

// Goes through the form's panels by TabOrder, then through the controls of each, and adds one stop
// per control, but one for all radio buttons of a panel. Panel1 adds nothing, as its picture has
// no TabOrder. The chain therefore opens with the planets' group, followed by "Button2", "Button6"
// and "Button5" from Panel3, whose orders are 0, 1 and 2.
std::vector<TabStop> TabStops()
{
    const auto byTabOrder = [](std::string_view parent) {
        std::vector<const Control*> stops;
        for (const Control& control : Table) {
            // The test asks whether a TabOrder is set, not whether it differs from zero, so the
            // first control of a panel, with order 0, is kept.
            if (control.Parent == parent && control.TabOrder) {
                stops.push_back(&control);
            }
        }
        // Controls of equal order would stay as the table lists them, so the chain comes out the
        // same each time.
        std::stable_sort(stops.begin(), stops.end(),
                         [](const Control* a, const Control* b) { return *a->TabOrder < *b->TabOrder; });
        return stops;
    };
    std::vector<TabStop> chain;
    for (const Control* panel : byTabOrder("Form1")) {
        // Starts afresh for each panel, so radio buttons in two panels would make two groups.
        bool radioStop = false;
        for (const Control* control : byTabOrder(panel->Name)) {
            if (control->Kind != ControlKind::RadioButton) {
                chain.push_back({control->Name});
            } else if (!radioStop) {
                radioStop = true;
                // The reference points into chain, so nothing may be added to chain while the
                // group is being filled; growth could move the stops and leave it dangling.
                TabStop& group = chain.emplace_back();
                // Reads the table again and not the sorted list, because the group follows the
                // order of the rows. By TabOrder "RadioButton1" would come first; this way it
                // comes last, and the arrow keys, which use this order in keys::RadioButtonAfter,
                // reach it after "RadioButton6".
                for (const Control& radio : Table) {
                    if (radio.Parent == panel->Name && radio.Kind == ControlKind::RadioButton) {
                        group.push_back(radio.Name);
                    }
                }
            }
        }
    }
    return chain;
}

// Raises the height of controls that are worked by hand to at least LeastTarget. Left, top and
// width stay, so the added height lies below the control: a bar 12 high keeps its upper edge. The
// box is a copy, and the control's own Bounds are untouched. Other kinds, such as labels and
// panels, come back as they are.
Rect TargetBox(const Control& control)
{
    Rect box = control.Bounds;
    switch (control.Kind) {
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
    case ControlKind::ResultEdit:
    case ControlKind::Button:
    case ControlKind::ScrollBar:
        box.Height = std::max(box.Height, LeastTarget);
        break;
    default:
        break;
    }
    return box;
}

// Starts with the control's own text and appends the caption of each namer, with a space between
// parts. "Edit1" has no text of its own and gets the caption of "Label5", a space, and that of
// "CheckBox1". The result is empty where neither source is set, which ScreenReaderName takes as a
// sign to look further.
std::string AccessibleName(const Control& control)
{
    std::string name(control.AccessibleName);
    for (const std::string_view namer : control.NamedBy) {
        // An unused slot must be skipped, since ControlNamed would throw for it; it throws
        // likewise for a namer that is misspelt.
        if (!namer.empty()) {
            name += (name.empty() ? "" : " ") + std::string(ControlNamed(namer).Caption);
        }
    }
    return name;
}

// Tries three sources and stops at the first that gives text: the accessible name, the caption,
// then the label that points here. "Edit3" has neither of the first two and takes the caption of
// "Label1". "Edit1" is settled at the first step, so its label is not used by itself and the
// curve's name is kept.
std::string ScreenReaderName(const Control& control)
{
    if (std::string own = AccessibleName(control); !own.empty()) {
        return own;
    }
    if (!control.Caption.empty()) {
        return std::string(control.Caption);
    }
    // Each row has a name, so the rows that leave LabelFor empty cannot match by accident.
    const auto label = std::find_if(Table.begin(), Table.end(),
                                    [&control](const Control& other) { return other.LabelFor == control.Name; });
    // An empty string is a possible answer: "Image2" has no name, caption or label in the table,
    // so its name has to come from elsewhere.
    return label == Table.end() ? std::string() : std::string(label->Caption);
}

}  // namespace lumidip::layout
