// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string_view>

#include "ui/answer.h"
#include "ui/window.h"

namespace lumidip {

// The one table of handlers by the name of the control the user worked: the Qt window
// wires its widgets through it, the web page's bridge and the browser tests' reference
// call it with the names they are given, and a key's press (Window::Key) goes through it.
// Click runs the handler of a button or a radio button and returns its answer (None for
// all but "Ende" and "Clipboard"), Change that of a scroll bar. Any other name throws
// std::invalid_argument, as an out-of-range position does.
Answer Click(Window& window, std::string_view control);
void Change(Window& window, std::string_view scrollBar, int position);

}  // namespace lumidip
