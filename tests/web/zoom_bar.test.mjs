// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The zoom bars under the mouse beyond a click: the wheel, the middle button, an arrow
// held down, and a press that an error box ends, each picture checked against the
// core's.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, withSimulation } from './support/browser.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { assertShowsCore, controls, dialogs, dismissDialogs, fields } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs before the page's scripts: the page's timers set and neither run nor cleared yet,
// so that a test sees whether a held arrow still has a step to come. WebKit's driver
// times each script it runs by a timer of its own in the page, of the 30 s script
// timeout, far longer than any of the page's.
function trackTimers() {
    const pending = new Set();
    const set = window.setTimeout.bind(window);
    const clear = window.clearTimeout.bind(window);
    window.setTimeout = (callback, delay, ...rest) => {
        const id = set((...args) => {
            pending.delete(id);
            callback(...args);
        }, delay, ...rest);
        if (!(delay >= 10000)) {
            pending.add(id);
        }
        return id;
    };
    window.clearTimeout = (id) => {
        pending.delete(id);
        clear(id);
    };
    window.lumidipPendingTimers = pending;
}

const withTimers = { initScript: trackTimers };
const pendingTimers = (page) => page.evaluate(() => window.lumidipPendingTimers.size);
// The start-up's own timers have run.
const settled = (page) => page.waitFor(() => window.lumidipPendingTimers.size === 0, undefined, { what: 'no timer pending' });

// A bar's box and its parts' on the screen: its arrows and its thumb.
async function barParts(page, id) {
    return page.evaluate((bar) => {
        const element = document.getElementById(bar);
        const box = (node) => {
            const r = node.getBoundingClientRect();
            return { x: r.x, width: r.width, cx: r.x + r.width / 2, cy: r.y + r.height / 2 };
        };
        return { bar: box(element), add: box(element.querySelector('.add')), thumb: box(element.querySelector('.thumb')) };
    }, id);
}

const position = async (page, bar) => (await controls(page))[bar];
// Where each bar starts, and its steps.
const range = (bar) => layoutTable().controls.find((control) => control.name === bar).range;

// The arrows and the thumb are the table's lengths, and the thumb's way ends where its
// border lies over an arrow's, as on the desktop: both where the style draws the thumb and
// where the script takes a pointer to be on it.
test('the bars\' arrows and thumb are the table\'s sizes, and the thumb goes as far as the table says', async () => {
    await withSimulation(browser, {}, async (page) => {
        const { arrowWidth, thumbLength, thumbOverlap } = layoutTable().zoomBar;
        for (const bar of ['ScrollBar1', 'ScrollBar2']) {
            await page.evaluate((id) => document.getElementById(id).focus(), bar);
            for (const [key, end] of [['Home', 'sub'], ['End', 'add']]) {
                await page.press(key);
                const { bar: whole, sub, add, thumb } = await page.evaluate((id) => {
                    const element = document.getElementById(id);
                    const scale = element.getBoundingClientRect().width / element.offsetWidth;
                    const px = (value) => Math.round((value / scale) * 100) / 100;
                    const box = (node) => {
                        const r = node.getBoundingClientRect();
                        return { left: px(r.left), right: px(r.right), width: px(r.width) };
                    };
                    return { bar: box(element), sub: box(element.querySelector('.sub')),
                        add: box(element.querySelector('.add')), thumb: box(element.querySelector('.thumb')) };
                }, bar);
                assert.deepEqual([sub.width, add.width, thumb.width], [arrowWidth, arrowWidth, thumbLength], bar);
                const gap = end === 'sub' ? thumb.left - whole.left : whole.right - thumb.right;
                assert.equal(gap, arrowWidth - thumbOverlap, `${bar} after ${key}`);
            }
        }
    });
});

test('each notch of the wheel moves the bar under the pointer as the core says, up raising it', async () => {
    await withSimulation(browser, {}, async (page) => {
        const actions = [];
        // A notch is 100 pixels of the browser's wheel.
        for (const [bar, deltaY] of [['ScrollBar1', -100], ['ScrollBar1', -100], ['ScrollBar1', 100],
            ['ScrollBar2', 100], ['ScrollBar2', -100]]) {
            const { thumb } = await barParts(page, bar);
            const from = await position(page, bar);
            await page.mouse.wheel(thumb.cx, thumb.cy, deltaY);
            actions.push(['wheel', bar, -deltaY / 100]);
            const expected = coreShows([...actions, ['show']], ',')[0][bar];
            assert.notEqual(expected, from, 'the core moves the bar');
            await page.waitFor(([b, p]) => Number(document.getElementById(b).getAttribute('aria-valuenow')) !== p,
                [bar, from], { what: `${bar} to move` });
            assert.equal(await position(page, bar), expected, `${bar} after the wheel by ${deltaY}`);
            await assertShowsCore(page, actions);
        }
        // The page itself does not scroll.
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    });
});

// The engines' drivers turn the wheel up and down only: the turns with a sideways part come
// from the page's own script, which the bar handles as any other.
test('a turn the core does not give the bar, a sideways one, stays the browser\'s', async () => {
    await withSimulation(browser, {}, async (page) => {
        const bar = 'ScrollBar1';
        const actions = [];
        for (const [deltaX, deltaY] of [[100, 0], [-100, 30], [30, -100], [-100, 0]]) {
            const axis = Math.abs(deltaX) > Math.abs(deltaY) ? 'sideways' : 'vertical';
            const turnsBar = layoutTable().wheelTurnsBar.fixed[axis];
            const from = await position(page, bar);
            const taken = await page.evaluate(([id, dx, dy]) => {
                const wheel = new WheelEvent('wheel', { deltaX: dx, deltaY: dy, bubbles: true, cancelable: true });
                document.getElementById(id).dispatchEvent(wheel);
                return wheel.defaultPrevented;
            }, [bar, deltaX, deltaY]);
            assert.equal(taken, turnsBar, `the page kept the turn by ${deltaX}, ${deltaY} from the browser`);
            if (turnsBar) {
                actions.push(['wheel', bar, -deltaY / 100]);
            }
            const expected = coreShows([...actions, ['show']], ',')[0][bar];
            assert.equal(await position(page, bar), expected, `${bar} after the turn by ${deltaX}, ${deltaY}`);
            assert.equal(expected !== from, turnsBar, 'the core moves the bar where it takes the turn');
        }
        await assertShowsCore(page, actions);
    });
});

// A phone's column is higher than its viewport: there the wheel and a finger over a bar
// scroll the page, and a finger moves the bar by its arrows alone.
test('over a page that scrolls, the wheel and a finger on the groove scroll the page and leave the bar', async () => {
    await withSimulation(browser, { viewport: { width: 390, height: 664 } }, async (page) => {
        const bar = 'ScrollBar1';
        const { position: start, singleStep } = range(bar);
        await page.evaluate((id) => document.getElementById(id).scrollIntoView({ block: 'center' }), bar);
        const before = await page.evaluate(() => scrollY);
        const { thumb } = await barParts(page, bar);
        await page.mouse.wheel(thumb.cx, thumb.cy, 100);
        await page.waitFor((y) => scrollY > y, before, { what: 'the page to scroll' });
        assert.equal(await position(page, bar), start, 'the wheel moved the bar');

        const parts = await barParts(page, bar);
        if (!lacks.touchPointer) {
            const groove = (parts.thumb.x + parts.thumb.width + parts.add.x) / 2;
            await page.touchDrag([{ x: groove, y: parts.thumb.cy }]);
            assert.equal(await position(page, bar), start, 'a finger on the groove moved the bar');
        }
        await page.touchDrag([{ x: parts.add.cx, y: parts.add.cy }]);
        await assertShowsCore(page, [['yzoom', start + singleStep]]);
    });
});

test('the middle button puts the thumb under the pointer and drags it from there', { skip: lacks.middleButton }, async () => {
    await withSimulation(browser, {}, async (page) => {
        const { bar, thumb } = await barParts(page, 'ScrollBar1');
        const x = bar.x + 0.75 * bar.width;
        await page.mouse.move(x, bar.cy);
        await page.mouse.down('middle');
        const centred = async (pointer) => {
            const { thumb: moved } = await barParts(page, 'ScrollBar1');
            assert.ok(Math.abs(moved.cx - pointer) <= 1.5, `thumb at ${moved.cx}, pointer at ${pointer}`);
        };
        const jumped = await position(page, 'ScrollBar1');
        const { position: start, singleStep } = range('ScrollBar1');
        assert.ok(jumped > start + 2 * singleStep, `one click jumps, not steps: ${jumped}`);
        await centred(x);
        await page.mouse.move(thumb.cx, bar.cy);
        await centred(thumb.cx);
        await page.mouse.up('middle');
        const dragged = await position(page, 'ScrollBar1');
        assert.ok(Math.abs(dragged - start) <= 2, `dragged back to ${dragged}`);
        await assertShowsCore(page, [['yzoom', dragged]]);
        assert.deepEqual(await dialogs(page), []);
    });
});

test('an arrow held down repeats until it is let go', async () => {
    await withSimulation(browser, withTimers, async (page) => {
        await settled(page);
        const { add } = await barParts(page, 'ScrollBar2');
        await page.mouse.move(add.cx, add.cy);
        await page.mouse.down();
        const { position: start, singleStep } = range('ScrollBar2');
        await page.waitFor((five) => Number(document.getElementById('ScrollBar2').getAttribute('aria-valuenow')) >= five,
            start + 5 * singleStep, { what: 'the held arrow to step five times' });
        await page.mouse.up();
        assert.equal(await pendingTimers(page), 0, 'a step is still to come');
        const reached = await position(page, 'ScrollBar2');
        await assertShowsCore(page, [['xzoom', reached]]);
    });
});

// The box takes the pointer, so the bar never sees the button go up: the arrow must not go
// on stepping behind the box, nor the thumb follow the pointer afterwards.
for (const part of ['arrow', 'thumb']) {
    test(`a held ${part} lets go when its change opens an error box`, async () => {
        await withSimulation(browser, withTimers, async (page) => {
            // N = 0 at the first step on the disk: every redraw divides by zero.
            const failing = fields('3', '0', '0,05574', '0,19');
            for (const [, field, text] of failing) {
                await page.fill(`#${field}`, text);
            }
            await settled(page);
            const { add, thumb } = await barParts(page, 'ScrollBar1');
            const start = part === 'arrow' ? add : thumb;
            await page.mouse.move(start.cx, start.cy);
            await page.mouse.down();
            if (part === 'thumb') {
                await page.mouse.move(start.cx + 10, start.cy);
            }
            await page.waitFor(() => document.getElementById('ErrorBox').open, undefined, { what: 'the error box' });
            assert.equal(await pendingTimers(page), 0, 'a step is still to come');
            const reached = await position(page, 'ScrollBar1');
            assert.ok(reached > range('ScrollBar1').position, `the first change came: ${reached}`);
            // Still held, the pointer moves on: the bar no longer follows it.
            await page.mouse.move(start.cx + 20, start.cy);
            assert.equal(await position(page, 'ScrollBar1'), reached);
            await page.mouse.up();
            await assertShowsCore(page, [...failing, ['yzoom', reached]]);
            assert.equal((await dismissDialogs(page)).length, 1, 'one error box');
        });
    });
}
