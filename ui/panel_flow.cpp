// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/panel_flow.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace lumidip::layout {
namespace {

// Panel3 reads from what the student works most, the bars, to the closing button
// (Button2) last, where the table's stops start at Button2 and end at the bars and
// Button4. Panel5's heading stands over both readouts, so it gets a line of its own
// before the first check box; each readout follows its check box.
const std::array Flows{
    PanelFlow{"Panel3",
              {{"Label8", "ScrollBar1"}, {"Label7", "ScrollBar2"}, {"Button4", "Button5", "Button6", "Button2"}}},
    // Each readout on a line of its own below its check box, whose caption may grow with a
    // reader's spacing where a readout beside it would be covered.
    PanelFlow{"Panel5", {{"Button1"}, {"Label5"}, {"CheckBox1"}, {"Edit1"}, {"CheckBox2"}, {"Edit2"}, {"Button8"}}},
    // The credit line alone, at the bottom of a box as high as Panel3 in the table.
    PanelFlow{.Panel = "Panel7", .Lines = {{"Label13"}}, .InEveryColumn = true},
};

int WidthOf(std::string_view control)
{
    return ControlNamed(control).Bounds.Width;
}

}  // namespace

std::span<const PanelFlow> PanelFlows()
{
    return Flows;
}

const PanelFlow& FlowOf(std::string_view panel)
{
    const auto found =
        std::find_if(Flows.begin(), Flows.end(), [panel](const PanelFlow& flow) { return flow.Panel == panel; });
    if (found == Flows.end()) {
        throw std::invalid_argument("no flow for " + std::string(panel));
    }
    return *found;
}

FlowedPanel Flowed(const PanelFlow& flow, int panelWidth)
{
    const int right = panelWidth - FlowSpacing;
    FlowedPanel panel;
    int top = FlowSpacing;
    for (const auto& line : flow.Lines) {
        std::size_t first = 0;
        while (first < line.size()) {
            // One line on screen: as many controls as fit, at least one.
            std::size_t end = first;
            int left = FlowSpacing;
            int height = 0;
            while (end < line.size() && (end == first || left + WidthOf(line[end]) <= right)) {
                left += WidthOf(line[end]) + FlowSpacing;
                height = std::max(height, TargetBox(ControlNamed(line[end])).Height);
                ++end;
            }
            left = FlowSpacing;
            for (std::size_t i = first; i < end; ++i) {
                const Rect table = TargetBox(ControlNamed(line[i]));
                panel.Controls.push_back({line[i], {left, top + (height - table.Height) / 2, table.Width, table.Height}});
                left += table.Width + FlowSpacing;
            }
            top += height + FlowSpacing;
            first = end;
        }
    }
    panel.Height = top;
    return panel;
}

std::vector<int> WrapWidths(const PanelFlow& flow)
{
    // A run of a line's controls stands on one screen line from the width that holds it.
    std::vector<int> widths;
    for (const auto& line : flow.Lines) {
        for (std::size_t first = 0; first < line.size(); ++first) {
            int run = FlowSpacing;
            for (std::size_t last = first; last < line.size(); ++last) {
                run += WidthOf(line[last]) + FlowSpacing;
                if (last > first) {
                    widths.push_back(run);
                }
            }
        }
    }
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
}

}  // namespace lumidip::layout
