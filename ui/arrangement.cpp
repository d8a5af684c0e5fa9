// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/arrangement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "render/plot_surface.h"

namespace lumidip::layout {
namespace {

// Works out where the window's panels go in a viewport of a given size. Distances stay symbolic,
// as the largest of several sums of pixels, plot widths and plot heights, so that one plan serves
// a whole range of viewports. For a single viewport, the first preferred kind whose plan fits is
// chosen, the plot is sized from what the fixed parts leave, and the distances are then evaluated
// into boxes. For the table of ranges, the same choice is sampled at each size where it may
// change, and neighbouring samples with equal plans are merged, so both paths rest on ChosenPlan.
constexpr double PlotAspect = static_cast<double>(PlotSurface::Height) / PlotSurface::Width;

// Order matters: ChosenPlan takes the first that fits. One column stands last because it scrolls,
// so that only the width can rule it out.
constexpr std::array Preference{ArrangementKind::Table, ArrangementKind::PanelsBeside,
                                ArrangementKind::PanelsBesideLow, ArrangementKind::PlotAbove,
                                ArrangementKind::OneColumn};

// Rows from the top, each of columns from the left, each of panels from the top.
using Column = std::vector<std::string_view>;
using Row = std::vector<Column>;

// Table gets no rows, since TablePlan reads its positions straight from the layout table. The
// intro page is in no row: StackedPlan adds it separately, over the others.
std::vector<Row> RowsOf(ArrangementKind kind)
{
    const std::string_view plot = ControlFor(Purpose::Plot).Parent;
    switch (kind) {
    case ArrangementKind::PanelsBeside:
        return {{{plot}, {"Panel2", "Panel4"}, {"Panel3", "Panel5", "Panel7"}}};
    case ArrangementKind::PanelsBesideLow:
        return {{{plot, "Panel7"}, {"Panel2", "Panel4"}, {"Panel3", "Panel5"}}};
    case ArrangementKind::PlotAbove:
        return {{{plot}}, {{"Panel2", "Panel4"}, {"Panel3", "Panel5", "Panel7"}}};
    case ArrangementKind::OneColumn: {
        // From the top in reading order.
        Column all;
        for (const Control& control : Controls()) {
            if (control.Parent == "Form1" && control.Role != Purpose::IntroPage) {
                all.push_back(control.Name);
            }
        }
        // The sort reads TabOrder without a check, so each panel placed directly on Form1 needs
        // one.
        std::stable_sort(all.begin(), all.end(), [](std::string_view a, std::string_view b) {
            return *ControlNamed(a).TabOrder < *ControlNamed(b).TabOrder;
        });
        return {{all}};
    }
    case ArrangementKind::Table:
        break;
    }
    return {};
}

// Plot heights are converted through the aspect ratio, which leaves the plot's width as the one
// unknown and makes every term a straight line in it.
double Value(const Term& term, double plotWidth)
{
    return term.Pixels + term.PlotWidths * plotWidth + term.PlotHeights * plotWidth * PlotAspect;
}

// A length is the largest of its terms. The search starts at 0, so an empty length, or one with
// only negative terms, gives 0.
double Value(const Length& length, double plotWidth)
{
    double value = 0;
    for (const Term& term : length) {
        value = std::max(value, Value(term, plotWidth));
    }
    return value;
}

// Without the terms that another is never below, for any size the plot may take.
Length Pruned(Length length)
{
    // Terms are straight lines in the plot's width, so comparing them at its smallest and largest
    // size settles every size between. Of 8 px and 24 px only 24 px stays; a term that leads at
    // one end and trails at the other stays too.
    Length kept;
    for (std::size_t i = 0; i < length.size(); ++i) {
        const auto beats = [&](std::size_t j) {
            const Term& t = length[i];
            const Term& u = length[j];
            const bool atLeast = Value(u, MinimumPlotWidth) >= Value(t, MinimumPlotWidth) &&
                                 Value(u, PlotSurface::Width) >= Value(t, PlotSurface::Width);
            const bool above = Value(u, MinimumPlotWidth) > Value(t, MinimumPlotWidth) ||
                               Value(u, PlotSurface::Width) > Value(t, PlotSurface::Width);
            // Of equal terms the first is kept. Without the index test two equal terms would each
            // beat the other and both would vanish.
            return j != i && atLeast && (above || j < i);
        };
        bool beaten = false;
        for (std::size_t j = 0; j < length.size(); ++j) {
            beaten = beaten || beats(j);
        }
        if (!beaten) {
            kept.push_back(length[i]);
        }
    }
    return kept;
}

// The sum of two maxima is the maximum over all pairs of sums: {300 px, plot + 5 px} plus {10 px}
// gives {310 px, plot + 15 px}. Both operands need at least one term, as an empty one would empty
// the sum.
Length Plus(const Length& a, const Length& b)
{
    Length sum;
    for (const Term& x : a) {
        for (const Term& y : b) {
            sum.push_back({x.Pixels + y.Pixels, x.PlotWidths + y.PlotWidths, x.PlotHeights + y.PlotHeights});
        }
    }
    return Pruned(sum);
}

// Both lists of terms together already mean their maximum; pruning only keeps the list short.
Length Max(Length a, const Length& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return Pruned(a);
}

Length Pixels(int pixels)
{
    return {{pixels, 0, 0}};
}

// Each holds exactly one term, which StackedPlan also passes to LeftFor as the growth to look for.
const Length PlotWidth{{0, 1, 0}};
const Length PlotHeight{{0, 0, 1}};

// The length with the plot at its smallest, rounded up so that a viewport of that many whole
// pixels is enough.
int MinimumOf(const Length& length)
{
    return static_cast<int>(std::ceil(Value(length, MinimumPlotWidth)));
}

// How far the plot may grow before the length passes the viewport's: each term that
// grows with the plot leaves it the viewport less its pixels.
std::optional<int> LeftFor(const Length& length, const Term& growth)
{
    // Stays empty when no term grows with the plot, which then sets no limit in this direction.
    std::optional<int> left;
    for (const Term& term : length) {
        // A fixed term takes no room from a growing plot; whether it fits at all is for Fits to
        // decide.
        if (term.PlotWidths == 0 && term.PlotHeights == 0) {
            continue;
        }
        // The plot's size is found by one subtraction, which holds only if each growing term
        // contains exactly one plot in this direction and nothing of the other.
        if (term.PlotWidths != growth.PlotWidths || term.PlotHeights != growth.PlotHeights) {
            throw std::logic_error("an arrangement grows by more than one plot");
        }
        // The largest pixel part leaves the plot the least room and so decides: with plot + 24 px
        // and plot + 200 px, 200 px must be left.
        left = std::max(left.value_or(term.Pixels), term.Pixels);
    }
    return left;
}

// A panel without an entry among the flows gives false.
bool FlowsInEveryColumn(std::string_view panel)
{
    const auto flows = PanelFlows();
    return std::any_of(flows.begin(), flows.end(),
                       [panel](const PanelFlow& flow) { return flow.Panel == panel && flow.InEveryColumn; });
}

bool ReadsBefore(const PanelPlan& a, const PanelPlan& b)
{
    return *ControlNamed(a.Name).TabOrder < *ControlNamed(b.Name).TabOrder;
}

// Takes the positions as the table has them, with only the plot's panel expressed in plot sizes.
// No plot rule is set here, so PlotWidthFor starts from the full plot width with nothing to reduce
// it.
ArrangementPlan TablePlan()
{
    ArrangementPlan plan{.Kind = ArrangementKind::Table};
    const std::string_view plot = ControlFor(Purpose::Plot).Parent;
    for (const Control& panel : Controls()) {
        if (panel.Parent != "Form1") {
            continue;
        }
        const Rect r = panel.Bounds;
        const bool isPlot = panel.Name == plot;
        plan.Panels.push_back({panel.Name, Pixels(r.Left), Pixels(r.Top), isPlot ? PlotWidth : Pixels(r.Width),
                               isPlot ? PlotHeight : Pixels(r.Height)});
    }
    const Rect window = ControlNamed("Form1").Bounds;
    plan.Width = Pixels(window.Width);
    plan.Height = Pixels(window.Height);
    return plan;
}

// The panels stacked in their columns at that viewport width, which only decides which
// panels of one column flow.
ArrangementPlan StackedPlan(ArrangementKind kind, double viewportWidth)
{
    // Where the page scrolls, height limits neither the choice in Fits nor the plot's size.
    ArrangementPlan plan{.Kind = kind, .Scrolls = kind == ArrangementKind::PlotAbove || kind == ArrangementKind::OneColumn};
    const std::vector<Row> rows = RowsOf(kind);
    // One row of one column is what RowsOf gives for OneColumn alone, and the flows below apply
    // only there.
    const bool oneColumn = rows.size() == 1 && rows.front().size() == 1;
    const double columnWidth = viewportWidth - 2 * Margin;
    const std::string_view plot = ControlFor(Purpose::Plot).Parent;
    Length top = Pixels(Margin);
    Length width = Pixels(0);
    for (const Row& row : rows) {
        Length left = Pixels(Margin);
        Length bottom = Pixels(0);
        for (const Column& column : row) {
            Length columnTop = top;
            Length widest = Pixels(0);
            for (const std::string_view name : column) {
                const Rect table = ControlNamed(name).Bounds;
                PanelPlan panel{name, left, columnTop, Pixels(table.Width), Pixels(table.Height)};
                if (name == plot) {
                    panel.Width = PlotWidth;
                    panel.Height = PlotHeight;
                } else if (oneColumn) {
                    // Every panel as wide as the column, which is then the plot's width, so
                    // that the column has one edge.
                    panel.Width = PlotWidth;
                    // A panel flows when its table width exceeds the column. With margins of 10
                    // px, a panel 300 px wide flows at a viewport of 319 px and no longer at 320
                    // px; Bounds relies on this same edge.
                    panel.Flows = table.Width > columnWidth || FlowsInEveryColumn(name);
                    if (panel.Flows) {
                        // The flowed height replaces the table's before the next panel's top is
                        // computed, so the panels below move with it.
                        panel.Height = Pixels(Flowed(FlowOf(name), static_cast<int>(columnWidth)).Height);
                    }
                }
                widest = Max(widest, panel.Width);
                // The margin is added after each panel, so the last one leaves the column's end
                // with the bottom margin already included. The same holds for left and the right
                // margin.
                columnTop = Plus(Plus(columnTop, panel.Height), Pixels(Margin));
                plan.Panels.push_back(panel);
            }
            bottom = Max(bottom, columnTop);
            left = Plus(Plus(left, widest), Pixels(Margin));
        }
        width = Max(width, left);
        // The next row starts below the tallest column of this one, whichever that is at the
        // plot's size.
        top = bottom;
    }
    plan.Width = width;
    plan.Height = top;
    // Added after the width and height are settled, so it never affects whether the plan fits. Its
    // size here is only a least size, which Placed widens to the viewport.
    plan.Panels.push_back({.Name = ControlFor(Purpose::IntroPage).Name, .Left = Pixels(Margin), .Top = Pixels(Margin),
                           .Width = Pixels(NarrowestViewport - 2 * Margin), .Height = Pixels(0),
                           .OverViewport = true});
    plan.Plot.WidthLeft = LeftFor(width, PlotWidth.front());
    // Left unset for a scrolling plan, so that a low viewport does not shrink the plot.
    if (!plan.Scrolls) {
        plan.Plot.HeightLeft = LeftFor(top, PlotHeight.front());
    }
    return plan;
}

ArrangementPlan PlanFor(ArrangementKind kind, double viewportWidth)
{
    ArrangementPlan plan = kind == ArrangementKind::Table ? TablePlan() : StackedPlan(kind, viewportWidth);
    // Every kind lists its panels in tab order, whatever the order they were stacked in. Each
    // panel, the intro page included, must therefore have a TabOrder.
    std::stable_sort(plan.Panels.begin(), plan.Panels.end(), ReadsBefore);
    return plan;
}

// Tested with the plot at its smallest: a plan fits if shrinking the plot can make it fit.
bool Fits(const ArrangementPlan& plan, double width, double height)
{
    return width >= MinimumOf(plan.Width) && (plan.Scrolls || height >= MinimumOf(plan.Height));
}

// Under a finger the table's 12-px bars cannot be worked: its arrangement gives way.
ArrangementPlan ChosenPlan(double width, double height, bool coarsePointer)
{
    // A narrower viewport is treated as the narrowest one supported, so that one column can still
    // be chosen.
    width = std::max(width, static_cast<double>(NarrowestViewport));
    for (const ArrangementKind kind : Preference) {
        if (coarsePointer && kind == ArrangementKind::Table) {
            continue;
        }
        ArrangementPlan plan = PlanFor(kind, width);
        if (Fits(plan, width, height)) {
            return plan;
        }
    }
    throw std::logic_error("no arrangement fits");
}

// Starts at the plot's full width and only shrinks it. Height left over is turned into a width
// through the aspect ratio, and the tighter limit wins. The minimum is applied last, so it holds
// even where the viewport leaves less.
double PlotWidthFor(const PlotRule& rule, double width, double height)
{
    double plot = PlotSurface::Width;
    if (rule.WidthLeft) {
        plot = std::min(plot, width - *rule.WidthLeft);
    }
    if (rule.HeightLeft) {
        plot = std::min(plot, (height - *rule.HeightLeft) / PlotAspect);
    }
    return std::max(plot, static_cast<double>(MinimumPlotWidth));
}

// The viewport sizes at which the choice or a flowed panel changes: every lower bound
// of a range lies among them.
std::pair<std::vector<int>, std::vector<int>> Bounds()
{
    std::vector<int> widths{0, NarrowestViewport};
    std::vector<int> heights{0};
    for (const ArrangementKind kind : Preference) {
        // Only one column's flows depend on the width, and they are added below.
        const ArrangementPlan plan = PlanFor(kind, PlotSurface::Width + 2 * Margin);
        if (kind != ArrangementKind::OneColumn) {
            widths.push_back(MinimumOf(plan.Width));
        }
        if (!plan.Scrolls) {
            heights.push_back(MinimumOf(plan.Height));
        }
    }
    for (const PanelFlow& flow : PanelFlows()) {
        // From this width on the column holds the panel at its table width, so a panel that flows
        // only for lack of room stops flowing here.
        widths.push_back(ControlNamed(flow.Panel).Bounds.Width + 2 * Margin);
        for (const int wrap : WrapWidths(flow)) {
            widths.push_back(wrap + 2 * Margin);
        }
    }
    // Sorted and without duplicates, each bound and the next enclose a range that is not empty.
    for (auto* list : {&widths, &heights}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return {widths, heights};
}

// The last bound has no next one, which leaves its range open upwards.
std::optional<int> Next(const std::vector<int>& bounds, std::size_t i)
{
    return i + 1 < bounds.size() ? std::optional<int>(bounds[i + 1]) : std::nullopt;
}

}  // namespace

// Lower bounds belong to the range and upper ones do not, so that neighbours never overlap: at 600
// px the range from 600 holds and the one up to 600 does not. An unset CoarsePointer accepts
// either pointer.
bool ViewportRange::Holds(double width, double height, bool coarsePointer) const
{
    return width >= MinWidth && (!MaxWidth || width < *MaxWidth) && height >= MinHeight &&
           (!MaxHeight || height < *MaxHeight) && (!CoarsePointer || *CoarsePointer == coarsePointer);
}

ViewportSize RangedArrangement::Smallest() const
{
    // Normally the larger of the screen's size and the range's start. If the range ends before
    // that, its last whole pixel is taken: with a least size of 320, a range from 0 up to 300
    // gives 299.
    const auto within = [](int least, int from, std::optional<int> below) {
        const int wanted = std::max(least, from);
        return below ? std::min(wanted, *below - 1) : wanted;
    };
    return {within(NarrowestScreen.Width, Viewport.MinWidth, Viewport.MaxWidth),
            within(NarrowestScreen.Height, Viewport.MinHeight, Viewport.MaxHeight)};
}

std::vector<RangedArrangement> RangesFor(bool coarsePointer)
{
    const auto [widths, heights] = Bounds();
    // Each strip of widths parted by height where the choice changes; a part like one of
    // the strip before, with the same heights, widens that one.
    std::vector<RangedArrangement> list;
    // Positions in list of the parts of the strip before. Indices stay valid when list grows,
    // where pointers to its elements might not.
    std::vector<std::size_t> previous;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        std::vector<RangedArrangement> strip;
        for (std::size_t j = 0; j < heights.size(); ++j) {
            // Sampling the lower corner of each cell is enough, because Bounds holds every size at
            // which the plan may change.
            ArrangementPlan plan = ChosenPlan(widths[i], heights[j], coarsePointer);
            if (!strip.empty() && strip.back().Plan == plan) {
                strip.back().Viewport.MaxHeight = Next(heights, j);
            } else {
                strip.push_back({{widths[i], Next(widths, i), heights[j], Next(heights, j)}, std::move(plan)});
            }
        }
        std::vector<std::size_t> current;
        for (RangedArrangement& part : strip) {
            const auto same = std::find_if(previous.begin(), previous.end(), [&](std::size_t k) {
                const ViewportRange& range = list[k].Viewport;
                return list[k].Plan == part.Plan && range.MinHeight == part.Viewport.MinHeight &&
                       range.MaxHeight == part.Viewport.MaxHeight;
            });
            if (same != previous.end()) {
                // Widens the entry already listed, and keeps its index so that the next strip can
                // widen it again.
                list[*same].Viewport.MaxWidth = part.Viewport.MaxWidth;
                current.push_back(*same);
            } else {
                current.push_back(list.size());
                list.push_back(std::move(part));
            }
        }
        previous = std::move(current);
    }
    return list;
}

std::vector<RangedArrangement> Arrangements()
{
    // A range that both pointers share holds for either; the others each for theirs.
    std::vector<RangedArrangement> fingers = RangesFor(true);
    std::vector<RangedArrangement> list;
    for (RangedArrangement& entry : RangesFor(false)) {
        const auto same = std::find_if(fingers.begin(), fingers.end(), [&entry](const RangedArrangement& other) {
            const ViewportRange& a = entry.Viewport;
            const ViewportRange& b = other.Viewport;
            return a.MinWidth == b.MinWidth && a.MaxWidth == b.MaxWidth && a.MinHeight == b.MinHeight &&
                   a.MaxHeight == b.MaxHeight && entry.Plan == other.Plan;
        });
        // A match is removed from fingers, so what remains after the loop holds for coarse
        // pointers only. The entry's own CoarsePointer stays unset and so covers both.
        if (same != fingers.end()) {
            fingers.erase(same);
        } else {
            entry.Viewport.CoarsePointer = false;
        }
        list.push_back(std::move(entry));
    }
    for (RangedArrangement& entry : fingers) {
        entry.Viewport.CoarsePointer = true;
        list.push_back(std::move(entry));
    }
    return list;
}

// The plot's width is fixed first, since every other distance is evaluated from it.
Arrangement Placed(const ArrangementPlan& plan, double viewportWidth, double height)
{
    const double width = std::max(viewportWidth, static_cast<double>(NarrowestViewport));
    const double plot = PlotWidthFor(plan.Plot, width, height);
    Arrangement placed{.Kind = plan.Kind, .Scrolls = plan.Scrolls, .PlotScale = plot / PlotSurface::Width,
                       .Width = Value(plan.Width, plot), .Height = Value(plan.Height, plot)};
    for (const PanelPlan& panel : plan.Panels) {
        PlacedPanel& out = placed.Panels.emplace_back();
        out.Name = panel.Name;
        const double left = Value(panel.Left, plot);
        const double top = Value(panel.Top, plot);
        const double boxWidth = Value(panel.Width, plot);
        const double boxHeight = Value(panel.Height, plot);
        // Over the viewport, the panel keeps the same margin on both sides: at left 10 in a
        // viewport of 400 it becomes 380 wide, unless its least width is larger. The viewport's
        // own width counts here, not the clamped one.
        out.Bounds = panel.OverViewport ? Box{left, top, std::max(boxWidth, viewportWidth - 2 * left),
                                              std::max(boxHeight, height - 2 * top)}
                                        : Box{left, top, boxWidth, boxHeight};
        out.Flows = panel.Flows;
        if (panel.Flows) {
            // The plan keeps only the flowed height, so the controls' places are worked out here
            // from the final width in whole pixels.
            out.Controls = Flowed(FlowOf(panel.Name), static_cast<int>(out.Bounds.Width)).Controls;
        }
    }
    return placed;
}

std::vector<TabStop> TabStopsIn(const Arrangement& arrangement)
{
    std::vector<TabStop> chain = TabStops();
    for (const PlacedPanel& panel : arrangement.Panels) {
        if (!panel.Flows) {
            continue;
        }
        // The panel's stops keep their places in the chain and take the flow's order.
        std::vector<std::size_t> places;
        for (std::size_t i = 0; i < chain.size(); ++i) {
            // A stop belongs to the panel that holds its first control.
            if (ControlNamed(chain[i].front()).Parent == panel.Name) {
                places.push_back(i);
            }
        }
        std::vector<TabStop> flowed;
        for (const FlowedControl& control : panel.Controls) {
            for (const std::size_t i : places) {
                if (chain[i].front() == control.Name) {
                    flowed.push_back(chain[i]);
                }
            }
        }
        for (std::size_t k = 0; k < places.size(); ++k) {
            // With stops A, B, C, D, where B and C are the panel's and the flow puts C first, the
            // chain becomes A, C, B, D. Each of the panel's stops must begin with a control of the
            // flow, or flowed would be shorter than places.
            chain[places[k]] = flowed[k];
        }
    }
    return chain;
}

// The pointer affects only which plan is chosen, not how it is placed.
Arrangement ArrangementFor(double width, double height, bool coarsePointer)
{
    return Placed(ChosenPlan(width, height, coarsePointer), width, height);
}

}  // namespace lumidip::layout
