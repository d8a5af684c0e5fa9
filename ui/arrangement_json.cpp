// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/arrangement_json.h"

#include <cmath>
#include <cstdlib>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "render/plot_surface.h"
#include "ui/arrangement.h"
#include "ui/enum_names.h"
#include "ui/json.h"

namespace lumidip::layout {
namespace {

// Writes arrangements as JSON by joining strings, with no tree of values in between.
// ArrangementsJson puts the shared constants, targets and flows first, then one EntryJson per
// range; that places the plan at the range's lower bounds, because the plan alone has neither the
// flowed controls' boxes nor the Tab stops. ArrangementJson writes one arrangement that is already
// placed, with numbers where a plan has terms. The helpers return whole JSON values, except
// BoxJson, whose bare members go into its caller's object.
constexpr auto ArrangementKindNames = std::to_array<EnumName<ArrangementKind>>({
    {ArrangementKind::Table, "table"},
    {ArrangementKind::PanelsBeside, "panelsBeside"},
    {ArrangementKind::PanelsBesideLow, "panelsBesideLow"},
    {ArrangementKind::PlotAbove, "plotAbove"},
    {ArrangementKind::OneColumn, "oneColumn"},
});

// The calls to NameOf below are no constant expressions, so an enumerator added without a row here
// still compiles and throws std::logic_error when it is written.
constexpr auto DeviceRoundingNames = std::to_array<EnumName<DeviceRounding>>({
    {DeviceRounding::Down, "down"},
    {DeviceRounding::Nearest, "nearest"},
});

// None is written as null and so stays distinct from 0: a maxWidth of null is no bound, one of 0
// an empty range. A plain int such as MinWidth converts to a filled optional and always prints its
// digits.
std::string Number(std::optional<int> value)
{
    return value ? std::to_string(*value) : "null";
}

std::string LengthJson(const Length& length)
{
    std::string json = "[";
    for (const Term& term : length) {
        // Anything beyond the opening bracket means that a term is already there, so the text's
        // own length decides on the comma. Two terms give [[16,1,0],[320,0,0]], an empty length
        // gives [].
        json += (json.size() > 1 ? ",[" : "[") + std::to_string(term.Pixels) + "," + std::to_string(term.PlotWidths) +
                "," + std::to_string(term.PlotHeights) + "]";
    }
    return json + "]";
}

std::string ControlsJson(const std::vector<FlowedControl>& controls)
{
    std::string json = "[";
    const char* separator = "";
    for (const FlowedControl& control : controls) {
        const Rect& box = control.Bounds;
        // The parentheses make a std::string first; separator is a char pointer, and two of those
        // cannot be added.
        json += separator + ("{\"name\":" + JsonQuoted(control.Name)) + ",\"left\":" + std::to_string(box.Left) +
                ",\"top\":" + std::to_string(box.Top) + ",\"width\":" + std::to_string(box.Width) +
                ",\"height\":" + std::to_string(box.Height) + "}";
        separator = ",";
    }
    return json + "]";
}

// A flowed panel's controls stand where they stand at the range's smallest viewport:
// the ranges part at every width where the flow wraps otherwise.
std::string PanelJson(const PanelPlan& panel, const PlacedPanel& placed)
{
    std::string json = "{\"name\":" + JsonQuoted(panel.Name) + ",\"left\":" + LengthJson(panel.Left) +
                       ",\"top\":" + LengthJson(panel.Top) + ",\"width\":" + LengthJson(panel.Width) +
                       ",\"height\":" + LengthJson(panel.Height) + ",\"flows\":" + (panel.Flows ? "true" : "false");
    // The plan's Flows decides, not whether controls were placed, so the key is missing altogether
    // for a panel that does not flow.
    if (panel.Flows) {
        json += ",\"controls\":" + ControlsJson(placed.Controls);
    }
    // Written only when true, unlike "flows": a reader has to take a missing key as false.
    if (panel.OverViewport) {
        json += ",\"overViewport\":true";
    }
    return json + "}";
}

std::string TabStopsJson(const Arrangement& arrangement)
{
    std::string json = "[";
    const char* separator = "";
    for (const TabStop& stop : TabStopsIn(arrangement)) {
        json += separator;
        json += "[";
        // Starts afresh for each stop, so that the commas within a stop do not depend on those
        // between stops. A stop is an array even when it holds a single name.
        const char* inner = "";
        for (const std::string_view name : stop) {
            json += inner + JsonQuoted(name);
            inner = ",";
        }
        json += "]";
        separator = ",";
    }
    return json + "]";
}

std::string SizeJson(const ViewportSize& size)
{
    return "{\"width\":" + std::to_string(size.Width) + ",\"height\":" + std::to_string(size.Height) + "}";
}

std::string EntryJson(const RangedArrangement& entry)
{
    const ViewportRange& range = entry.Viewport;
    const ArrangementPlan& plan = entry.Plan;
    // CoarsePointer has three states, so its presence is tested before its value: a stored false
    // gives false, and only none gives null.
    std::string json = "{\"kind\":" + JsonQuoted(NameOf(ArrangementKindNames, plan.Kind)) + ",\"minWidth\":" + Number(range.MinWidth) +
                       ",\"maxWidth\":" + Number(range.MaxWidth) + ",\"minHeight\":" + Number(range.MinHeight) +
                       ",\"maxHeight\":" + Number(range.MaxHeight) +
                       ",\"coarsePointer\":" + (range.CoarsePointer ? (*range.CoarsePointer ? "true" : "false") : "null") +
                       ",\"smallest\":" + SizeJson(entry.Smallest()) +
                       ",\"scrolls\":" + (plan.Scrolls ? "true" : "false") +
                       ",\"plot\":{\"widthLeft\":" + Number(plan.Plot.WidthLeft) +
                       ",\"heightLeft\":" + Number(plan.Plot.HeightLeft) + "},\"width\":" + LengthJson(plan.Width) +
                       ",\"height\":" + LengthJson(plan.Height) + ",\"panels\":[";
    // The range's own lower bounds are used, not entry.Smallest(), so a range that starts at 0 is
    // placed in a viewport of 0 px. Only the controls' boxes and the Tab stops are read from the
    // result; every length comes from the plan.
    const Arrangement placed = Placed(plan, range.MinWidth, range.MinHeight);
    const char* separator = "";
    // One index serves both lists, so this relies on Placed keeping the plan's panels in their
    // order and number.
    for (std::size_t i = 0; i < plan.Panels.size(); ++i) {
        json += separator + PanelJson(plan.Panels[i], placed.Panels[i]);
        separator = ",";
    }
    return json + "],\"tabStops\":" + TabStopsJson(placed) + "}";
}

std::string FlowJson(const PanelFlow& flow)
{
    std::string json = "{\"panel\":" + JsonQuoted(flow.Panel) + ",\"lines\":[";
    const char* lineSeparator = "";
    for (const auto& line : flow.Lines) {
        json += lineSeparator;
        json += "[";
        const char* separator = "";
        for (const std::string_view name : line) {
            // The size comes from TargetBox and not from the control's Bounds, which hold its box
            // in the table.
            const Rect box = TargetBox(ControlNamed(name));
            json += separator + ("{\"name\":" + JsonQuoted(name)) + ",\"minWidth\":" + std::to_string(box.Width) +
                    ",\"minHeight\":" + std::to_string(box.Height) + "}";
            separator = ",";
        }
        json += "]";
        lineSeparator = ",";
    }
    return json + "]}";
}

// Hundredths of a px are below what any engine lays out; a double's digits would say
// more than the arrangement knows.
std::string Hundredths(double value)
{
    // Rounding to an integer first lets sign, whole part and digits all follow from one number.
    // The value must be finite, since llround has no defined result otherwise.
    const long long hundredths = std::llround(value * 100);
    const std::string digits = std::to_string(std::llabs(hundredths) % 100);
    // The sign is written by hand because the whole part loses it: −0.5 becomes −50 hundredths,
    // whose whole part is 0. As it is taken from the rounded number, −0.001 gives 0 and not −0.
    std::string text = (hundredths < 0 ? "-" : "") + std::to_string(std::llabs(hundredths) / 100);
    if (hundredths % 100 != 0) {
        // A remainder below 10 needs its zero back: 8.05 is 805 hundredths, remainder 5, and
        // without the padding would read 8.5.
        text += "." + (digits.size() == 1 ? "0" + digits : digits);
        // The remainder is not zero here, so the loop stops at one of its digits at the latest.
        // Outside this branch it would cut 100 down to 1.
        while (text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

// Without braces, so that the caller can set the box's members beside a name in the same object.
std::string BoxJson(const Box& box)
{
    return "\"left\":" + Hundredths(box.Left) + ",\"top\":" + Hundredths(box.Top) + ",\"width\":" +
           Hundredths(box.Width) + ",\"height\":" + Hundredths(box.Height);
}

// The controls whose box outside the table differs from the table's, with its height.
std::string TargetsJson()
{
    std::string json = "[";
    const char* separator = "";
    for (const Control& control : Controls()) {
        const Rect box = TargetBox(control);
        if (box != control.Bounds) {
            json += separator + ("{\"name\":" + JsonQuoted(control.Name)) + ",\"height\":" + std::to_string(box.Height) + "}";
            separator = ",";
        }
    }
    return json + "]";
}

}  // namespace

std::string ArrangementJson(const Arrangement& arrangement)
{
    std::string json = "{\"kind\":" + JsonQuoted(NameOf(ArrangementKindNames, arrangement.Kind)) +
                       ",\"scrolls\":" + (arrangement.Scrolls ? "true" : "false") +
                       ",\"width\":" +
                       Hundredths(arrangement.Width) + ",\"height\":" + Hundredths(arrangement.Height) + ",\"panels\":[";
    const char* separator = "";
    for (const PlacedPanel& panel : arrangement.Panels) {
        // Here every panel gets the "controls" key, with an empty array where it has none, unlike
        // in PanelJson.
        json += separator + ("{\"name\":" + JsonQuoted(panel.Name)) + "," + BoxJson(panel.Bounds) +
                ",\"controls\":" + ControlsJson(panel.Controls) + "}";
        separator = ",";
    }
    return json + "],\"tabStops\":" + TabStopsJson(arrangement) + "}";
}

std::string ArrangementsJson()
{
    std::string json = "{\"minimumPlotWidth\":" + std::to_string(MinimumPlotWidth) +
                       ",\"narrowest\":" + SizeJson(NarrowestScreen) +
                       ",\"plot\":{\"width\":" + std::to_string(PlotSurface::Width) +
                       ",\"height\":" + std::to_string(PlotSurface::Height) +
                       ",\"size\":" + JsonQuoted(NameOf(DeviceRoundingNames, PlotSizeRounding)) +
                       ",\"place\":" + JsonQuoted(NameOf(DeviceRoundingNames, PlotPlaceRounding)) + "},\"margin\":" + std::to_string(Margin) +
                       ",\"flowSpacing\":" + std::to_string(FlowSpacing) + ",\n\"targets\":" + TargetsJson() +
                       ",\n\"flows\":[";
    const char* separator = "";
    for (const PanelFlow& flow : PanelFlows()) {
        json += separator + FlowJson(flow);
        separator = ",";
    }
    json += "],\n\"list\":[";
    // The first entry gets a line break without a comma, so each arrangement stands on a line of
    // its own; JSON ignores the break.
    separator = "\n";
    for (const RangedArrangement& entry : Arrangements()) {
        json += separator + EntryJson(entry);
        separator = ",\n";
    }
    return json + "\n]}";
}

}  // namespace lumidip::layout
