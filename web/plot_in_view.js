// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// After the picture changes, the page scrolls so that the whole plot shows with the control
// that changed it, where the viewport holds both; where it cannot, the plot's description
// tells a screen reader what changed, and the page stays where the student is. Never while
// a pointer or a key is down, which would move the page under the press or let a repeating
// key run on away from it: then on its release.

const PlotInView = (() => {
    let pressing = false;
    let keyDown = false;
    // The plot's canvas while a change waits for the release.
    let waiting = null;

    // By the element at the edge that must move, not by a distance: Firefox scrolls again
    // to the element a script last scrolled into view (the focused control, form.js's
    // revealFocus) whenever the layout changes, until another takes its place.
    function reveal(canvas) {
        const control = document.activeElement !== null && document.activeElement !== document.body
            ? document.activeElement : canvas;
        const [plot, used] = [canvas, control].map((element) => element.getBoundingClientRect());
        if (Math.max(plot.bottom, used.bottom) - Math.min(plot.top, used.top) > window.innerHeight) {
            return;
        }
        if (Math.min(plot.top, used.top) < 0) {
            (plot.top < used.top ? canvas : control).scrollIntoView({ block: 'start', inline: 'nearest' });
        } else if (Math.max(plot.bottom, used.bottom) > window.innerHeight) {
            (plot.bottom > used.bottom ? canvas : control).scrollIntoView({ block: 'end', inline: 'nearest' });
        }
    }

    function release() {
        if (waiting !== null && !pressing && !keyDown) {
            const canvas = waiting;
            waiting = null;
            reveal(canvas);
        }
    }

    for (const [type, down] of [['pointerdown', true], ['pointerup', false], ['pointercancel', false]]) {
        document.addEventListener(type, () => {
            pressing = down;
            release();
        }, true);
    }
    document.addEventListener('keydown', () => {
        keyDown = true;
    }, true);
    document.addEventListener('keyup', () => {
        keyDown = false;
        release();
    }, true);

    return {
        bring(canvas) {
            waiting = canvas;
            release();
        },
    };
})();
