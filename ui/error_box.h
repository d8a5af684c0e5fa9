// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <exception>

#include <QString>
#include <QWidget>

namespace lumidip {

// The message as the error box shows it: a full stop is appended when the last
// character sorts after "." ("Gleitkommaüberlauf" → "Gleitkommaüberlauf."), not when it
// is "." or sorts before it ("Fertig." and "Fertig!" stay).
QString WithFullStop(QString message);

// The error box: error icon, one OK button, the application title as its caption.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs one event handler. Exceptions must not pass through Qt's event loop, so an error
// ends the handler here, is shown in the error box, and the program goes on with the
// state as the handler left it.
template <typename Handler>
void Guarded(QWidget* parent, Handler handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(parent, QString::fromUtf8(error.what()));
    }
}

}  // namespace lumidip
