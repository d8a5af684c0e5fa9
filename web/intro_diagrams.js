// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A box of the intro page that scrolls (intro.css) — a diagram wider than the column, or
// the table's picture box where a reader's spacing makes its words longer than it — is a
// stop of the Tab key while it does, so that the arrow keys scroll it too, in every engine.
(() => {
    const words = document.querySelector('.intro-words');
    const boxes = [...document.querySelectorAll('.intro-diagram'), words.parentElement];
    const scrolls = (box) => {
        const { overflowX, overflowY } = getComputedStyle(box);
        return (overflowX === 'auto' && box.scrollWidth > box.clientWidth)
            || (overflowY === 'auto' && box.scrollHeight > box.clientHeight);
    };
    // The words grow under a reader's spacing while the picture's box keeps its size.
    const observer = new ResizeObserver(() => {
        for (const box of boxes) {
            if (!scrolls(box)) {
                box.removeAttribute('tabindex');
            } else if (!box.hasAttribute('tabindex')) {
                box.setAttribute('tabindex', '0');
            }
        }
    });
    for (const box of [...boxes, words]) {
        observer.observe(box);
    }
})();
