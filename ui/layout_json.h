// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>

namespace lumidip::layout {

// The layout table as JSON, for what is not C++: the web page's build writes its markup
// and style from it, and the browser tests check the page against it. The controls come
// in the table's order, one a line, e.g. the y-zoom bar and its label:
//   {"name":"Label8","kind":"Label","role":"","parent":"Panel3",
//    "rect":{"left":22,"top":17,"width":51,"height":16},"caption":"y-zoom",
//    "font":{"pixels":13,"bold":true},"textColour":[255,255,255],"background":null,
//    "tabOrder":null,"accessibleName":"","labelFor":"ScrollBar1","raisedBevel":false,
//    "checked":false,"range":null}
//   {"name":"ScrollBar1","kind":"ScrollBar",…,"tabOrder":3,…,
//    "range":{"minimum":20,"maximum":300,"position":60,"singleStep":1,"pageStep":1}}
// (each on one line). "role" is the control's Purpose ("introPage", "introPicture",
// "plot" or ""); "accessibleName" is AccessibleName(control), what a screen reader
// hears; "range" is a scroll bar's only. Around them: {"fontFamilies":[…],
// "tabStops":[["RadioButton2",…,"RadioButton1"],["Button2"],…] as TabStops(),
// "keys":{"Button":{"Enter":"press","Space":"press"},…,"ScrollBar":{…,"End":"toMaximum"}}
// the key table by kind (ui/keys.h), "errorBoxKeys":["Enter","Escape"], "answers":["none",
// "close",…] the names of the lumidip::Answer values by their numbers, "wheelTurnsBar":
// {"fixed":{"vertical":true,"sideways":false},"scrolling":{…}} keys::WheelTurnsBar by
// whether the arrangement scrolls and the wheel's axis, "growingKinds":["Label","Button"]
// GrowingKinds, "zoomBar":{"arrowWidth":14,"thumbLength":28,"thumbOverlap":1} ZoomBarParts,
// "texts":{"description":…,"faceFault":…,"noWebAssembly":…,"ended":…,"restart":…} the
// page's own texts (ui/texts.h), "arrangements":{…} where the
// panels stand in each range of viewport sizes (ArrangementsJson()), "controls":[…]}.
std::string LayoutJson();

}  // namespace lumidip::layout
