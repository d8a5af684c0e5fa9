// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "ui/panel_flow.h"

namespace lumidip::layout {

// Where the window's panels stand in a viewport of a given size (CSS px in the page,
// logical px on the desktop). Text is never scaled: only the plot, as one picture, is
// drawn smaller than the core's 750 × 500 pixels, never larger, since the page's zoom
// already enlarges it by whole device pixels. In the order of preference:
enum class ArrangementKind {
    Table,            // every box where the table puts it
    PanelsBeside,     // the plot, then Panel2 over Panel4, then Panel3, Panel5 and Panel7
    PanelsBesideLow,  // the same, Panel7 under the plot, for a viewport too low for that
    PlotAbove,        // the plot over the two columns of PanelsBeside; scrolls if it must
    OneColumn,        // every panel under the one before it; a panel too wide flows
};
// A smaller plot gains the table's window nothing: Panel2 over Panel4 is as high as the
// plot and the panels under it as wide as the window, so the table's window is either
// kept whole or left for the panels beside the plot.

// The plot is never narrower than in the narrowest column, that of a 320 px viewport.
inline constexpr int NarrowestViewport = 320;
inline constexpr int Margin = 8;  // round the panels and between them
inline constexpr int MinimumPlotWidth = NarrowestViewport - 2 * Margin;  // 304: scale 0.405

// A length that follows the plot's size: the largest of its terms, each Pixels plus
// PlotWidths times the plot's width plus PlotHeights times its height. A face writes it
// as CSS max() of calc()s, its plot's size kept in two properties.
struct Term {
    int Pixels = 0;
    int PlotWidths = 0;
    int PlotHeights = 0;
    friend bool operator==(const Term&, const Term&) = default;
};
using Length = std::vector<Term>;

// The plot's width: 750 where both are none, else the room the viewport leaves beside
// the other panels (its width less WidthLeft) and, where the arrangement does not
// scroll, under or over them (its height less HeightLeft, times 3 / 2), but at most 750
// and at least MinimumPlotWidth. Its height is two thirds of that.
struct PlotRule {
    std::optional<int> WidthLeft;
    std::optional<int> HeightLeft;
    friend bool operator==(const PlotRule&, const PlotRule&) = default;
};

// On a screen of R device pixels a px, the plot's box stands on whole device pixels, so
// that a face shows the core's picture of that many pixels (ScaledPlot) 1 : 1, neither
// smoothed nor cut: its width is the plot's width rounded down to a whole number of
// device pixels, its height two thirds of that, rounded down, and its panel's left and top
// edges are each rounded to the nearest device pixel. At 110 % the table's plot is
// 825 × 550 device pixels at (9, 9); at 125 % 937 × 624 at (10, 10), 749.6 × 499.2 px.
enum class DeviceRounding { Down, Nearest };
inline constexpr DeviceRounding PlotSizeRounding = DeviceRounding::Down;
inline constexpr DeviceRounding PlotPlaceRounding = DeviceRounding::Nearest;

// A panel's box as the plot's size moves it. A flowed panel's height is that of its
// smallest boxes; its controls then stand where Flowed puts them. A panel over the
// viewport (the intro page outside the table, whose words reflow) stands over what the
// viewport shows, whatever scrolls beneath, Left and Top in from each of its edges, and
// scrolls what it holds; its Width and Height are its least size, so that below the
// narrowest viewport it keeps the narrowest arrangement's width.
struct PanelPlan {
    std::string_view Name;
    Length Left, Top, Width, Height;
    bool Flows = false;
    bool OverViewport = false;
    friend bool operator==(const PanelPlan&, const PanelPlan&) = default;
};

// One arrangement with the plot's size left open. The panels come in reading order, the
// table's Tab stops' (the plot first, the intro page last over the others).
struct ArrangementPlan {
    ArrangementKind Kind = ArrangementKind::Table;
    bool Scrolls = false;  // the page may be higher than the viewport, never wider
    PlotRule Plot{};
    std::vector<PanelPlan> Panels{};
    Length Width{}, Height{};  // what the panels cover, margins included
    friend bool operator==(const ArrangementPlan&, const ArrangementPlan&) = default;
};

// Half-open ranges of the viewport's width and height, in whole px; none: no bound.
// CoarsePointer: whether any pointer is coarse, a finger on a touch screen (the page's
// any-pointer: coarse); none: either. The desktop has no coarse pointer.
struct ViewportRange {
    int MinWidth = 0;
    std::optional<int> MaxWidth;
    int MinHeight = 0;
    std::optional<int> MaxHeight;
    std::optional<bool> CoarsePointer{};
    bool Holds(double width, double height, bool coarsePointer = false) const;
};

struct ViewportSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const ViewportSize&, const ViewportSize&) = default;
};

// The smallest screen a reader's zoom leaves, 1280 × 1024 at 400 %: as wide as the
// narrowest viewport.
inline constexpr ViewportSize NarrowestScreen{NarrowestViewport, NarrowestViewport * 4 / 5};

struct RangedArrangement {
    ViewportRange Viewport;
    ArrangementPlan Plan;
    // The range's smallest viewport no smaller than NarrowestScreen, where the range
    // allows: its corner, where a face's edge is wrong first; the faces' tests visit
    // each range there.
    ViewportSize Smallest() const;
};

// Every arrangement with the range in which ArrangementFor chooses it: ranges that
// part nowhere and cover every viewport under either pointer, so that a page can state
// each one in a media query. Below 320 px the narrowest is kept, and the page scrolls sideways.
std::vector<RangedArrangement> Arrangements();

struct Box {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

struct PlacedPanel {
    std::string_view Name;
    Box Bounds;
    bool Flows = false;
    std::vector<FlowedControl> Controls{};  // where it flows: its controls' boxes within it
    friend bool operator==(const PlacedPanel&, const PlacedPanel&) = default;
};

struct Arrangement {
    ArrangementKind Kind = ArrangementKind::Table;
    bool Scrolls = false;
    double PlotScale = 1;  // the plot's size over the core's 750 × 500 pixels
    double Width = 0;
    double Height = 0;
    std::vector<PlacedPanel> Panels{};  // in reading order
    friend bool operator==(const Arrangement&, const Arrangement&) = default;
};

// The plan with the plot's size that the viewport gives it.
Arrangement Placed(const ArrangementPlan& plan, double width, double height);

// The Tab key's stops where the controls stand so: within a flowed panel in the flow's
// reading order (PanelFlow), in the table's elsewhere, as the seed has them.
std::vector<TabStop> TabStopsIn(const Arrangement& arrangement);

// The first arrangement in the order of preference that fits: in width always, in
// height too unless it scrolls; under a coarse pointer any but the table's.
Arrangement ArrangementFor(double width, double height, bool coarsePointer = false);

}  // namespace lumidip::layout
