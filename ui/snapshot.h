// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout.h"
#include "ui/window.h"

namespace lumidip {

// One control as the window shows it now.
struct ControlShown {
    std::string_view Name;
    layout::ControlKind Kind = layout::ControlKind::Label;
    std::optional<std::string> Text;  // a field's
    std::optional<bool> Checked;      // a check box's or a radio button's
    std::optional<int> Position;      // a scroll bar's
    std::optional<std::string> Caption;  // a button's, which is also its screen-reader name
    bool Usable = false;              // Window::Usable
    bool Hidden = false;              // Window::Hidden
};

// Everything the window shows after a handler, in one description that both faces write
// into their widgets or elements and the faces' tests compare with: what the picture
// holds comes apart, through the surface.
struct Snapshot {
    std::vector<ControlShown> Controls;  // every control, in the layout table's order
    std::string_view Focus;              // the control that takes the focus, or empty
    std::string ErrorBox;                // the error box's message, or empty
    std::string Description;             // the plot's, for screen readers
    bool SoundPlaying = false;           // Window::SoundPlaying: a face's sound stops when this is false

    const ControlShown& Of(std::string_view control) const;
};

Snapshot SnapshotOf(const Window& window);

// As JSON, for the page, e.g.
//   {"texts":{"Edit1":"0,372 %",…},"checked":{"RadioButton2":true,…},
//    "positions":{"ScrollBar1":60,…},"captions":{"Button1":"Kurve berechnen und zeichnen",…},
//    "usable":{"Form1":true,…},"hidden":{"Form1":false,…},
//    "focus":"","errorBox":"","description":"Gezeichnet bei …","soundPlaying":false}
// "usable" and "hidden" name every control.
std::string SnapshotJson(const Snapshot& snapshot);

}  // namespace lumidip
