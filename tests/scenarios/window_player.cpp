// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/scenarios/window_player.h"

#include <algorithm>
#include <stdexcept>

#include "model/presets.h"
#include "ui/keys.h"
#include "ui/layout.h"

namespace lumidip::scenarios {
namespace {

// Names the count the verb would need: a "field" action with only its edit fails at index 1 with
// "field needs 2 argument(s)". The reference lives only as long as the action.
const std::string& Argument(const Action& action, std::size_t index)
{
    if (index >= action.Arguments.size()) {
        throw std::invalid_argument(action.Verb + " needs " + std::to_string(index + 1) + " argument(s)");
    }
    return action.Arguments[index];
}

}  // namespace

WindowPlayer::WindowPlayer(char32_t separator) : window_(separator)
{
    window_.FormCreate();
    // No control was worked yet, so the focus is where FormCreate sends it, or empty; an error box
    // raised by then is collected too.
    Handled({});
}

void WindowPlayer::Play(const Action& action)
{
    if (action.Verb == "start") {
        Worked("Button7");
    } else if (action.Verb == "info") {
        Worked("Button5");
    } else if (action.Verb == "planet") {
        const std::string& radioButton = Argument(action, 0);
        // The layout table knows controls of every kind, so this check comes first: a name without
        // a preset throws instead of being clicked.
        if (PresetOf(radioButton) == nullptr) {
            throw std::invalid_argument("no planet " + radioButton);
        }
        // The name comes from the layout table, not from the action: focus_ is only a view and
        // outlives this call, while the action's string may be gone by the next step. The branches
        // below do the same.
        Worked(layout::ControlNamed(radioButton).Name);
    } else if (action.Verb == "field") {
        const std::string_view edit = layout::ControlNamed(Argument(action, 0)).Name;
        window_.Type(edit, Argument(action, 1));
        // Typing sets the focus directly and does not go through Handled, so no error box is read
        // here.
        focus_ = edit;
    } else if (action.Verb == "check") {
        const std::string_view checkBox = layout::ControlNamed(Argument(action, 0)).Name;
        // Only "1" means checked; any other text means unchecked.
        const bool checked = Argument(action, 1) == "1";
        // A box already in the wanted state is left alone, and the focus stays where it was.
        if (window_.Checked(checkBox) != checked) {
            window_.Tick(checkBox, checked);
            focus_ = checkBox;
        }
    } else if (action.Verb == "yzoom") {
        // std::stoi throws std::invalid_argument for text that is no number and std::out_of_range
        // for one too large for int.
        Moved("ScrollBar1", std::stoi(Argument(action, 0)));
    } else if (action.Verb == "xzoom") {
        Moved("ScrollBar2", std::stoi(Argument(action, 0)));
    } else if (action.Verb == "wheel") {
        const std::string_view bar = layout::ControlNamed(Argument(action, 0)).Name;
        focus_ = bar;
        // Unlike Moved, this hands the amount to the window unclamped, and Handled follows whether
        // or not the bar moved. Fractions of a step are allowed.
        window_.Wheel(bar, std::stod(Argument(action, 1)));
        Handled(bar);
    } else if (action.Verb == "compute") {
        Worked("Button1");
    } else if (action.Verb == "clear") {
        Worked("Button4");
    } else if (action.Verb == "clipboard") {
        Worked("Button6");
        // The argument is optional, so its presence is tested before Argument, which would throw.
        // The refusal is a second event after the click, with its own Handled.
        if (!action.Arguments.empty() && Argument(action, 0) == "refused") {
            window_.ClipboardRefused();
            Handled("Button6");
        }
    } else if (action.Verb == "sound") {
        PlaySoundStep(Argument(action, 0));
    } else if (action.Verb == "focus") {
        // Only a current Tab stop can be focused, so an unchecked radio button of a group throws.
        // The view kept is the stop's, not the argument's.
        const std::vector<std::string_view> stops = TabStops();
        const auto stop = std::find(stops.begin(), stops.end(), Argument(action, 0));
        if (stop == stops.end()) {
            throw std::invalid_argument(Argument(action, 0) + " is no Tab stop now");
        }
        focus_ = *stop;
    } else if (action.Verb == "key") {
        Pressed(Argument(action, 0));
    } else if (action.Verb != "show") {
        // "show" passes through and changes nothing.
        throw std::invalid_argument("unknown action " + action.Verb);
    }
}

std::string_view WindowPlayer::Planet() const
{
    for (const PlanetPreset& row : PlanetPresets) {
        if (window_.Checked(row.RadioButton)) {
            return row.RadioButton;
        }
    }
    return {};
}

std::vector<std::string_view> WindowPlayer::TabStops() const
{
    // A stop of several controls is a radio group, which Tab enters at its checked button.
    std::vector<std::string_view> stops;
    for (const layout::TabStop& stop : layout::TabStops()) {
        for (const std::string_view name : stop) {
            // A control alone in its stop needs only to be usable, so an unchecked check box is
            // still visited. In a group the checked button alone counts, and a group with none
            // checked gives no stop.
            if (window_.Usable(name) && (stop.size() == 1 || window_.Checked(name))) {
                stops.push_back(name);
            }
        }
    }
    return stops;
}

void WindowPlayer::Worked(std::string_view control)
{
    // The click comes first, because Handled reads the focus target and the error box that it
    // leaves behind.
    window_.Click(control);
    Handled(control);
}

// A bar stops at its ends and raises a change only when its position really changes.
void WindowPlayer::Moved(std::string_view scrollBar, int position)
{
    // The bar takes the focus even if its position stays the same.
    focus_ = scrollBar;
    const layout::BarRange range = layout::ControlNamed(scrollBar).Range;
    const int bounded = std::clamp(position, range.Minimum, range.Maximum);
    if (bounded != window_.Position(scrollBar)) {
        window_.Change(scrollBar, bounded);
        Handled(scrollBar);
    }
}

// Tab walks the stops, as both faces' toolkits do; every other key does what the key
// table says on the focused control.
void WindowPlayer::Pressed(std::string_view key)
{
    const std::vector<std::string_view> stops = TabStops();
    const auto at = std::find(stops.begin(), stops.end(), focus_);
    // A focus that is no stop now falls through to the key table. Finding it also proves that
    // stops is not empty, which the remainder below needs.
    if ((key == "Tab" || key == "Shift+Tab") && at != stops.end()) {
        // Going back adds size - 1 instead of subtracting 1, which would wrap below zero in an
        // unsigned type. With five stops, Shift+Tab from 0 gives 4, and Tab from 4 gives 5 % 5 =
        // 0.
        const auto forward = static_cast<std::size_t>(at - stops.begin()) + (key == "Tab" ? 1 : stops.size() - 1);
        focus_ = stops[forward % stops.size()];
        return;
    }
    // A key the table does not list for this kind of control is a mistake in the scenario, so it
    // throws instead of passing unnoticed.
    if (keys::ActionOf(layout::ControlNamed(focus_).Kind, key) == keys::KeyAction::None) {
        throw std::invalid_argument("no key " + std::string(key) + " on " + std::string(focus_));
    }
    // A key of the table the window does not take now (Escape in silence) is the
    // toolkit's, which does nothing with it here.
    if (!window_.TakesKey(focus_, key)) {
        return;
    }
    const std::string_view worked = focus_;
    window_.Key(worked, key);
    Handled(worked);
}

void WindowPlayer::PlaySoundStep(std::string_view step)
{
    const std::string_view button = layout::ControlFor(layout::Purpose::Sound).Name;
    if (step == "play" || step == "stop") {
        // One button both plays and stops, so a click in the wrong state would do the opposite.
        // "play" needs silence and "stop" needs sound: "play" while playing compares true with
        // false and throws.
        if (window_.SoundPlaying() != (step == "stop")) {
            throw std::invalid_argument("sound " + std::string(step) + " while the button shows " +
                                        std::string(window_.Caption(button)));
        }
        Worked(button);
    } else if (step == "end") {
        window_.SoundEnded();
        // The end of the sound is no work on a control, so the current focus is passed and stays
        // unless the window names a target.
        Handled(focus_);
    } else if (step == "refused") {
        window_.SoundRefused();
        Handled(focus_);
    } else {
        throw std::invalid_argument("no sound step " + std::string(step));
    }
}

// The focus goes where the handler sends it, or stays on the control worked.
void WindowPlayer::Handled(std::string_view worked)
{
    focus_ = window_.FocusTarget().empty() ? worked : window_.FocusTarget();
    // Appends whatever text stands now, so call this once per event: a second call with nothing in
    // between would list the same message twice.
    if (!window_.ErrorBoxText().empty()) {
        messages_.push_back(window_.ErrorBoxText());
    }
}

}  // namespace lumidip::scenarios
