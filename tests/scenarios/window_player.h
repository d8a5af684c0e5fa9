// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/scenarios/action_script.h"
#include "ui/window.h"

namespace lumidip::scenarios {

// The core's window, the one both faces show, driven by a user's actions as the faces'
// tests play them: from start-up on, the intro page showing. It follows the focus as
// the faces move it (to the control worked, unless the handler sends it elsewhere), and
// the error boxes become the list of their messages.
class WindowPlayer {
public:
    explicit WindowPlayer(char32_t separator);

    // Throws std::invalid_argument for an action the window has no control for.
    void Play(const Action& action);

    Window& Form() { return window_; }
    const Window& Form() const { return window_; }
    // The planet's radio button that is checked.
    std::string_view Planet() const;
    std::string_view Focus() const { return focus_; }
    // The controls Tab visits now, in its order: those that can be used, each radio
    // group at its checked button.
    std::vector<std::string_view> TabStops() const;
    const std::vector<std::string>& Messages() const { return messages_; }
    void ForgetMessages() { messages_.clear(); }

private:
    void Worked(std::string_view control);
    void Moved(std::string_view scrollBar, int position);
    void Pressed(std::string_view key);
    void PlaySoundStep(std::string_view step);
    void Handled(std::string_view worked);

    Window window_;
    std::string_view focus_;
    std::vector<std::string> messages_;
};

}  // namespace lumidip::scenarios
