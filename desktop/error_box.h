// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <exception>
#include <string_view>

#include <QWidget>

namespace lumidip {

// The error box: error icon, one OK button, the application title as its caption, and
// the message with its full stop (WithFullStop).
void ShowErrorBox(QWidget* parent, std::string_view message);

// Runs one event handler. Exceptions must not pass through Qt's event loop, so an error
// ends the handler here, is shown in the error box, and the program goes on with the
// state as the handler left it.
template <typename Handler>
void Guarded(QWidget* parent, Handler handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, error.what());
    }
}

}  // namespace lumidip
