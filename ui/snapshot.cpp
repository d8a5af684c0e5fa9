// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/snapshot.h"

#include <algorithm>
#include <stdexcept>

#include "ui/json.h"

namespace lumidip {

using layout::ControlKind;

// Copies what the window shows into one value and writes that value out as JSON. SnapshotOf walks
// the layout table and asks the window about each control what its kind can answer; SnapshotJson
// then sorts the filled optionals into one JSON object per property. Of searches a snapshot
// already taken and throws std::invalid_argument for an unknown name; the reference it returns
// lives only as long as the snapshot's list.
const ControlShown& Snapshot::Of(std::string_view control) const
{
    const auto found = std::find_if(Controls.begin(), Controls.end(),
                                    [control](const ControlShown& shown) { return shown.Name == control; });
    if (found == Controls.end()) {
        throw std::invalid_argument("no control " + std::string(control));
    }
    return *found;
}

Snapshot SnapshotOf(const Window& window)
{
    Snapshot snapshot;
    for (const layout::Control& control : layout::Controls()) {
        ControlShown& shown = snapshot.Controls.emplace_back();
        shown.Name = control.Name;
        shown.Kind = control.Kind;
        // The window throws when it is asked for the text of a label or the position of a button,
        // so the kind decides which optional is filled. The others stay empty, and SnapshotJson
        // leaves them out.
        switch (control.Kind) {
        case ControlKind::Edit:
        case ControlKind::ResultEdit:
            shown.Text = window.Text(control.Name);
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            shown.Checked = window.Checked(control.Name);
            break;
        case ControlKind::ScrollBar:
            shown.Position = window.Position(control.Name);
            break;
        case ControlKind::Button:
            shown.Caption = std::string(window.Caption(control.Name));
            break;
        default:
            break;
        }
        shown.Usable = window.Usable(control.Name);
        shown.Hidden = window.Hidden(control.Name);
    }
    snapshot.Focus = window.FocusTarget();
    snapshot.ErrorBox = window.ErrorBoxText();
    snapshot.Description = window.PlotDescription();
    snapshot.SoundPlaying = window.SoundPlaying();
    return snapshot;
}

// One call for all the page shows, not one for each control: a call into the module costs
// more than the few bytes each answer takes.
std::string SnapshotJson(const Snapshot& snapshot)
{
    std::string texts;
    std::string checked;
    std::string positions;
    std::string captions;
    std::string usable;
    std::string hidden;
    // The comma depends on whether this one object is still empty, so the six strings can grow
    // side by side in a single pass. The value must already be JSON: a text has to be quoted by
    // the caller.
    const auto add = [](std::string& json, std::string_view name, const std::string& value) {
        json += (json.empty() ? "" : ",") + JsonQuoted(name) + ":" + value;
    };
    const auto boolean = [](bool value) { return std::string(value ? "true" : "false"); };
    for (const ControlShown& control : snapshot.Controls) {
        if (control.Text) {
            add(texts, control.Name, JsonQuoted(*control.Text));
        }
        if (control.Checked) {
            add(checked, control.Name, boolean(*control.Checked));
        }
        if (control.Position) {
            add(positions, control.Name, std::to_string(*control.Position));
        }
        if (control.Caption) {
            add(captions, control.Name, JsonQuoted(*control.Caption));
        }
        add(usable, control.Name, boolean(control.Usable));
        add(hidden, control.Name, boolean(control.Hidden));
    }
    // The strings hold members only and get their braces here, so a property that no control has
    // still comes out as a valid empty object.
    return "{\"texts\":{" + texts + "},\"checked\":{" + checked + "},\"positions\":{" + positions +
           "},\"captions\":{" + captions + "},\"usable\":{" + usable + "},\"hidden\":{" + hidden + "},\"focus\":" + JsonQuoted(snapshot.Focus) +
           ",\"errorBox\":" + JsonQuoted(snapshot.ErrorBox) + ",\"description\":" + JsonQuoted(snapshot.Description) +
           ",\"soundPlaying\":" + boolean(snapshot.SoundPlaying) + "}";
}

}  // namespace lumidip
