// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The window in viewports smaller than itself, as on a laptop, a netbook and an upright
// tablet: once the intro page has gone it shrinks to fit, whole and inside the viewport,
// and a click or a touch lands on the control drawn at that point.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './support/browser.mjs';
import { layoutTable } from './support/scenario_player.mjs';
import { assertShowsCore, controls, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

const layout = layoutTable();
const named = (name) => layout.controls.find((control) => control.name === name);
const form = named('Form1').rect;

// A control's box in the window's own pixels, from its place in each parent.
function inWindow(name) {
    const { rect } = named(name);
    const box = { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
    for (let parent = named(named(name).parent); parent.kind !== 'Form'; parent = named(parent.parent)) {
        box.left += parent.rect.left;
        box.top += parent.rect.top;
    }
    return box;
}

// Runs in the page: the viewport, the window's box as drawn, and how far the page scrolls.
function drawnWindow() {
    const { x, y, width, height } = document.getElementById('Form1').getBoundingClientRect();
    const scrolling = document.scrollingElement;
    return { viewport: [innerWidth, innerHeight], box: { x, y, width, height },
        scrolls: [scrolling.scrollWidth > innerWidth, scrolling.scrollHeight > innerHeight] };
}

for (const [width, height] of [[1366, 657], [1024, 690], [768, 954]]) {
    test(`${width} × ${height}: the window shrinks to fit, and clicks and touches land where it is drawn`, async () => {
        const page = await openPage(browser, { viewport: { width, height } });
        try {
            await ready(page);
            // The intro page keeps its text at its size over a viewport too small for the
            // window (intro.test.mjs); the window shrinks under it once it has gone.
            await page.click('#Button7');
            assert.equal(await page.isVisible('#Panel8'), false, 'a click on "zur Simulation" leaves the intro page');
            const { viewport, box, scrolls } = await page.evaluate(drawnWindow);
            assert.deepEqual(viewport, [width, height], 'the viewport asked for');
            const scale = box.width / form.width;
            // Whole: in proportion, as large as the viewport allows, and nothing to scroll to.
            assert.ok(Math.abs(box.height / form.height - scale) < 0.002, `drawn ${box.width} × ${box.height}`);
            assert.ok(Math.abs(scale - Math.min(width / form.width, height / form.height)) < 0.002, `scale ${scale}`);
            assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5,
                `drawn at ${JSON.stringify(box)}`);
            assert.deepEqual(scrolls, [false, false], 'the page scrolls');

            // Where the user sees a control: its box in the window, scaled, at the window's place.
            const at = (name, dx = 0.5) => {
                const control = inWindow(name);
                return { x: box.x + scale * (control.left + dx * control.width),
                    y: box.y + scale * (control.top + control.height / 2) };
            };
            const click = ({ x, y }) => page.mouse.click(x, y);
            const tap = (point) => page.touchDrag([point]);

            await tap(at('RadioButton1'));
            await click(at('CheckBox2'));
            await tap(at('Button1'));
            assert.deepEqual(await controls(page).then(({ planet, CheckBox2 }) => [planet, CheckBox2]), ['RadioButton1', true]);
            // The bar's add arrow lies at its right end.
            const bar = inWindow('ScrollBar1');
            await tap(at('ScrollBar1', 1 - 3 / bar.width));
            await click(at('ScrollBar2', 3 / inWindow('ScrollBar2').width));
            // An arrow steps by the bar's single step from where it starts.
            const step = (name, by) => {
                const { range } = named(name);
                return range.position + by * range.singleStep;
            };
            const stepped = [['yzoom', step('ScrollBar1', 1)], ['xzoom', step('ScrollBar2', -1)]];
            await assertShowsCore(page, [['planet', 'RadioButton1'], ['check', 'CheckBox2', '1'], ['compute'], ...stepped]);
            await tap(at('Button4'));
            await assertShowsCore(page, [['planet', 'RadioButton1'], ['check', 'CheckBox2', '1'], ['compute'], ...stepped,
                ['clear']]);
            assert.deepEqual(await page.errors(), []);
        } finally {
            await page.close();
        }
    });
}
