// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The web edition's pictures, readouts and messages against the core's on
// seeded random cases in one run: planets as they load, realistic parameters, wide
// ranges, extreme values and failing inputs, at random zoom positions. The cases are
// played as DOM events inside the page, a batch per evaluation, and the counts of
// differing pictures and pixels are printed whether or not they are 0.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { engine, engineName, launch, withSimulation } from './support/browser.mjs';
import { coreShows, randomActions } from './support/scenario_player.mjs';
import { differences, playInside } from './support/window.mjs';

// Firefox and WebKit take three and five times as long as Chromium a case: fewer of them
// keep each engine's run within about a minute and a half on two cores.
const defaultCount = { chromium: 2000, firefox: 500, webkit: 300 }[engine];
const seed = Number(process.env.LUMIDIP_RANDOM_SEED ?? 20261216);
const count = Number(process.env.LUMIDIP_RANDOM_CASES ?? defaultCount);
const batch = 50;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

test(`${count} random cases (seed ${seed}) show the core's pictures, texts and messages`, async (t) => {
    const actions = randomActions(',', seed, count);
    const core = coreShows(actions, ',');
    assert.equal(core.length, count);
    const web = [];
    await withSimulation(browser, { locale: 'de-DE' }, async (page) => {
        for (let start = 0; start < actions.length;) {
            let end = start;
            for (let shows = 0; end < actions.length && shows < batch; ++end) {
                shows += actions[end][0] === 'show' ? 1 : 0;
            }
            web.push(...await playInside(page, actions.slice(start, end)));
            start = end;
        }
    });
    assert.equal(web.length, count);

    let pictures = 0;
    let pixels = 0;
    const reports = [];
    core.forEach((shown, i) => {
        const { found, pixels: differing } = differences(shown, web[i]);
        pictures += differing > 0 ? 1 : 0;
        pixels += differing;
        if (found.length > 0) {
            reports.push(`${shown.label}: ${found.join(' | ')}`);
        }
    });
    const kinds = {};
    for (const { label } of core) {
        const kind = label.split('-')[1];
        kinds[kind] = (kinds[kind] ?? 0) + 1;
    }
    const failing = core.filter((shown) => shown.messages.length > 0).length;
    const summary = `${engineName}: ${count} cases (${Object.entries(kinds).map(([k, n]) => `${n} ${k}`).join(', ')}; ` +
        `${failing} with an error box): ${pictures} differing pictures, ${pixels} differing pixels, ` +
        `${reports.length} cases differing in anything`;
    t.diagnostic(summary);
    console.log(summary);
    assert.deepEqual(reports.slice(0, 20), []);
});
