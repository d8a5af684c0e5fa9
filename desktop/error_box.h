// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <exception>
#include <string_view>

#include <QWidget>

#include "model/error.h"

namespace lumidip {

// The error box: error icon, one OK button, the application title as its caption, and
// the text as plain text, exactly as given: a field's text quoted in it shows as typed,
// markup and all.
void ShowErrorBox(QWidget* parent, std::string_view text);

// Runs the face's part of one event. Exceptions must not pass through Qt's event loop:
// what the core did not catch itself ends here in the error box, and the program goes on.
template <typename Body>
void Guarded(QWidget* parent, Body body)
{
    try {
        body();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, WithFullStop(error.what()));
    }
}

}  // namespace lumidip
