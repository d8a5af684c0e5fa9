// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The key table's name (ui/keys.h) of the key a keyboard event carries: 'Enter', 'Space',
// 'Escape', 'Up', … 'PageUp', 'Home', as the browser names them but for the blank and the
// arrows, each held modifier before it as the table writes a chord: 'Ctrl+Shift+Enter'.
// Whether the table has a name at all is the table's to say.
function keyName(event) {
    const held = [[event.altKey, 'Alt+'], [event.ctrlKey, 'Ctrl+'], [event.metaKey, 'Meta+'], [event.shiftKey, 'Shift+']]
        .filter(([down]) => down).map(([, prefix]) => prefix).join('');
    return held + (event.key === ' ' ? 'Space' : event.key.replace(/^Arrow/, ''));
}
