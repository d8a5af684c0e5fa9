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

// The face asked the window for something it does not have: the box says so in German,
// and the fault's own words go to the log for the developer.
void ShowFaceFault(QWidget* parent, const std::exception& fault);

// Runs the face's part of one event. Exceptions must not pass through Qt's event loop:
// the core ends its own errors itself, so what comes here is the face's fault, and the
// program goes on.
template <typename Body>
void Guarded(QWidget* parent, Body body)
{
    try {
        body();
    } catch (const std::exception& fault) {
        ShowFaceFault(parent, fault);
    }
}

}  // namespace lumidip
