// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "tests/web/reference/window_player.h"

#include <algorithm>
#include <stdexcept>

#include "model/presets.h"
#include "ui/handler_by_name.h"
#include "ui/layout.h"

namespace lumidip::web {
namespace {

// Plays scripted actions on the window by calling the handler behind each control and gathering
// the error texts. The constructor runs start-up first, so Play always meets a window past
// FormCreate and Button7Click. Each handler call is followed by Handled, which stores the error
// text before a later handler can change it.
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
    Handled();
    window_.Button7Click();
    Handled();
}

void WindowPlayer::Play(const Action& action)
{
    if (action.Verb == "planet") {
        const std::string& radioButton = Argument(action, 0);
        // An unknown name is refused here, before it reaches the window.
        if (PresetOf(radioButton) == nullptr) {
            throw std::invalid_argument("no planet " + radioButton);
        }
        Click(window_, radioButton);
        Handled();
    } else if (action.Verb == "field") {
        window_.Type(Argument(action, 0), Argument(action, 1));
    } else if (action.Verb == "check") {
        // Only the exact text "1" ticks the box; anything else unticks it.
        window_.Tick(Argument(action, 0), Argument(action, 1) == "1");
    } else if (action.Verb == "yzoom") {
        Moved("ScrollBar1", std::stoi(Argument(action, 0)));
    } else if (action.Verb == "xzoom") {
        Moved("ScrollBar2", std::stoi(Argument(action, 0)));
    } else if (action.Verb == "compute") {
        window_.Button1Click();
        Handled();
    } else if (action.Verb == "clear") {
        window_.Button4Click();
        Handled();
    } else if (action.Verb != "show") {
        // "show" passes the chain without effect, so only a verb not listed here throws.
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
    // With no preset's button checked the result is an empty view.
    return {};
}

// A bar stops at its ends and raises a change only when its position really changes.
void WindowPlayer::Moved(std::string_view scrollBar, int position)
{
    const layout::BarRange range = layout::ControlNamed(scrollBar).Range;
    const int bounded = std::clamp(position, range.Minimum, range.Maximum);
    // With a range of 10 to 100, a request for 250 becomes 100, and a bar already at 100 raises
    // nothing.
    if (bounded != window_.Position(scrollBar)) {
        Change(window_, scrollBar, bounded);
        Handled();
    }
}

void WindowPlayer::Handled()
{
    if (!window_.ErrorBoxText().empty()) {
        messages_.push_back(window_.ErrorBoxText());
    }
}

}  // namespace lumidip::web
