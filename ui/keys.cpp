// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "ui/enum_names.h"

namespace lumidip::keys {
namespace {

using layout::ControlKind;

// ActionOf takes the first row that matches both kind and key, so a second row for the same pair
// would have no effect on it. A kind without rows, such as a label, answers None for each key. The
// rows live as long as the program, which Bindings and NameInTable rely on when they hand out
// views into them.
constexpr std::array Table{
    // Enter presses the focused button as Space does, also outside a dialog.
    KeyBinding{ControlKind::Button, "Enter", KeyAction::Press},
    KeyBinding{ControlKind::Button, "Space", KeyAction::Press},
    KeyBinding{ControlKind::CheckBox, "Space", KeyAction::Toggle},
    // The planets go by their order in the Tab stop, not by their places on screen, and
    // stop at either end rather than wrap round.
    KeyBinding{ControlKind::RadioButton, "Up", KeyAction::Previous},
    KeyBinding{ControlKind::RadioButton, "Left", KeyAction::Previous},
    KeyBinding{ControlKind::RadioButton, "Down", KeyAction::Next},
    KeyBinding{ControlKind::RadioButton, "Right", KeyAction::Next},
    // Right raises a horizontal bar as Up does, unlike a stock horizontal scroll bar.
    KeyBinding{ControlKind::ScrollBar, "Left", KeyAction::StepDown},
    KeyBinding{ControlKind::ScrollBar, "Down", KeyAction::StepDown},
    KeyBinding{ControlKind::ScrollBar, "Right", KeyAction::StepUp},
    KeyBinding{ControlKind::ScrollBar, "Up", KeyAction::StepUp},
    KeyBinding{ControlKind::ScrollBar, "PageDown", KeyAction::PageDown},
    KeyBinding{ControlKind::ScrollBar, "PageUp", KeyAction::PageUp},
    KeyBinding{ControlKind::ScrollBar, "Home", KeyAction::ToMinimum},
    KeyBinding{ControlKind::ScrollBar, "End", KeyAction::ToMaximum},
    // The sound's keys on every kind of control that takes the focus.
    KeyBinding{ControlKind::Button, SoundKey, KeyAction::Listen},
    KeyBinding{ControlKind::CheckBox, SoundKey, KeyAction::Listen},
    KeyBinding{ControlKind::RadioButton, SoundKey, KeyAction::Listen},
    KeyBinding{ControlKind::ScrollBar, SoundKey, KeyAction::Listen},
    KeyBinding{ControlKind::Edit, SoundKey, KeyAction::Listen},
    KeyBinding{ControlKind::ResultEdit, SoundKey, KeyAction::Listen},
    KeyBinding{ControlKind::Button, "Escape", KeyAction::Silence},
    KeyBinding{ControlKind::CheckBox, "Escape", KeyAction::Silence},
    KeyBinding{ControlKind::RadioButton, "Escape", KeyAction::Silence},
    KeyBinding{ControlKind::ScrollBar, "Escape", KeyAction::Silence},
    KeyBinding{ControlKind::Edit, "Escape", KeyAction::Silence},
    KeyBinding{ControlKind::ResultEdit, "Escape", KeyAction::Silence},
};

}  // namespace

std::span<const KeyBinding> Bindings()
{
    // The span points into the table itself, so nothing is copied and the caller may keep it.
    return Table;
}

KeyAction ActionOf(ControlKind kind, std::string_view key)
{
    // The key must match letter for letter, modifiers included: "Ctrl+Enter" on a button finds no
    // row and gives None, though "Enter" alone presses it.
    const auto row = std::find_if(Table.begin(), Table.end(), [kind, key](const KeyBinding& binding) {
        return binding.Kind == kind && binding.Key == key;
    });
    return row == Table.end() ? KeyAction::None : row->Action;
}

std::string Chord(Held held, std::string_view key)
{
    std::string chord;
    // The first entry is spelled as a pair to fix the type of the list; the others follow it.
    // Their order is the order in the name: Ctrl and Shift with Enter add "Ctrl+", then "Shift+",
    // then the key. "Shift+Ctrl+Enter" would match no row.
    for (const auto& [down, modifier] : {std::pair{held.Alt, "Alt+"}, {held.Ctrl, "Ctrl+"}, {held.Meta, "Meta+"},
                                         {held.Shift, "Shift+"}}) {
        if (down) {
            chord += modifier;
        }
    }
    return chord.append(key);
}

std::string_view NameInTable(std::string_view key)
{
    for (const KeyBinding& binding : Table) {
        if (binding.Key == key) {
            // This gives back the row's view and not the argument, whose characters may be gone
            // once the caller's string is.
            return binding.Key;
        }
    }
    // The error box is asked after the table, so that a key it alone names would be found as well.
    // An unknown key gives an empty view.
    const auto closing = std::find(ErrorBoxKeys.begin(), ErrorBoxKeys.end(), key);
    return closing == ErrorBoxKeys.end() ? std::string_view() : *closing;
}

bool ClosesErrorBox(std::string_view key)
{
    return std::find(ErrorBoxKeys.begin(), ErrorBoxKeys.end(), key) != ErrorBoxKeys.end();
}

bool RepeatsWhenHeld(KeyAction action)
{
    // The actions that happen once are listed here, so a new KeyAction repeats while its key is
    // held unless it is added to them.
    return action != KeyAction::None && action != KeyAction::Press && action != KeyAction::Toggle &&
           action != KeyAction::Listen && action != KeyAction::Silence;
}

std::string_view ActionName(KeyAction action)
{
    // Names are paired with their values and not derived from the enum, so a new action needs its
    // own row here.
    static constexpr auto Names = std::to_array<EnumName<KeyAction>>({
        {KeyAction::None, "none"},
        {KeyAction::Press, "press"},
        {KeyAction::Toggle, "toggle"},
        {KeyAction::Previous, "previous"},
        {KeyAction::Next, "next"},
        {KeyAction::StepDown, "stepDown"},
        {KeyAction::StepUp, "stepUp"},
        {KeyAction::PageDown, "pageDown"},
        {KeyAction::PageUp, "pageUp"},
        {KeyAction::ToMinimum, "toMinimum"},
        {KeyAction::ToMaximum, "toMaximum"},
        {KeyAction::Listen, "listen"},
        {KeyAction::Silence, "silence"},
    });
    return NameOf(Names, action);
}

int PositionAfter(const layout::BarRange& range, int position, KeyAction action)
{
    int moved = position;
    switch (action) {
    case KeyAction::StepDown:
        moved = position - range.SingleStep;
        break;
    case KeyAction::StepUp:
        moved = position + range.SingleStep;
        break;
    case KeyAction::PageDown:
        moved = position - range.PageStep;
        break;
    case KeyAction::PageUp:
        moved = position + range.PageStep;
        break;
    case KeyAction::ToMinimum:
        moved = range.Minimum;
        break;
    case KeyAction::ToMaximum:
        moved = range.Maximum;
        break;
    default:
        break;
    }
    // One clamp serves each branch: from 22 with a minimum of 20 and a single step of 5, StepDown
    // reaches 17 and ends at 20. An action that moves no bar keeps the position, but one outside
    // the range is still pulled in. Minimum must not exceed Maximum, or std::clamp is undefined.
    return std::clamp(moved, range.Minimum, range.Maximum);
}

int WheelSteps(const layout::BarRange& range, double notches)
{
    // The result is a distance in the bar's units, not a count of steps: one notch with a single
    // step of 5 gives 15. The cap is applied while the value is still a double, so a very large
    // turn is cut to the page step before it becomes an int.
    const double steps = std::min(std::abs(notches) * WheelStepsPerNotch * range.SingleStep,
                                  static_cast<double>(range.PageStep));
    // Rounding goes towards zero: with a single step of 1, 0.5 notches make 1.5 and move by 1,
    // while 0.3 make 0.9 and move by 0. Nothing is remembered between calls, so the caller must
    // gather the small turns itself.
    const int whole = static_cast<int>(std::trunc(steps));
    return notches < 0 ? -whole : whole;
}

bool WheelTurnsBar(bool arrangementScrolls, WheelAxis axis)
{
    return !arrangementScrolls && axis == WheelAxis::Vertical;
}

// Walks the stops until one holds the name, then looks one place to either side within that stop
// alone. Next from "RadioButton6" gives "RadioButton1", the last of its group, and Next from there
// stays. A control that is a stop by itself comes back unchanged; a name in no stop, such as a
// label's, throws.
std::string_view RadioButtonAfter(std::string_view radioButton, KeyAction action)
{
    for (const layout::TabStop& stop : layout::TabStops()) {
        const auto at = std::find(stop.begin(), stop.end(), radioButton);
        if (at == stop.end()) {
            continue;
        }
        if (action == KeyAction::Previous && at != stop.begin()) {
            return *(at - 1);
        }
        if (action == KeyAction::Next && at + 1 != stop.end()) {
            return *(at + 1);
        }
        // Reached at either end of the stop, and for actions other than Previous and Next.
        return *at;
    }
    throw std::invalid_argument(std::string(radioButton) + " is in no Tab stop");
}

}  // namespace lumidip::keys
