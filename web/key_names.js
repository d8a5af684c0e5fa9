// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The key table's name (ui/keys.h) of the key a keyboard event carries: 'Enter', 'Space',
// 'Escape', 'Up', … 'PageUp', 'Home', as the browser names them but for the blank and the
// arrows; empty for a key with Alt, Control, Meta or Shift held, which the table never has.
function keyName(event) {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) {
        return '';
    }
    return event.key === ' ' ? 'Space' : event.key.replace(/^Arrow/, '');
}
