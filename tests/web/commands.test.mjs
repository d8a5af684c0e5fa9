// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The intro page, the zoom bars by mouse and touch, the planet choice and the end, as a
// user meets them, each picture checked against the core.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, openPage, withSimulation } from './support/browser.mjs';
import { coreShows, layoutTable } from './support/scenario_player.mjs';
import { assertShowsCore, controls, dialogs, focused, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const panels = ['Panel1', 'Panel2', 'Panel3', 'Panel4', 'Panel5', 'Panel7'];

// Runs in the page: for each panel, whether the intro page is what lies at its centre.
function coveredByIntro(names) {
    const intro = document.getElementById('Panel8');
    return names.map((name) => {
        const box = document.getElementById(name).getBoundingClientRect();
        return intro.contains(document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2));
    });
}

test('the intro page covers the window at start-up and after Info; the plot survives it', async () => {
    const page = await openPage(browser);
    try {
        await ready(page);
        assert.deepEqual(await page.evaluate(coveredByIntro, panels), panels.map(() => true));
        assert.equal(await focused(page), 'Button7');
        // Real text that a reader can select and a screen reader can reach.
        assert.match(await page.innerText('#Panel8'), /Randverdunkelung/);
        await page.click('#Button7');
        assert.deepEqual(await page.evaluate(coveredByIntro, panels), panels.map(() => false));
        await assertShowsCore(page, []);
        await page.click('#Button1');
        await page.click('#Button5');
        assert.deepEqual(await page.evaluate(coveredByIntro, panels), panels.map(() => true));
        assert.equal(await focused(page), 'Button7');
        await page.click('#Button7');
        await assertShowsCore(page, [['compute']]);
    } finally {
        await page.close();
    }
});

// A browser whose WebAssembly is switched off, as some school devices' policies do.
function withoutWebAssembly() {
    delete window.WebAssembly;
}

test('without WebAssembly the intro page stays readable and the error box says why', async () => {
    const page = await openPage(browser, { initScript: withoutWebAssembly });
    try {
        await page.waitFor(() => document.getElementById('ErrorBox').open);
        assert.deepEqual((await dialogs(page)).map(({ message }) => message),
            [layoutTable().texts.noWebAssembly]);
        await page.click('#ErrorBoxOK');
        assert.match(await page.innerText('#Panel8'), /Randverdunkelung/);
        assert.equal(await page.isEnabled('#Button7'), false);
        assert.deepEqual(await page.errors(), []);
    } finally {
        await page.close();
    }
});

// The parts of a zoom bar on the screen: its arrows, its thumb and the track between.
async function barParts(page, bar) {
    return page.evaluate((id) => {
        const element = document.getElementById(id);
        const box = (node) => {
            const r = node.getBoundingClientRect();
            return { x: r.x, y: r.y, width: r.width, height: r.height, cx: r.x + r.width / 2, cy: r.y + r.height / 2 };
        };
        return { bar: box(element), sub: box(element.querySelector('.sub')), add: box(element.querySelector('.add')),
            thumb: box(element.querySelector('.thumb')) };
    }, bar);
}

// The parser may pause between the page's script and the core's much longer one, and
// run the page's timers in between (seen under load): start-up must wait for the core.
// Timers that fire at once while the page is still being read make that pause certain.
function timersFireAtOnce() {
    const setTimeout = window.setTimeout.bind(window);
    const requestAnimationFrame = window.requestAnimationFrame.bind(window);
    const loading = () => document.readyState === 'loading';
    window.setTimeout = (callback, ...rest) => (loading() ? callback() : setTimeout(callback, ...rest));
    window.requestAnimationFrame = (callback) =>
        (loading() ? callback(performance.now()) : requestAnimationFrame(callback));
}

test('the simulation opens even when the timers fire before the core\'s script has run', async () => {
    const page = await openPage(browser, { initScript: timersFireAtOnce });
    try {
        await ready(page);
        assert.equal(await page.isEnabled('#Button7'), true);
        assert.equal(await page.isVisible('[role="alertdialog"]'), false);
        assert.deepEqual(await page.errors(), []);
    } finally {
        await page.close();
    }
});

// Where each bar starts, and its steps.
const range = (bar) => layoutTable().controls.find((control) => control.name === bar).range;

test('the arrows move a bar by its single step and the track by its page step, each change redrawing', async () => {
    await withSimulation(browser, {}, async (page) => {
        const actions = [];
        const { position: start, singleStep, pageStep } = range('ScrollBar1');
        const clicks = [
            ['add', start + singleStep], ['sub', start], ['track after the thumb', start + pageStep],
            ['track before the thumb', start],
        ];
        for (const [part, position] of clicks) {
            const parts = await barParts(page, 'ScrollBar1');
            const point = part === 'add' || part === 'sub' ? parts[part]
                : part.endsWith('after the thumb') ? { cx: (parts.thumb.x + parts.thumb.width + parts.add.x) / 2, cy: parts.bar.cy }
                    : { cx: (parts.sub.x + parts.sub.width + parts.thumb.x) / 2, cy: parts.bar.cy };
            await page.mouse.click(point.cx, point.cy);
            actions.push(['yzoom', position]);
            assert.equal((await controls(page)).ScrollBar1, position, part);
            await assertShowsCore(page, actions);
        }
    });
});

test('dragging the thumb redraws on the way, not only where it is let go', async () => {
    await withSimulation(browser, {}, async (page) => {
        const { thumb } = await barParts(page, 'ScrollBar1');
        await page.mouse.move(thumb.cx, thumb.cy);
        await page.mouse.down();
        const seen = new Set();
        for (let dx = 1; dx <= 20; ++dx) {
            await page.mouse.move(thumb.cx + dx, thumb.cy);
            seen.add((await controls(page)).ScrollBar1);
        }
        // Still held: the picture is already the one of the position reached.
        const position = (await controls(page)).ScrollBar1;
        assert.ok(position > range('ScrollBar1').position && seen.size > 5, `positions ${[...seen]}`);
        await assertShowsCore(page, [['yzoom', position]]);
        await page.mouse.up();
        await assertShowsCore(page, [['yzoom', position]]);
    });
});

test('a touch drag of the thumb moves the bar as the mouse does', async () => {
    await withSimulation(browser, {}, async (page) => {
        const { thumb } = await barParts(page, 'ScrollBar2');
        const points = [{ x: thumb.cx, y: thumb.cy }];
        for (let dx = 2; dx <= 30; dx += 2) {
            points.push({ x: thumb.cx + dx, y: thumb.cy });
        }
        await page.touchDrag(points);
        const position = (await controls(page)).ScrollBar2;
        assert.ok(position > range('ScrollBar2').position, `x-zoom ${position}`);
        await assertShowsCore(page, [['xzoom', position]]);
    });
});

test('a planet loads its fields only when it becomes checked, and keeps the factor', async () => {
    const [{ planet: checked }] = coreShows([['show']], ',');
    // Another planet: the last of the planets' Tab stop (Corot 4b, with a tenth of the
    // vertical zoom, as the table has it now).
    const other = layoutTable().tabStops.find((stop) => stop.length > 1).at(-1);
    await withSimulation(browser, {}, async (page) => {
        await page.fill('#Edit3', '0,5');
        await page.click(`#${checked}`);
        assert.equal(await page.value('#Edit3'), '0,5', 'a click on the checked planet does nothing');
        await page.click(`#${other}`);
        await page.focus('#ScrollBar1');
        await page.press('ArrowRight');
        // The planet's vertical factor stays in the scale the bar sets.
        await assertShowsCore(page, [['field', 'Edit3', '0,5'], ['planet', other], ['focus', 'ScrollBar1'], ['key', 'Right']]);
    });
});

// A tab may not close itself; the page then says that Lumidip has ended and offers a
// fresh start, the nearest a page gets to the desktop's closed window.
test('the end button ends the simulation', async () => {
    await withSimulation(browser, {}, async (page) => {
        await page.click('#Button1');
        await page.click('#Button2');
        if (await page.isClosed()) {
            return;
        }
        assert.equal(await page.isVisible('#Form1'), false);
        assert.equal(await page.isVisible('#Ended'), true);
    });
});

test('the restart after the end opens the window afresh, as at start-up', { skip: lacks.keptTab }, async () => {
    await withSimulation(browser, {}, async (page) => {
        await page.click('#CheckBox2');
        await page.click('#Button1');
        await page.click('#Button2');
        assert.equal(await focused(page), 'Restart');
        assert.equal(await page.innerText('#Restart'), layoutTable().texts.restart);
        // Marks the ended page, which the fresh one no longer has.
        await page.evaluate(() => { window.lumidipEnded = true; });
        await page.click('#Restart');
        await page.waitFor(() => !('lumidipEnded' in window) && !document.getElementById('Button7').disabled,
            undefined, { what: 'the fresh page', reloading: true });
        assert.equal(await page.isVisible('#Ended'), false);
        assert.equal(await page.isVisible('#Panel8'), true);
        assert.equal(await focused(page), 'Button7');
        await page.click('#Button7');
        await assertShowsCore(page, []);
    });
});
