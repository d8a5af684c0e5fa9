// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/layout_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/arrangement.h"
#include "ui/arrangement_json.h"
#include "ui/json.h"

namespace lumidip {
namespace {

// Pins the layout JSON to its exact bytes, so spelling, member order and line breaks count as much
// as the values. String quoting comes first, then the document with the controls, keys, answers
// and texts, then the table of arrangements inside it, and last one arrangement worked out for a
// given viewport. Most checks search the text for a fragment instead of parsing it, so a change of
// format in a writer needs the same change here. The arrangement ranges are also compared with the
// table in memory, which ties the text to the data as well as to fixed examples.
TEST(JsonQuoted, EscapesWhatJsonMustAndKeepsTheRest)
{
    // The expected texts are mostly raw strings, so their backslashes are the ones in the JSON.
    // Tab and newline take the four-digit form, not \t and \n. The NUL case gives its length of 2,
    // because a view made from a plain literal would end at the NUL and be empty.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\temp)", R"("C:\\temp")"},
        {"a\tb\n", R"("a\u0009b\u000a")"},
        {std::string_view("\0\x1f", 2), R"("\u0000\u001f")"},
        // DEL and everything from 0x80 up pass as they are.
        {"\x7f ü €", "\"\x7f ü €\""},
        {"<b>0,1</b>", R"("<b>0,1</b>")"},
    };
    for (const auto& [text, quoted] : cases) {
        EXPECT_EQ(JsonQuoted(text), quoted);
    }
}

// The header's examples, line for line: what the page's build reads.
TEST(LayoutJson, WritesEachControlOnOneLine)
{
    const std::string json = layout::LayoutJson();
    for (const std::string_view line : {
             R"({"name":"Label8","kind":"Label","role":"","parent":"Panel3",)"
             R"("rect":{"left":22,"top":17,"width":51,"height":16},"caption":"y-zoom","playingCaption":"",)"
             R"("font":{"pixels":13,"bold":true},"textColour":[255,255,255],"background":null,)"
             R"("tabOrder":null,"accessibleName":"","screenReaderName":"y-zoom","labelFor":"ScrollBar1",)"
             R"("raisedBevel":false,)"
             R"("checked":false,"grows":"rightward","range":null},)",
             R"({"name":"ScrollBar1","kind":"ScrollBar","role":"","parent":"Panel3",)"
             R"("rect":{"left":24,"top":37,"width":161,"height":12},"caption":"","playingCaption":"",)"
             R"("font":{"pixels":13,"bold":true},"textColour":[0,0,0],"background":null,)"
             R"("tabOrder":3,"accessibleName":"","screenReaderName":"y-zoom","labelFor":"","raisedBevel":false,)"
             R"("checked":false,"grows":"rightward","range":{"minimum":20,"maximum":300,"position":60,"singleStep":1,"pageStep":1}},)",
             R"({"name":"Edit1","kind":"ResultEdit","role":"","parent":"Panel5",)"
             R"("rect":{"left":219,"top":85,"width":78,"height":22},"caption":"","playingCaption":"",)"
             R"("font":{"pixels":13,"bold":true},"textColour":[0,0,0],"background":[255,255,255],)"
             R"("tabOrder":2,"accessibleName":"Helligkeitsverlust mit Randverdunkelung",)"
             R"("screenReaderName":"Helligkeitsverlust mit Randverdunkelung","labelFor":"",)"
             R"("raisedBevel":false,"checked":false,"grows":"rightward","range":null},)",
         }) {
        EXPECT_NE(json.find("\n" + std::string(line) + "\n"), std::string::npos) << line;
    }
    EXPECT_TRUE(json.starts_with(R"({"fontFamilies":["MS Sans Serif","Liberation Sans"],)" "\n"));
    EXPECT_NE(json.find("\n\"tabStops\":[[\"RadioButton2\",\"RadioButton3\","), std::string::npos);
    EXPECT_NE(json.find(R"("role":"introPage","parent":"Form1")"), std::string::npos);
    EXPECT_NE(json.find(R"({"name":"Image1","kind":"Image","role":"plot",)"), std::string::npos);
    // The key table by kind and the answers by their numbers, for the page.
    EXPECT_NE(json.find("\n\"keys\":{\"Button\":{\"Enter\":\"press\",\"Space\":\"press\",\"Ctrl+Shift+Enter\":\"listen\","
                        "\"Escape\":\"silence\"},"),
              std::string::npos);
    EXPECT_NE(json.find(R"("ScrollBar":{"Left":"stepDown",)"), std::string::npos);
    EXPECT_NE(json.find("\n\"errorBoxKeys\":[\"Enter\",\"Escape\"],\n"), std::string::npos);
    EXPECT_NE(json.find("\n\"answers\":[\"none\",\"close\",\"putPicture\",\"emptyClipboard\",\"playSound\"],\n"),
              std::string::npos);
    // What the page's bars take from the table: the wheel's rule, and their parts' sizes;
    // and whose boxes grow with their captions.
    EXPECT_NE(json.find("\n\"wheelTurnsBar\":{\"fixed\":{\"vertical\":true,\"sideways\":false},"
                        "\"scrolling\":{\"vertical\":false,\"sideways\":false}},\n"),
              std::string::npos);
    EXPECT_NE(json.find("\n\"growingKinds\":[\"Label\",\"Button\"],\n"), std::string::npos);
    EXPECT_NE(json.find("\n\"zoomBar\":{\"arrowWidth\":14,\"thumbLength\":28,\"thumbOverlap\":1},\n"),
              std::string::npos);
    // Black next to the control, white outside it: the one of them that stands out.
    EXPECT_NE(json.find("\n\"focusRing\":{\"dark\":[0,0,0],\"light\":[255,255,255],\"width\":2},\n"),
              std::string::npos);
    EXPECT_NE(json.find(R"({"name":"Button8","kind":"Button","role":"sound","parent":"Panel5",)"), std::string::npos);
    EXPECT_NE(json.find(R"("caption":"Kurve anhören","playingCaption":"Anhalten",)"), std::string::npos);
    EXPECT_NE(json.find(R"("Edit":{"Ctrl+Shift+Enter":"listen","Escape":"silence"})"), std::string::npos);
    // The page's own texts, with the box's full stop where it shows one.
    EXPECT_NE(json.find(R"("faceFault":"Interner Fehler des Programms.",)"), std::string::npos);
    EXPECT_NE(json.find(R"("restart":"Neu starten"})"), std::string::npos);
    EXPECT_TRUE(json.ends_with("\"range\":null}\n]}\n"));
    EXPECT_NE(json.find("\n\"arrangements\":" + layout::ArrangementsJson() + ",\n\"controls\":["), std::string::npos);
}

// Writes an optional bound as JSON. The test is for presence, not for the number, so 0 gives "0"
// and only an empty optional gives null.
std::string Bound(std::optional<int> value)
{
    return value ? std::to_string(*value) : "null";
}

// The header's examples, and every range as Arrangements() states it, one a line in its
// order: the page's media queries are written from these.
TEST(ArrangementsJson, WritesEachRangeOnOneLine)
{
    const std::string json = layout::ArrangementsJson();
    EXPECT_TRUE(json.starts_with(R"({"minimumPlotWidth":304,"narrowest":{"width":320,"height":256},)"
                                 R"("plot":{"width":750,"height":500,"size":"down","place":"nearest"},"margin":8,)"
                                 R"("flowSpacing":8,)" "\n"
                                 R"("targets":[{"name":"RadioButton2","height":24},)"));
    // Each low control the pointer works, the bars among them, higher outside the table.
    EXPECT_NE(json.find(R"({"name":"ScrollBar1","height":24},)"), std::string::npos);
    EXPECT_EQ(json.find(R"({"name":"Label8","height")"), std::string::npos);
    EXPECT_NE(json.find("}],\n"
                        R"("flows":[{"panel":"Panel3","lines":[[{"name":"Label8","minWidth":51,"minHeight":16},)"
                        R"({"name":"ScrollBar1","minWidth":161,"minHeight":24}],)"),
              std::string::npos);
    EXPECT_NE(json.find("\n"
                        R"({"kind":"oneColumn","minWidth":0,"maxWidth":345,"minHeight":0,"maxHeight":null,)"
                        R"("coarsePointer":null,"smallest":{"width":320,"height":256},"scrolls":true,)"
                        R"("plot":{"widthLeft":16,"heightLeft":null},"width":[[16,1,0]],)"
                        R"("height":[[942,0,1]],"panels":[{"name":"Panel1","left":[[8,0,0]],"top":[[8,0,0]],)"
                        R"("width":[[0,1,0]],"height":[[0,0,1]],"flows":false},)"),
              std::string::npos);
    // Panel3 flows in the narrowest column, as wide as the plot, the bars first; every
    // panel is as wide, and the credit panel as high as its line.
    EXPECT_NE(json.find(R"({"name":"Panel3","left":[[8,0,0]],"top":[[281,0,1]],"width":[[0,1,0]],)"
                        R"("height":[[138,0,0]],"flows":true,"controls":[{"name":"Label8","left":8,"top":12,)"
                        R"("width":51,"height":16},{"name":"ScrollBar1","left":67,"top":8,"width":161,"height":24},)"),
              std::string::npos);
    EXPECT_NE(json.find(R"({"name":"Panel2","left":[[8,0,0]],"top":[[16,0,1]],"width":[[0,1,0]],)"), std::string::npos);
    EXPECT_NE(json.find(R"({"name":"Panel7","left":[[8,0,0]],"top":[[905,0,1]],"width":[[0,1,0]],"height":[[29,0,0]],)"
                        R"("flows":true,"controls":[{"name":"Label13","left":8,"top":8,"width":119,"height":13}]})"),
              std::string::npos);
    // Its Tab stops: Panel3's in the flow's order.
    EXPECT_NE(json.find(R"(,"tabStops":[["RadioButton2","RadioButton3","RadioButton4","RadioButton5","RadioButton6",)"
                        R"("RadioButton1"],["ScrollBar1"],["ScrollBar2"],["Button4"],["Button5"],["Button6"],["Button2"],)"),
              std::string::npos);
    // The intro page outside the table stands over the viewport, in by the margin.
    EXPECT_NE(json.find(R"({"name":"Panel8","left":[[8,0,0]],"top":[[8,0,0]],"width":[[304,0,0]],)"
                        R"("height":[[0,0,0]],"flows":false,"overViewport":true}],"tabStops":[[)"),
              std::string::npos);
    std::size_t from = 0;
    for (const layout::RangedArrangement& entry : layout::Arrangements()) {
        const layout::ViewportRange& range = entry.Viewport;
        const std::string bounds = "\"minWidth\":" + std::to_string(range.MinWidth) +
                                   ",\"maxWidth\":" + Bound(range.MaxWidth) +
                                   ",\"minHeight\":" + std::to_string(range.MinHeight) +
                                   ",\"maxHeight\":" + Bound(range.MaxHeight) + ",\"coarsePointer\":" +
                                   (range.CoarsePointer ? (*range.CoarsePointer ? "true" : "false") : "null") +
                                   ",\"smallest\":{\"width\":" + std::to_string(entry.Smallest().Width) +
                                   ",\"height\":" + std::to_string(entry.Smallest().Height) + "}" +
                                   ",\"scrolls\":" + (entry.Plan.Scrolls ? "true" : "false") +
                                   ",\"plot\":{\"widthLeft\":" + Bound(entry.Plan.Plot.WidthLeft) +
                                   ",\"heightLeft\":" + Bound(entry.Plan.Plot.HeightLeft) + "}";
        const std::size_t at = json.find(bounds, from);
        ASSERT_NE(at, std::string::npos) << bounds;
        EXPECT_EQ(json.rfind("\n{\"kind\":", at), json.rfind('\n', at)) << "one a line";
        from = at;
    }
    EXPECT_TRUE(json.ends_with("[\"Button7\"]]}\n]}"));
}

// The header's example: a phone's column at 390 px, its plot 374 × 249⅓, in hundredths.
TEST(ArrangementJson, WritesThePlacedBoxesInHundredths)
{
    const std::string json = layout::ArrangementJson(layout::ArrangementFor(390, 664));
    EXPECT_TRUE(json.starts_with(R"({"kind":"oneColumn","scrolls":true,"width":390,"height":1197.33,)"
                                 R"("panels":[{"name":"Panel1","left":8,"top":8,"width":374,"height":249.33,)"
                                 R"("controls":[]},)"))
        << json;
    // At 320 px Panel3 flows, its first label at the flow's edge, centred on its bar's line.
    EXPECT_NE(layout::ArrangementJson(layout::ArrangementFor(320, 600))
                  .find(R"("controls":[{"name":"Label8","left":8,"top":12,"width":51,"height":16},)"),
              std::string::npos);
}

}  // namespace
}  // namespace lumidip
