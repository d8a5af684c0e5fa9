// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ui/layout.h"

namespace lumidip::layout {

// How a panel's controls flow where the panel is wider than the column it stands in.
// Each line holds controls that stand side by side while the panel's width allows and
// wrap onto the next line where it does not; the lines stand one under the other. The
// lines in turn give the panel's reading order, which the Tab key follows where the panel
// flows (TabStopsIn): a label comes before its control, a readout after its check box.
// Each control keeps the size of its box outside the table (TargetBox) and stands where
// Flowed puts it, at fixed pixels: a caption that grows with a reader's text spacing
// grows as its Growth says, and the lines do not move with it.
struct PanelFlow {
    std::string_view Panel;
    std::vector<std::vector<std::string_view>> Lines;
    // Flows in one column even where its table box fits: the box is far higher than
    // what it holds.
    bool InEveryColumn = false;
};

// The panels that may flow, in the table's panel order. Every other panel fits the
// narrowest column as the table lays it out.
std::span<const PanelFlow> PanelFlows();

// Throws std::invalid_argument for a panel that does not flow.
const PanelFlow& FlowOf(std::string_view panel);

// The room inside a flowed panel's edge, and between two controls or two lines.
inline constexpr int FlowSpacing = 8;

struct FlowedControl {
    std::string_view Name;
    Rect Bounds;  // within the panel
    friend bool operator==(const FlowedControl&, const FlowedControl&) = default;
};

struct FlowedPanel {
    std::vector<FlowedControl> Controls;  // in reading order
    int Height = 0;
};

// The flow's smallest boxes in a panel of that width: each line's controls from the left
// as far as they go, wrapping where the next would cross the edge, each centred on its
// line's height.
FlowedPanel Flowed(const PanelFlow& flow, int panelWidth);

// The panel widths at which Flowed wraps differently on either side: a flowed panel
// keeps its boxes between two of them.
std::vector<int> WrapWidths(const PanelFlow& flow);

}  // namespace lumidip::layout
