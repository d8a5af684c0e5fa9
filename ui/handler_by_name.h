// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string_view>

#include "ui/window.h"

namespace lumidip {

// The one table of handlers by the name of the control the user worked: the Qt window
// wires its widgets through it, the web page's bridge and the browser tests' reference
// call it with the names they are given.
// Click runs the handler of a button or radio button that answers nothing (Button1,
// Button4, Button5, Button7, RadioButton1 … RadioButton6), Change that of a scroll bar.
// Any other name throws std::invalid_argument, as an out-of-range position does.
void Click(Window& window, std::string_view control);
void Change(Window& window, std::string_view scrollBar, int position);

}  // namespace lumidip
