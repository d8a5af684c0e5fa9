// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The scenario set (tests/scenarios/scenarios.h) played on the page as a user, by mouse
// and keyboard: after each step the page shows what the core's window shows, the texts,
// checks, positions, picture, the plot's description, the error boxes, the focus and,
// where they change, the Tab stops.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './support/browser.mjs';
import { scenarios } from './support/scenario_player.mjs';
import { controls, dialogs, differences, focused, nextFrame, picture, playAsUser, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The stops Tab visits from the first one; the page's last hands the focus to the
// browser, so the walk stops there.
async function tabWalk(page, stops) {
    await page.focus(`#${stops[0]}`);
    const walked = [await focused(page)];
    for (let i = 1; i < stops.length; ++i) {
        await page.press('Tab');
        walked.push(await focused(page));
    }
    return walked;
}

async function differencesFromCore(page, core, web, tabStopsBefore) {
    const { found } = differences(core, web);
    const focus = await focused(page);
    if (focus !== core.focus) {
        found.push(`focus: core ${core.focus}, web ${focus}`);
    }
    if (JSON.stringify(core.tabStops) !== JSON.stringify(tabStopsBefore)) {
        const walked = await tabWalk(page, core.tabStops);
        if (JSON.stringify(walked) !== JSON.stringify(core.tabStops)) {
            found.push(`Tab stops: core ${core.tabStops.join(' ')}, web ${walked.join(' ')}`);
        }
        await page.focus(`#${core.focus}`);
    }
    return found;
}

for (const { name, steps, shows } of scenarios(',')) {
    test(name, async () => {
        const page = await openPage(browser, { locale: 'de-DE' });
        try {
            await ready(page);
            await nextFrame(page);
            const start = { ...await controls(page), ...await picture(page), messages: (await dialogs(page)).map((box) => box.message) };
            const report = (await differencesFromCore(page, shows[0], start, [])).map((found) => `start-up: ${found}`);
            for (const [i, step] of steps.entries()) {
                const [web] = await playAsUser(page, [step, ['show']]);
                const found = await differencesFromCore(page, shows[i + 1], web, shows[i].tabStops);
                report.push(...found.map((difference) => `${shows[i + 1].label}: ${difference}`));
            }
            assert.deepEqual(report, []);
        } finally {
            await page.close();
        }
    });
}
