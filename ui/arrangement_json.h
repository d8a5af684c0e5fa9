// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>

namespace lumidip::layout {

// Arrangements() as JSON, for the page's style: one media query per range. Its keys:
//   "minimumPlotWidth":304, "narrowest":{"width":320,"height":256} (NarrowestScreen),
//   "plot":{"width":750,"height":500,"size":"down","place":"nearest"} (the rounding of
//   the plot's box to device pixels: PlotSizeRounding, PlotPlaceRounding), "margin":8,
//   "flowSpacing":8, "targets":[{"name":"RadioButton2","height":24},…] (each control
//   whose box outside the table is higher than the table's, TargetBox),
//   "flows":[{"panel":"Panel3","lines":[[{"name":"Label8",
//   "minWidth":51,"minHeight":16},…],…]},…] (PanelFlows(), each control with its
//   smallest box), and "list":[…], one arrangement a line in Arrangements()' order, e.g.
//   {"kind":"oneColumn","minWidth":0,"maxWidth":345,"minHeight":0,"maxHeight":null,
//    "coarsePointer":null,"smallest":{"width":320,"height":256},"scrolls":true,"plot":{"widthLeft":16,
//    "heightLeft":null},"width":[[16,1,0]],"height":[[942,0,1]],"panels":[{"name":
//    "Panel1","left":[[8,0,0]],"top":[[8,0,0]],"width":[[0,1,0]],"height":[[0,0,1]],
//    "flows":false},…],"tabStops":[["RadioButton2",…],["ScrollBar1"],…]}, its Tab
//    stops those of TabStopsIn.
// A panel with "flows":true adds "controls":[{"name":"Label8","left":8,"top":8,
// "width":51,"height":16},…], its controls' boxes within it (Flowed), which hold
// throughout the range. A panel with "overViewport":true (PanelPlan::OverViewport) stands
// "left" and "top" in from each edge of the viewport, at least "width" and "height" large.
// A range holds widths from "minWidth" up to but not "maxWidth" (null: no bound), and
// so for heights, under a coarse pointer only where "coarsePointer" is true, under a fine
// one only where it is false; "smallest" is a viewport in it (RangedArrangement::Smallest). A
// length is the largest of its terms [px, w, h]: px plus w times the plot's width plus
// h times its height. The plot's width is 750 where "plot" has two nulls; else
// min(750, viewport width − "widthLeft", (viewport height − "heightLeft") × 3 / 2) with
// a null term left out, and at least "minimumPlotWidth".
std::string ArrangementsJson();

struct Arrangement;

// One placed arrangement (ArrangementFor's answer), for the faces' tests, in whole
// hundredths of a px, e.g. {"kind":"oneColumn","scrolls":true,"width":390,
// "height":1197.33,"panels":[{"name":"Panel1","left":8,"top":8,"width":374,
// "height":249.33,"controls":[]},…],"tabStops":[…]}; a flowed panel's "controls" hold
// its controls' boxes within it, and "tabStops" the stops, as in ArrangementsJson.
std::string ArrangementJson(const Arrangement& arrangement);

}  // namespace lumidip::layout
