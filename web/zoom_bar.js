// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A horizontal zoom bar as the desktop has it: an arrow button at each end, the groove,
// and a thumb of fixed length (the bars have no page size), each part of the layout
// table's size (PageTable.zoomBar). Its steps are the table's too (data-single-step,
// data-page-step): the arrows step by the single step and
// clicks on the groove by the page step, each repeating while held, after the delay and
// at the interval of the desktop's style (the platform's convention, which stays the
// face's); the thumb follows a mouse, pen or finger, and a middle click puts it under the
// pointer; a finger steps only on an arrow, since on the groove it may scroll the page.
// Every change of the position by the pointer calls onChange once, with the new
// position; a turn of the wheel that the core gives the bar goes to onWheel in notches, up
// positive, and the keys to the core's key table (web/form.js); show() puts the thumb
// where the window says without calling either.

class ZoomBar {
    // Where the thumb may lie, in the bar's own pixels: from the sub arrow's edge to the
    // add arrow's (as far from the bar's end), its border over each arrow's, and the
    // thumb's length.
    static grooveStart = PageTable.zoomBar.arrowWidth - PageTable.zoomBar.thumbOverlap;
    static thumbLength = PageTable.zoomBar.thumbLength;
    static repeatDelay = 500;
    static repeatInterval = 50;

    constructor(element, onChange, onWheel) {
        this.element = element;
        this.grooveEnd = element.offsetWidth - ZoomBar.grooveStart;
        this.thumb = element.querySelector('.thumb');
        this.minimum = Number(element.getAttribute('aria-valuemin'));
        this.maximum = Number(element.getAttribute('aria-valuemax'));
        this.value = Number(element.getAttribute('aria-valuenow'));
        this.singleStep = Number(element.dataset.singleStep);
        this.pageStep = Number(element.dataset.pageStep);
        this.onChange = onChange;
        this.onWheel = onWheel;
        this.press = null;
        this.placeThumb();

        element.addEventListener('pointerdown', (event) => this.pointerDown(event));
        element.addEventListener('pointermove', (event) => this.pointerMove(event));
        element.addEventListener('pointerup', () => this.endPress());
        element.addEventListener('pointercancel', () => this.endPress());
        element.addEventListener('lostpointercapture', () => this.endPress());
        element.addEventListener('wheel', (event) => this.wheel(event), { passive: false });
    }

    get span() {
        return this.grooveEnd - ZoomBar.grooveStart - ZoomBar.thumbLength;
    }

    setValue(value) {
        const bounded = Math.min(this.maximum, Math.max(this.minimum, value));
        if (bounded === this.value) {
            return;
        }
        this.show(bounded);
        this.onChange(bounded);
    }

    show(value) {
        if (value === this.value) {
            return;
        }
        this.value = value;
        this.element.setAttribute('aria-valuenow', String(value));
        this.placeThumb();
    }

    // Ends a press on an arrow, the groove or the thumb as if the button went up: the
    // error box takes the pointer, and a repeating arrow must not go on behind it.
    endPress() {
        if (this.press === null) {
            return;
        }
        clearTimeout(this.press.timer);
        if (this.element.hasPointerCapture(this.press.pointerId)) {
            this.element.releasePointerCapture(this.press.pointerId);
        }
        this.press = null;
    }

    // Rounded as the desktop's style rounds, so the thumb lies on the same pixel.
    thumbOffset() {
        const range = this.maximum - this.minimum;
        const span = this.span;
        const p = this.value - this.minimum;
        if (range > span) {
            return Math.floor((2 * p * span + range) / (2 * range));
        }
        const div = Math.floor(span / range);
        const mod = span % range;
        return p * div + Math.floor((2 * p * mod + range) / (2 * range));
    }

    valueAtOffset(offset) {
        const range = this.maximum - this.minimum;
        const span = this.span;
        if (offset <= 0) {
            return this.minimum;
        }
        if (offset >= span) {
            return this.maximum;
        }
        if (span > range) {
            return this.minimum + Math.floor((2 * offset * range + span) / (2 * span));
        }
        const div = Math.floor(range / span);
        const mod = range % span;
        return this.minimum + offset * div + Math.floor((2 * offset * mod + span) / (2 * span));
    }

    placeThumb() {
        this.thumb.style.left = `${ZoomBar.grooveStart + this.thumbOffset()}px`;
    }

    // The pointer's place in the bar's own pixels, whatever the page's scale.
    pixelAt(event) {
        const box = this.element.getBoundingClientRect();
        return Math.floor((event.clientX - box.left) * this.element.offsetWidth / box.width);
    }

    // What lies under a pixel: -1 or +1 for the parts that step down or up (an arrow or
    // the groove beside the thumb), 0 for the thumb.
    partAt(x) {
        const thumbStart = ZoomBar.grooveStart + this.thumbOffset();
        if (x < thumbStart) {
            return -1;
        }
        return x < thumbStart + ZoomBar.thumbLength ? 0 : 1;
    }

    // The main button steps or takes the thumb; the middle button puts the thumb's centre
    // under the pointer at once and then drags it.
    pointerDown(event) {
        if ((event.button !== 0 && event.button !== 1) || this.press !== null) {
            return;
        }
        const x = this.pixelAt(event);
        const onArrow = x < ZoomBar.grooveStart || x >= this.grooveEnd;
        if (event.button === 1 && onArrow) {
            return;
        }
        event.preventDefault();
        this.element.focus({ preventScroll: true });
        this.element.setPointerCapture(event.pointerId);
        if (event.button === 1) {
            const grab = ZoomBar.thumbLength / 2;
            this.press = { pointerId: event.pointerId, grab, timer: 0 };
            this.setValue(this.valueAtOffset(x - ZoomBar.grooveStart - grab));
            return;
        }
        const part = this.partAt(x);
        // A finger on the groove may be the start of a swipe that scrolls the page.
        if (part !== 0 && !onArrow && event.pointerType === 'touch') {
            return;
        }
        if (part === 0) {
            this.press = { pointerId: event.pointerId, grab: x - ZoomBar.grooveStart - this.thumbOffset(), timer: 0 };
            return;
        }
        this.press = { pointerId: event.pointerId, step: part, size: onArrow ? this.singleStep : this.pageStep, onArrow, x,
            timer: 0 };
        this.step(ZoomBar.repeatDelay);
    }

    // One step of a held arrow or groove, then the next after `delay`. A held groove
    // stops once the thumb has reached the pointer; either stops while the pointer is off
    // the part it pressed.
    step(delay) {
        const press = this.press;
        const x = press.x;
        const stillOn = press.onArrow
            ? (press.step < 0 ? x < ZoomBar.grooveStart : x >= this.grooveEnd)
            : !(x < ZoomBar.grooveStart || x >= this.grooveEnd) && this.partAt(x) === press.step;
        if (stillOn) {
            this.setValue(this.value + press.step * press.size);
        }
        // The change may have opened the error box, which ends the press.
        if (this.press === press) {
            press.timer = setTimeout(() => this.step(ZoomBar.repeatInterval), delay);
        }
    }

    pointerMove(event) {
        if (this.press === null || event.pointerId !== this.press.pointerId) {
            return;
        }
        const x = this.pixelAt(event);
        if ('grab' in this.press) {
            this.setValue(this.valueAtOffset(x - ZoomBar.grooveStart - this.press.grab));
        } else {
            this.press.x = x;
        }
    }

    // Whether the turn is the bar's is the core's to say, by whether the page is taller
    // than its viewport and by the turn's axis, the larger of its deltas; a turn it is not
    // stays the browser's, which scrolls the page. A notch is 100 pixels, 3 lines or 1
    // page of the browser's wheel delta.
    wheel(event) {
        const page = document.scrollingElement;
        const scrolls = page.scrollHeight > page.clientHeight;
        const axis = Math.abs(event.deltaX) > Math.abs(event.deltaY) ? 'sideways' : 'vertical';
        if (!PageTable.wheelTurnsBar[scrolls ? 'scrolling' : 'fixed'][axis]) {
            return;
        }
        event.preventDefault();
        const perNotch = [100, 3, 1][event.deltaMode] ?? 100;
        if (event.deltaY !== 0) {
            this.onWheel(-event.deltaY / perNotch);
        }
    }
}
