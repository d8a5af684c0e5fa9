// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// A page as the tests work it, the same in every engine: the engine's adapter brings the
// input a user makes (pointer, keys, touch), scripts in the page, screenshots and what
// the engine reports of the page; everything else is read off the page by script.
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs in the page: where a click on the element lands, once it can take one — shown,
// enabled, and the topmost thing at its centre, scrolled into view first as a user would.
function clickablePoint(selector) {
    const element = document.querySelector(selector);
    if (element === null || element.disabled || !element.checkVisibility()) {
        return null;
    }
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = element.getBoundingClientRect();
    const x = box.x + box.width / 2;
    const y = box.y + box.height / 2;
    const hit = document.elementFromPoint(x, y);
    return hit !== null && element.contains(hit) ? { x, y } : null;
}

// Runs in the page: the field's text replaced as a user replaces it, through the
// browser's own editing and its input events.
function fillField({ selector, text }) {
    const field = document.querySelector(selector);
    field.focus();
    field.select();
    document.execCommand(text === '' ? 'delete' : 'insertText', false, text);
    return field.value;
}

export class Page {
    constructor(tab) {
        this.tab = tab;
        // The URLs the page asked for, where the engine reports them; else null.
        this.requests = tab.requests;
        const at = (x, y) => ({ type: 'move', x: Math.round(x), y: Math.round(y) });
        this.mouse = {
            move: (x, y) => tab.pointer([at(x, y)]),
            // button: 'left' or 'middle'.
            down: (button = 'left') => tab.pointer([{ type: 'down', button }]),
            up: (button = 'left') => tab.pointer([{ type: 'up', button }]),
            click: (x, y) => tab.pointer([at(x, y), { type: 'down', button: 'left' }, { type: 'up', button: 'left' }]),
            // The wheel turned over a point by deltaY pixels, negative away from the user.
            wheel: (x, y, deltaY) => tab.wheel(Math.round(x), Math.round(y), deltaY),
        };
    }

    // fn(arg) run in the page, or the text of an expression; its value, awaited, comes
    // back through JSON in every engine, so undefined stays undefined.
    async evaluate(fn, arg) {
        const call = typeof fn === 'string' ? fn : `(${fn})(${JSON.stringify(arg)})`;
        const json = await this.tab.evaluate(`Promise.resolve(${call}).then((value) => JSON.stringify({ value }))`);
        return JSON.parse(json).value;
    }

    // The first truthy value of fn(arg), asked again and again until the time is up. While
    // the page reloads, a question may find no document to run in: with reloading, that
    // counts as not yet.
    async waitFor(fn, arg, { timeout = 10000, what = fn.name, reloading = false } = {}) {
        for (const end = Date.now() + timeout; ;) {
            const value = await this.evaluate(fn, arg).catch((error) => {
                if (!reloading) {
                    throw error;
                }
                return undefined;
            });
            if (value) {
                return value;
            }
            if (Date.now() > end) {
                throw new Error(`waited ${timeout} ms in vain for ${what}`);
            }
            await sleep(25);
        }
    }

    async click(selector) {
        const { x, y } = await this.waitFor(clickablePoint, selector, { what: `${selector} to take a click` });
        await this.mouse.click(x, y);
    }

    async fill(selector, text) {
        const value = await this.evaluate(fillField, { selector, text });
        if (value !== text) {
            throw new Error(`${selector} holds ${JSON.stringify(value)} after filling in ${JSON.stringify(text)}`);
        }
    }

    focus(selector) {
        return this.evaluate((s) => document.querySelector(s).focus(), selector);
    }

    // A key or a combination as 'Shift+Tab', 'Control+A'.
    press(key) {
        return this.tab.press([key]);
    }

    // Keys one after another as a user types them, in as few requests to the engine as it
    // takes: a bar moved across its range is hundreds of them.
    pressEach(keys) {
        return this.tab.press(keys);
    }

    type(text) {
        return this.tab.type(text);
    }

    // A finger put down at the first point, moved through the others and lifted.
    touchDrag(points) {
        return this.tab.touch(points.map(({ x, y }) => ({ x: Math.round(x), y: Math.round(y) })));
    }

    value(selector) {
        return this.evaluate((s) => document.querySelector(s).value, selector);
    }

    isVisible(selector) {
        return this.evaluate((s) => {
            const element = document.querySelector(s);
            return element !== null && element.checkVisibility() && element.getClientRects().length > 0;
        }, selector);
    }

    isEnabled(selector) {
        return this.evaluate((s) => !document.querySelector(s).disabled, selector);
    }

    innerText(selector) {
        return this.evaluate((s) => document.querySelector(s).innerText, selector);
    }

    count(selector) {
        return this.evaluate((s) => document.querySelectorAll(s).length, selector);
    }

    box(selector) {
        return this.evaluate((s) => {
            const { x, y, width, height } = document.querySelector(s).getBoundingClientRect();
            return { x, y, width, height };
        }, selector);
    }

    // The viewport's new size in CSS px, as a resized window or a turned tablet gives it.
    resize(viewport) {
        return this.tab.resize(viewport);
    }

    // The device pixels per CSS px from now on, as another screen changes them, the
    // viewport's size in CSS px kept; or, as a zoom does, with the viewport's new size.
    setDeviceScaleFactor(ratio, viewport) {
        return this.tab.setDeviceScaleFactor(ratio, viewport);
    }

    // The processor slowed by the rate for this page (see lacks.cpuThrottling).
    throttleCpu(rate) {
        return this.tab.throttleCpu(rate);
    }

    // The viewport as a PNG.
    screenshot() {
        return this.tab.screenshot();
    }

    // What the page threw, as far as the engine tells.
    errors() {
        return this.tab.errors();
    }

    // A control's name to a screen reader, where the engine hands it out.
    accessibleName(selector) {
        return this.tab.accessibleName(selector);
    }

    // The accessibility tree's nodes as { role, name, description }, where the engine
    // hands it out.
    accessibilityTree() {
        return this.tab.accessibilityTree();
    }

    // Why the engine would not install the page as an app, where it tells.
    installabilityErrors() {
        return this.tab.installabilityErrors();
    }

    isClosed() {
        return this.tab.isClosed();
    }

    close() {
        return this.tab.close();
    }
}
