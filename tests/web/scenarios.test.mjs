// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The scenario set (tests/scenarios/scenarios.h) played on the page as a user, by mouse
// and keyboard: after each step the page shows what the core's window shows, the texts,
// checks, positions, picture, the plot's description, the error boxes, the focus,
// whether the sound plays and the sound button's caption, and, where they change, the
// Tab stops. The sound's end and a refusal are the scenario's steps, reported through
// the init script's Web Audio (support/sound_hooks.mjs).
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launch, openPage } from './support/browser.mjs';
import { scenarios } from './support/scenario_player.mjs';
import { soundHooksScript } from './support/sound_hooks.mjs';
import { playScenario, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

for (const { name, steps, shows } of scenarios(',')) {
    test(name, async () => {
        const page = await openPage(browser, { locale: 'de-DE', initScript: soundHooksScript() });
        try {
            await ready(page);
            assert.deepEqual(await playScenario(page, { steps, shows }), []);
        } finally {
            await page.close();
        }
    });
}
