// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/radio_arrows.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "ui/layout.h"

namespace lumidip {

// Filters the key presses of a group of radio buttons and turns an arrow into focus and a click on
// the neighbour in list order. The list must not be empty, as its first button becomes the parent,
// read before the list is moved into the member. Other keys and modified arrows pass through
// untouched.
RadioArrows::RadioArrows(std::vector<QRadioButton*> buttons) : QObject(buttons.front()), buttons_(std::move(buttons))
{
    for (QRadioButton* button : buttons_) {
        button->installEventFilter(this);
    }
}

bool RadioArrows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    if (press->modifiers() != Qt::NoModifier && press->modifiers() != Qt::KeypadModifier) {
        return false;
    }
    const int key = press->key();
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    const bool on = key == Qt::Key_Down || key == Qt::Key_Right;
    const auto at = std::find(buttons_.begin(), buttons_.end(), watched);
    if ((!back && !on) || at == buttons_.end()) {
        return false;
    }
    const auto count = static_cast<std::ptrdiff_t>(buttons_.size());
    std::ptrdiff_t next = (at - buttons_.begin()) + (on ? 1 : -1);
    if (next < 0 || next >= count) {
        if (layout::ArrowsStopAtTheEnds) {
            // Reporting the press as handled keeps Qt from moving the focus itself.
            return true;
        }
        // Adding the count first avoids a negative remainder: of five buttons, -1 becomes 4 and 5
        // becomes 0.
        next = (next + count) % count;
    }
    QRadioButton* target = buttons_[static_cast<std::size_t>(next)];
    target->setFocus(Qt::TabFocusReason);
    target->click();
    return true;
}

}  // namespace lumidip
