// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/arrangement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "render/plot_surface.h"

namespace lumidip::layout {
namespace {

struct Viewport {
    double Width;
    double Height;
};

std::string Named(const Viewport& v)
{
    return std::to_string(v.Width) + " x " + std::to_string(v.Height);
}

constexpr double MinimumScale = static_cast<double>(MinimumPlotWidth) / PlotSurface::Width;

// Every range's edges and the sizes around them, and a sweep across what screens give.
std::vector<Viewport> ViewportsToCheck()
{
    std::set<double> widths;
    std::set<double> heights{180, 256.5, 400, 664, 1106, 1400};
    for (double w = NarrowestViewport; w <= 2000; w += 7) {
        widths.insert(w);
    }
    for (const RangedArrangement& entry : Arrangements()) {
        for (const int w : {entry.Viewport.MinWidth, entry.Viewport.MaxWidth.value_or(0)}) {
            widths.insert({w - 1.0, w - 0.5, w + 0.0, w + 1.0});
        }
        for (const int h : {entry.Viewport.MinHeight, entry.Viewport.MaxHeight.value_or(0)}) {
            heights.insert({h - 1.0, h - 0.5, h + 0.0, h + 1.0});
        }
    }
    std::vector<Viewport> viewports;
    for (const double w : widths) {
        for (const double h : heights) {
            if (w >= NarrowestViewport && h > 0) {
                viewports.push_back({w, h});
            }
        }
    }
    return viewports;
}

bool Overlap(const Box& a, const Box& b)
{
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return Overlap(Box{double(a.Left), double(a.Top), double(a.Width), double(a.Height)},
                   Box{double(b.Left), double(b.Top), double(b.Width), double(b.Height)});
}

const PlacedPanel& PanelIn(const Arrangement& arrangement, std::string_view name)
{
    return *std::find_if(arrangement.Panels.begin(), arrangement.Panels.end(),
                         [name](const PlacedPanel& panel) { return panel.Name == name; });
}

// Screens that schools and students have, where browser zoom Z shows a W × H viewport
// as W / Z × H / Z.
TEST(ArrangementFor, ChoosesForTheScreensStudentsUse)
{
    struct Case {
        double Width, Height, Zoom;
        ArrangementKind Kind;
        double PlotScale;
    };
    const Case cases[] = {
        // Chromebook tab: beside at full size (1,360 × 587), then the plot over the panels.
        {1366, 657, 1, ArrangementKind::PanelsBeside, 1},
        {1366, 657, 2, ArrangementKind::PlotAbove, 667.0 / 750},
        {1366, 657, 4, ArrangementKind::OneColumn, 325.5 / 750},
        {1280, 720, 1, ArrangementKind::Table, 1},
        {1280, 720, 2, ArrangementKind::PlotAbove, 624.0 / 750},
        {1280, 720, 4, ArrangementKind::OneColumn, MinimumScale},  // 320 × 180
        {1920, 947, 1, ArrangementKind::Table, 1},
        {1920, 947, 2, ArrangementKind::PlotAbove, 1},  // 960 × 473.5: too low to stand beside
        {1920, 947, 4, ArrangementKind::OneColumn, 464.0 / 750},
        // iPad portrait: the plot above both columns, all of it on the screen.
        {820, 1106, 1, ArrangementKind::PlotAbove, 1},
        {820, 1106, 2, ArrangementKind::OneColumn, 394.0 / 750},
        {1180, 820, 1, ArrangementKind::Table, 1},
        {1180, 820, 2, ArrangementKind::OneColumn, 574.0 / 750},
        {390, 664, 1, ArrangementKind::OneColumn, 374.0 / 750},
        {320, 256, 1, ArrangementKind::OneColumn, MinimumScale},
        // A projector at 150 % (1920 × 947): beside, with a smaller plot.
        {1920, 947, 1.5, ArrangementKind::PanelsBeside, (1280 - 610) / 750.0},
        // The Chromebook tab at 125 %: too low for Panel7 under the others.
        {1366, 657, 1.25, ArrangementKind::PanelsBesideLow, (525.6 - 209) / 500},
    };
    for (const Case& c : cases) {
        const Viewport v{c.Width / c.Zoom, c.Height / c.Zoom};
        SCOPED_TRACE(Named(v));
        const Arrangement arrangement = ArrangementFor(v.Width, v.Height);
        EXPECT_EQ(arrangement.Kind, c.Kind);
        EXPECT_NEAR(arrangement.PlotScale, c.PlotScale, 1e-9);
    }
    // The panels beside the plot at its full size need exactly 1,360 × 587.
    EXPECT_EQ(ArrangementFor(1360, 587).Kind, ArrangementKind::PanelsBeside);
    EXPECT_EQ(ArrangementFor(1360, 587).Width, 1360);
    EXPECT_NE(ArrangementFor(1360, 586).Kind, ArrangementKind::PanelsBeside);
}

// Where the window fits, nothing moves: the table's boxes, the plot at its pixels.
TEST(ArrangementFor, IsTheTablesWhereTheWindowFits)
{
    for (const Viewport v : {Viewport{1001, 709}, {1920, 947}, {4000, 3000}}) {
        SCOPED_TRACE(Named(v));
        const Arrangement arrangement = ArrangementFor(v.Width, v.Height);
        ASSERT_EQ(arrangement.Kind, ArrangementKind::Table);
        EXPECT_EQ(arrangement.PlotScale, 1);
        std::size_t panels = 0;
        for (const Control& control : Controls()) {
            if (control.Parent == "Form1") {
                ++panels;
                const Rect r = control.Bounds;
                EXPECT_EQ(PanelIn(arrangement, control.Name).Bounds,
                          (Box{double(r.Left), double(r.Top), double(r.Width), double(r.Height)}))
                    << control.Name;
            }
        }
        EXPECT_EQ(arrangement.Panels.size(), panels);
    }
    for (const Viewport v : {Viewport{1000.5, 709}, {1001, 708.5}}) {
        EXPECT_NE(ArrangementFor(v.Width, v.Height).Kind, ArrangementKind::Table) << Named(v);
    }
}

// Why no arrangement keeps the table's window with a smaller plot: the other panels
// alone span the whole window, so a smaller plot would save no room.
TEST(ArrangementFor, TheTablesWindowHasNoRoomToGainFromASmallerPlot)
{
    const std::string_view plot = ControlFor(Purpose::Plot).Parent;
    int right = 0;
    int bottom = 0;
    for (const Control& panel : Controls()) {
        if (panel.Parent == "Form1" && panel.Name != plot && panel.Role != Purpose::IntroPage) {
            right = std::max(right, panel.Bounds.Left + panel.Bounds.Width);
            bottom = std::max(bottom, panel.Bounds.Top + panel.Bounds.Height);
        }
    }
    const Rect window = ControlNamed("Form1").Bounds;
    EXPECT_EQ(right + Margin, window.Width);
    EXPECT_EQ(bottom + Margin, window.Height);
}

TEST(ArrangementFor, PanelsNeitherOverlapNorLeaveTheViewport)
{
    const std::string_view intro = ControlFor(Purpose::IntroPage).Name;
    for (const Viewport v : ViewportsToCheck()) {
        SCOPED_TRACE(Named(v));
        const Arrangement arrangement = ArrangementFor(v.Width, v.Height);
        const Box& cover = PanelIn(arrangement, intro).Bounds;
        for (std::size_t i = 0; i < arrangement.Panels.size(); ++i) {
            const PlacedPanel& panel = arrangement.Panels[i];
            const Box& box = panel.Bounds;
            SCOPED_TRACE(std::string(panel.Name));
            ASSERT_GE(box.Left, 0);
            ASSERT_GE(box.Top, 0);
            ASSERT_LE(box.Left + box.Width, v.Width);
            if (!arrangement.Scrolls) {
                ASSERT_LE(arrangement.Height, v.Height);
            }
            if (panel.Name == intro && arrangement.Kind != ArrangementKind::Table) {
                // Over what the viewport shows, the margin round it, whatever scrolls beneath.
                ASSERT_EQ(box, (Box{Margin, Margin, std::max(v.Width, double(NarrowestViewport)) - 2 * Margin,
                                    std::max(v.Height - 2 * Margin, 0.0)}));
                continue;
            }
            ASSERT_LE(box.Left + box.Width, arrangement.Width);
            ASSERT_LE(box.Top + box.Height, arrangement.Height);
            if (panel.Name == intro) {
                continue;
            }
            // The intro page covers every other panel, and in an arrangement that scrolls
            // what of it the viewport shows.
            const double bottom = arrangement.Scrolls ? std::min(box.Top + box.Height, v.Height - Margin) : box.Top + box.Height;
            ASSERT_GE(box.Left, cover.Left);
            ASSERT_GE(box.Top, cover.Top);
            ASSERT_LE(box.Left + box.Width, cover.Left + cover.Width);
            ASSERT_LE(bottom, cover.Top + cover.Height);
            for (std::size_t j = i + 1; j < arrangement.Panels.size(); ++j) {
                if (arrangement.Panels[j].Name != intro) {
                    ASSERT_FALSE(Overlap(box, arrangement.Panels[j].Bounds)) << arrangement.Panels[j].Name;
                }
            }
        }
    }
}

// Only the plot changes size; every other panel keeps the table's, or in one column is
// as wide as the column, and where it flows its controls keep theirs and stay inside it
// apart from each other.
TEST(ArrangementFor, ScalesThePlotAloneAndNeverBelowItsMinimum)
{
    const std::string_view plot = ControlFor(Purpose::Plot).Parent;
    for (const Viewport v : ViewportsToCheck()) {
        SCOPED_TRACE(Named(v));
        const Arrangement arrangement = ArrangementFor(v.Width, v.Height);
        ASSERT_GE(arrangement.PlotScale, MinimumScale);
        ASSERT_LE(arrangement.PlotScale, 1);
        for (const PlacedPanel& panel : arrangement.Panels) {
            SCOPED_TRACE(std::string(panel.Name));
            const Rect table = ControlNamed(panel.Name).Bounds;
            if (panel.Name == plot) {
                ASSERT_DOUBLE_EQ(panel.Bounds.Width, PlotSurface::Width * arrangement.PlotScale);
                ASSERT_DOUBLE_EQ(panel.Bounds.Height, PlotSurface::Height * arrangement.PlotScale);
            } else if (panel.Name == ControlFor(Purpose::IntroPage).Name && arrangement.Kind != ArrangementKind::Table) {
                continue;
            }
            if (arrangement.Kind == ArrangementKind::OneColumn) {
                ASSERT_DOUBLE_EQ(panel.Bounds.Width, PlotSurface::Width * arrangement.PlotScale);
            }
            if (panel.Flows) {
                for (std::size_t i = 0; i < panel.Controls.size(); ++i) {
                    const Rect c = panel.Controls[i].Bounds;
                    const Rect own = TargetBox(ControlNamed(panel.Controls[i].Name));
                    ASSERT_EQ(c.Width, own.Width);
                    ASSERT_EQ(c.Height, own.Height);
                    ASSERT_GE(c.Left, FlowSpacing);
                    ASSERT_LE(c.Left + c.Width, panel.Bounds.Width - FlowSpacing);
                    ASSERT_LE(c.Top + c.Height, panel.Bounds.Height - FlowSpacing);
                    for (std::size_t j = 0; j < i; ++j) {
                        ASSERT_FALSE(Overlap(c, panel.Controls[j].Bounds)) << panel.Controls[i].Name;
                    }
                }
            } else if (panel.Name != plot) {
                ASSERT_EQ(panel.Bounds.Height, table.Height);
                if (arrangement.Kind != ArrangementKind::OneColumn) {
                    ASSERT_EQ(panel.Bounds.Width, table.Width);
                }
            }
        }
    }
}

std::vector<std::string_view> Flat(const std::vector<TabStop>& chain)
{
    std::vector<std::string_view> names;
    for (const TabStop& stop : chain) {
        names.insert(names.end(), stop.begin(), stop.end());
    }
    return names;
}

// The panels come in the order of the Tab stops, a flowed one's controls too, and one
// column reads from the top down, a flowed panel line by line from the left. Only where
// Panel3 flows does the order differ from the table's.
TEST(ArrangementFor, ReadsInTheOrderOfTheTabStops)
{
    std::set<std::vector<std::string_view>> orders;
    for (const Viewport v : ViewportsToCheck()) {
        SCOPED_TRACE(Named(v));
        const Arrangement arrangement = ArrangementFor(v.Width, v.Height);
        const std::vector<std::string_view> stops = Flat(TabStopsIn(arrangement));
        const auto isStop = [&stops](std::string_view name) {
            return std::find(stops.begin(), stops.end(), name) != stops.end();
        };
        if (arrangement.Kind == ArrangementKind::Table) {
            ASSERT_EQ(TabStopsIn(arrangement), TabStops());
        }
        std::vector<std::string_view> order;
        for (const PlacedPanel& panel : arrangement.Panels) {
            if (panel.Flows) {
                for (const FlowedControl& control : panel.Controls) {
                    if (isStop(control.Name)) {
                        order.push_back(control.Name);
                    }
                }
                continue;
            }
            for (const std::string_view stop : stops) {
                if (ControlNamed(stop).Parent == panel.Name) {
                    order.push_back(stop);
                }
            }
        }
        ASSERT_EQ(order, stops);
        orders.insert(order);
        if (arrangement.Kind != ArrangementKind::OneColumn) {
            continue;
        }
        for (std::size_t i = 1; i + 1 < arrangement.Panels.size(); ++i) {
            const Box& above = arrangement.Panels[i - 1].Bounds;
            ASSERT_GE(arrangement.Panels[i].Bounds.Top, above.Top + above.Height);
        }
        for (const PlacedPanel& panel : arrangement.Panels) {
            for (std::size_t i = 1; i < panel.Controls.size(); ++i) {
                const Rect a = panel.Controls[i - 1].Bounds;
                const Rect b = panel.Controls[i].Bounds;
                ASSERT_TRUE(b.Left >= a.Left + a.Width || b.Top >= a.Top + a.Height) << panel.Controls[i].Name;
            }
        }
    }
    EXPECT_EQ(orders.size(), 2U);
}

// Flowed, Panel3 reads the bars, then "Löschen", "Info", "Clipboard" and "Ende", and Tab
// goes so; every other stop keeps its place.
TEST(TabStopsIn, FollowTheFlowedPanelsOrder)
{
    const Arrangement narrowest = ArrangementFor(NarrowestViewport, 568);
    ASSERT_EQ(narrowest.Kind, ArrangementKind::OneColumn);
    std::vector<std::string_view> expected = Flat(TabStops());
    const auto first = std::find(expected.begin(), expected.end(), "Button2");
    const std::vector<std::string_view> panel3{"ScrollBar1", "ScrollBar2", "Button4", "Button5", "Button6", "Button2"};
    std::copy(panel3.begin(), panel3.end(), first);
    EXPECT_EQ(Flat(TabStopsIn(narrowest)), expected);
    // One stop for the planets still, in their order on screen.
    EXPECT_EQ(TabStopsIn(narrowest).front(), TabStops().front());
}

// What the page states in its media queries is what the desktop and the tests get: at
// each edge of every range and beside it, one range holds the viewport, and its plan
// with the plot's size from its rule is ArrangementFor's answer.
TEST(Arrangements, AgreeWithArrangementForOnEitherSideOfEveryEdge)
{
    const std::vector<RangedArrangement> list = Arrangements();
    for (const bool finger : {false, true}) {
        for (const Viewport v : ViewportsToCheck()) {
            SCOPED_TRACE(Named(v) + (finger ? " under a finger" : ""));
            const auto holds = [&](const RangedArrangement& entry) { return entry.Viewport.Holds(v.Width, v.Height, finger); };
            ASSERT_EQ(std::count_if(list.begin(), list.end(), holds), 1);
            const RangedArrangement& entry = *std::find_if(list.begin(), list.end(), holds);
            ASSERT_EQ(Placed(entry.Plan, v.Width, v.Height), ArrangementFor(v.Width, v.Height, finger));
        }
    }
    // Below the narrowest viewport the narrowest arrangement stays.
    EXPECT_EQ(list.front().Viewport.MinWidth, 0);
    EXPECT_EQ(ArrangementFor(200, 300), ArrangementFor(NarrowestViewport, 300));
}

// The faces' tests visit each range at this viewport: it must be the range's own, and
// no smaller than a reader's zoom leaves where the range reaches that far.
TEST(Arrangements, EachRangesSmallestViewportIsInItAndChoosesItsPlan)
{
    for (const RangedArrangement& entry : Arrangements()) {
        const ViewportSize v = entry.Smallest();
        SCOPED_TRACE(std::to_string(v.Width) + " x " + std::to_string(v.Height));
        const bool finger = entry.Viewport.CoarsePointer.value_or(false);
        EXPECT_TRUE(entry.Viewport.Holds(v.Width, v.Height, finger));
        EXPECT_EQ(ArrangementFor(v.Width, v.Height, finger), Placed(entry.Plan, v.Width, v.Height));
    }
}

struct SmallestCase {
    const char* Why;
    ViewportRange Range;
    ViewportSize Expected;
};

TEST(Arrangements, SmallestIsTheRangesCornerNoSmallerThanTheNarrowestScreen)
{
    const int w = NarrowestScreen.Width;
    const int h = NarrowestScreen.Height;
    const SmallestCase cases[] = {
        {"from nothing to no bound: the narrowest screen", {0, std::nullopt, 0, std::nullopt}, {w, h}},
        {"wider and higher than it: the corner", {w + 600, std::nullopt, h + 300, h + 400}, {w + 600, h + 300}},
        {"narrower than it up to a bound past it", {0, w + 25, 0, std::nullopt}, {w, h}},
        // Where the range ends before the narrowest screen, its last px inside.
        {"ending below it", {0, w - 20, 0, h - 10}, {w - 21, h - 11}},
        {"ending just past it", {0, w + 1, 0, h + 1}, {w, h}},
    };
    for (const SmallestCase& c : cases) {
        const ViewportSize smallest = RangedArrangement{c.Range, {}}.Smallest();
        EXPECT_EQ(smallest.Width, c.Expected.Width) << c.Why;
        EXPECT_EQ(smallest.Height, c.Expected.Height) << c.Why;
    }
}

TEST(Arrangements, StateEveryKindOnceAtLeastAndNoStepTwice)
{
    const std::vector<RangedArrangement> list = Arrangements();
    std::set<ArrangementKind> kinds;
    for (std::size_t i = 0; i < list.size(); ++i) {
        kinds.insert(list[i].Plan.Kind);
        for (std::size_t j = 0; j < i; ++j) {
            // Two ranges of one plan that touch would be one.
            const ViewportRange& a = list[j].Viewport;
            const ViewportRange& b = list[i].Viewport;
            const bool sideBySide = a.MaxWidth == b.MinWidth && a.MinHeight == b.MinHeight &&
                                    a.MaxHeight == b.MaxHeight && a.CoarsePointer == b.CoarsePointer;
            EXPECT_FALSE(list[i].Plan == list[j].Plan && sideBySide) << i << " and " << j;
        }
    }
    EXPECT_EQ(kinds.size(), 5U);
}

// Only Panel3 and Panel5 are too wide for the narrowest column, and Panel7's box is far
// higher than its credit line; each flows with a label before its control and a readout
// after its check box, every control once.
TEST(PanelFlows, HoldEveryControlOfTheirPanelLabelsFirst)
{
    std::set<std::string_view> flowing;
    for (const PanelFlow& flow : PanelFlows()) {
        SCOPED_TRACE(std::string(flow.Panel));
        flowing.insert(flow.Panel);
        std::vector<std::string_view> order;
        for (const auto& line : flow.Lines) {
            order.insert(order.end(), line.begin(), line.end());
        }
        std::vector<std::string_view> children;
        for (const Control& control : Controls()) {
            if (control.Parent == flow.Panel) {
                children.push_back(control.Name);
            }
        }
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), children.begin(), children.end()));
        const auto at = [&order](std::string_view name) {
            return std::find(order.begin(), order.end(), name) - order.begin();
        };
        for (const std::string_view name : order) {
            const Control& control = ControlNamed(name);
            if (!control.LabelFor.empty()) {
                EXPECT_LT(at(name), at(control.LabelFor)) << name;
            }
            // A readout named by its check box comes after it.
            for (const std::string_view namer : control.NamedBy) {
                if (!namer.empty() && ControlNamed(namer).Kind == ControlKind::CheckBox) {
                    EXPECT_LT(at(namer), at(name)) << name;
                }
            }
        }
    }
    for (const Control& panel : Controls()) {
        if (panel.Kind == ControlKind::Panel && panel.Role != Purpose::IntroPage &&
            panel.Name != ControlFor(Purpose::Plot).Parent && !flowing.contains(panel.Name)) {
            EXPECT_LE(panel.Bounds.Width, MinimumPlotWidth) << panel.Name;
        }
    }
    EXPECT_EQ(flowing, (std::set<std::string_view>{"Panel3", "Panel5", "Panel7"}));
}

// Panel3's first three buttons stand on one line from 347 px (3 × 105 + 2 × 8 + 2 × 8),
// on two below; the wrap widths are where that changes.
TEST(PanelFlows, WrapWhereTheNextControlWouldCrossTheEdge)
{
    const PanelFlow& flow = FlowOf("Panel3");
    const std::vector<int> wraps = WrapWidths(flow);
    EXPECT_NE(std::find(wraps.begin(), wraps.end(), 347), wraps.end());
    const FlowedPanel wide = Flowed(flow, 347);
    const FlowedPanel narrow = Flowed(flow, 346);
    ASSERT_EQ(wide.Controls[6].Name, "Button6");
    EXPECT_EQ(wide.Controls[6].Bounds, (Rect{234, 72, 105, 25}));  // Clipboard beside Info
    EXPECT_EQ(narrow.Controls[6].Bounds, (Rect{8, 105, 105, 25}));  // under Löschen
    EXPECT_EQ(narrow.Height, wide.Height);  // "Ende" wraps on both sides
    EXPECT_EQ(Flowed(flow, 460).Height, wide.Height - 25 - FlowSpacing);
    // The bar, as high as a target, and its label, 16 px, centred on their line.
    EXPECT_EQ(wide.Controls[1].Name, "ScrollBar1");
    EXPECT_EQ(wide.Controls[1].Bounds, (Rect{67, 8, 161, LeastTarget}));
    EXPECT_EQ(wide.Controls[0].Bounds.Top, 8 + (LeastTarget - 16) / 2);
    EXPECT_THROW(FlowOf("Panel2"), std::invalid_argument);
}

// Under a finger the table's arrangement gives way to the next that fits, where a mouse
// keeps it; away from the table both pointers share their ranges.
TEST(ArrangementFor, UnderAFingerNeverTheTable)
{
    for (const Viewport v : ViewportsToCheck()) {
        SCOPED_TRACE(Named(v));
        const Arrangement mouse = ArrangementFor(v.Width, v.Height);
        const Arrangement finger = ArrangementFor(v.Width, v.Height, true);
        ASSERT_NE(finger.Kind, ArrangementKind::Table);
        if (mouse.Kind != ArrangementKind::Table) {
            ASSERT_EQ(finger, mouse);
        }
    }
    EXPECT_EQ(ArrangementFor(1180, 820).Kind, ArrangementKind::Table);  // an iPad on its side
    EXPECT_EQ(ArrangementFor(1180, 820, true).Kind, ArrangementKind::PanelsBeside);
    const std::vector<RangedArrangement> list = Arrangements();
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const RangedArrangement& entry) {
        return entry.Viewport.CoarsePointer == std::nullopt;
    }));
    for (const RangedArrangement& entry : list) {
        EXPECT_TRUE(entry.Plan.Kind != ArrangementKind::Table || entry.Viewport.CoarsePointer == false);
    }
}

struct TargetCase {
    std::string_view Control;
    Rect Expected;
};

// Outside the table a control the pointer works is at least LeastTarget high, grown
// downward; a label, and a control high enough, keep the table's box.
TEST(TargetBox, GrowsALowControlDownward)
{
    const TargetCase cases[] = {
        {"ScrollBar1", {24, 37, 161, 24}},    // 12 px in the table
        {"RadioButton6", {40, 176, 121, 24}},  // 17 px
        {"CheckBox2", {16, 128, 169, 24}},
        {"Edit1", {219, 85, 78, 24}},          // 22 px
        {"Edit3", {120, 41, 81, 24}},          // as high already
        {"Button4", {224, 16, 105, 25}},       // higher
        {"Label8", {22, 17, 51, 16}},          // no target
    };
    for (const TargetCase& c : cases) {
        EXPECT_EQ(TargetBox(ControlNamed(c.Control)), c.Expected) << c.Control;
    }
}

}  // namespace
}  // namespace lumidip::layout
