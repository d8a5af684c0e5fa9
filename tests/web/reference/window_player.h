// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <string>
#include <vector>

#include "tests/web/reference/action_script.h"
#include "ui/window.h"

namespace lumidip::web {

// The core's window, the one both faces show, driven by a user's actions as the browser
// tests play them on the page: from start-up on, with the intro page left as the tests
// leave it. The error boxes become the list of their messages.
class WindowPlayer {
public:
    explicit WindowPlayer(char32_t separator);

    // Throws std::invalid_argument for an action the window has no control for.
    void Play(const Action& action);

    Window& Form() { return window_; }
    const Window& Form() const { return window_; }
    // The planet's radio button that is checked.
    std::string_view Planet() const;
    const std::vector<std::string>& Messages() const { return messages_; }
    void ForgetMessages() { messages_.clear(); }

private:
    void Moved(std::string_view scrollBar, int position);
    void Handled();

    Window window_;
    std::vector<std::string> messages_;
};

}  // namespace lumidip::web
