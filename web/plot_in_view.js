// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// After the picture changes, the page scrolls so that the whole plot shows with the control
// that changed it, where the viewport holds both; where it cannot, the plot's description
// tells a screen reader what changed, and the page stays where the student is. Never while
// a pointer is down or a key repeats, which would move the page under the press: then on
// its release.

const PlotInView = (() => {
    let pressing = false;
    let repeating = false;
    // The plot's canvas while a change waits for the release.
    let waiting = null;

    function reveal(canvas) {
        const plot = canvas.getBoundingClientRect();
        const control = document.activeElement;
        const used = control !== null && control !== document.body ? control.getBoundingClientRect() : plot;
        const top = Math.min(plot.top, used.top);
        const bottom = Math.max(plot.bottom, used.bottom);
        if (bottom - top > window.innerHeight) {
            return;
        }
        const by = top < 0 ? top : Math.max(0, bottom - window.innerHeight);
        if (by !== 0) {
            window.scrollBy(0, by);
        }
    }

    function release() {
        if (waiting !== null && !pressing && !repeating) {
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
    document.addEventListener('keydown', (event) => {
        repeating = event.repeat;
    }, true);
    document.addEventListener('keyup', () => {
        repeating = false;
        release();
    }, true);

    return {
        bring(canvas) {
            waiting = canvas;
            release();
        },
    };
})();
