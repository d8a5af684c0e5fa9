// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Takes a panel out of the Tab key's walk, the pointer's reach and what a screen reader
// hears, and puts it back, as the attribute inert does. A browser without inert (Chrome
// before 102, which Chromebooks past their last update keep) gets the same by hand: each
// control that takes the focus leaves the tab order (tabindex -1), the panel leaves the
// accessibility tree (aria-hidden), and the pointer passes through it (page.css,
// [data-inert]); once the panel is usable again each control gets back its own tabindex.

const Inert = (() => {
    const native = 'inert' in HTMLElement.prototype;
    const focusable = 'input, button, select, textarea, a[href], [tabindex]';
    // Each control's tabindex attribute from before the panel was taken out, null for none.
    const tabIndexBefore = new Map();

    function byHand(panel, inert) {
        panel.toggleAttribute('data-inert', inert);
        if (inert) {
            panel.setAttribute('aria-hidden', 'true');
            if (panel.contains(document.activeElement)) {
                document.activeElement.blur();
            }
            for (const control of panel.querySelectorAll(focusable)) {
                if (!tabIndexBefore.has(control)) {
                    tabIndexBefore.set(control, control.getAttribute('tabindex'));
                }
                control.tabIndex = -1;
            }
            return;
        }
        panel.removeAttribute('aria-hidden');
        for (const control of panel.querySelectorAll(focusable)) {
            if (tabIndexBefore.has(control)) {
                const before = tabIndexBefore.get(control);
                if (before === null) {
                    control.removeAttribute('tabindex');
                } else {
                    control.setAttribute('tabindex', before);
                }
                tabIndexBefore.delete(control);
            }
        }
    }

    return {
        of: (panel) => (native ? panel.inert : panel.hasAttribute('data-inert')),
        set(panel, inert) {
            if (native) {
                if (panel.inert !== inert) {
                    panel.inert = inert;
                }
            } else if (panel.hasAttribute('data-inert') !== inert) {
                byHand(panel, inert);
            }
        },
        // The panels the markup writes inert, once they are in the document. Without
        // inert the attribute, which does nothing there, makes way for the hand-made kind,
        // so that only one of the two says whether a panel is out.
        adopt(root) {
            if (!native) {
                for (const panel of root.querySelectorAll('[inert]')) {
                    panel.removeAttribute('inert');
                    byHand(panel, true);
                }
            }
        },
    };
})();
