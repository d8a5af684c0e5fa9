// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A diagram of the intro page wider than the column scrolls in its own box (intro.css);
// while it does, the box is a stop of the Tab key, so that the arrow keys scroll it too,
// in every engine.
(() => {
    const boxes = [...document.querySelectorAll('.intro-diagram')];
    const scrolls = (box) => getComputedStyle(box).overflowX === 'auto' && box.scrollWidth > box.clientWidth;
    const observer = new ResizeObserver(() => {
        for (const box of boxes) {
            if (!scrolls(box)) {
                box.removeAttribute('tabindex');
            } else if (!box.hasAttribute('tabindex')) {
                box.setAttribute('tabindex', '0');
            }
        }
    });
    for (const box of boxes) {
        observer.observe(box);
    }
})();
