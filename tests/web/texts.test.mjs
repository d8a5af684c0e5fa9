// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The field texts and readouts under a German, an English and an Egyptian Arabic browser:
// the separator is the browser language's, for writing and reading (Arabic's of two bytes),
// and every text is the core's; the plot's description that a screen reader hears; and the
// page's own description, which link previews show.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { appFolder, lacks, launch, openPage, pageUrl, withSimulation } from './support/browser.mjs';
import { startFolderServer } from './support/folder_server.mjs';
import { coreShows, layoutTable, scenarios } from './support/scenario_player.mjs';
import { differences, playAsUser, playScenario, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Egyptian Arabic's separator, U+066B, is two bytes in UTF-8.
const locales = [['de-DE', ','], ['en-US', '.'], ['ar-EG', '\u066B']];
// Written with ',' and turned into the locale's separator.
const inLocale = (text, separator) => text.replaceAll(',', separator);
const scenario = (separator, name) => scenarios(separator).find((played) => played.name === name);

for (const [locale, separator] of locales) {
    test(`${locale}: start-up texts, readouts and every planet's texts`, async () => {
        const page = await openPage(browser, { locale });
        try {
            // The fields are filled once the core has started.
            await ready(page);
            assert.deepEqual(await playScenario(page, scenario(separator, 'every planet')), []);
        } finally {
            await page.close();
        }
    });

    // What the parser reads and the readouts it leads to, against the core.
    test(`${locale}: typed numbers are read with the locale's separator only`, async () => {
        const other = separator === ',' ? '.' : ',';
        // Written with ',' for the locale's separator and '#' for the other one.
        const typed = ['0,5', '5E-1', '+0,5', ',5', '5,', ',', '  0,5  ', '5e', '1E-5', '0#5', '', '   ', '1E5000',
            '1E400', '\t1'].map((text) => inLocale(text, separator).replaceAll('#', other));
        const actions = [['check', 'CheckBox2', '1']];
        for (const text of typed) {
            actions.push(['field', 'Edit3', text], ['compute'], ['show', `u1 "${text}"`]);
        }
        // The readouts' widest and narrowest forms.
        for (const ratio of ['1', '1234', '0,055']) {
            actions.push(['field', 'Edit3', inLocale('0,4378', separator)], ['field', 'Edit5', inLocale(ratio, separator)], ['compute'],
                ['show', `ratio ${ratio}`]);
        }
        const core = coreShows(actions, separator);
        await withSimulation(browser, { locale }, async (page) => {
            const web = await playAsUser(page, actions);
            const report = core.map((shown, i) => ({ label: shown.label, ...differences(shown, web[i]) }))
                .filter(({ found }) => found.length > 0).map(({ label, found }) => `${label}: ${found.join(' | ')}`);
            assert.deepEqual(report, []);
        });
        // The cases are what they claim: the other separator, nothing and an overflow each
        // raise one box, and the ratios give readouts. Their words are the core's own
        // tests' to pin.
        const byLabel = Object.fromEntries(core.map((shown) => [shown.label, shown]));
        for (const refused of [`0${other}5`, '', '1E400']) {
            assert.equal(byLabel[`u1 "${refused}"`].messages.length, 1, refused);
        }
        for (const ratio of ['1', '1234', '0,055']) {
            assert.ok(byLabel[`ratio ${ratio}`].Edit1 !== '' && byLabel[`ratio ${ratio}`].Edit2 !== '', ratio);
        }
    });
}

// What the engine hands a screen reader as the plot's description.
async function plotDescription(page) {
    const plot = (await page.accessibilityTree()).filter((node) => node.role === 'image' && node.name === 'Lichtkurve');
    assert.equal(plot.length, 1, 'one image named "Lichtkurve"');
    return plot[0].description ?? '';
}

// The scenarios that change the description, step by step.
const describing = ["the plot's description follows compute, Löschen, zoom and the boxes", 'errors'];

for (const name of describing) {
    test(`the plot describes itself to a screen reader as the core's window does: ${name}`, { skip: lacks.accessibilityTree }, async () => {
        const { steps, shows } = scenario(',', name);
        const page = await openPage(browser, { locale: 'de-DE' });
        try {
            await ready(page);
            const report = [];
            for (const [i, step] of steps.entries()) {
                await playAsUser(page, [step, ['show']]);
                const description = await plotDescription(page);
                if (description !== shows[i + 1].description) {
                    report.push(`${shows[i + 1].label}: ${JSON.stringify(description)}, not ${JSON.stringify(shows[i + 1].description)}`);
                }
            }
            assert.deepEqual(report, []);
        } finally {
            await page.close();
        }
    });
}

// The file a teacher opens and the published folder's page, as a learning platform's
// preview reads them: the browser's own parse of the attribute gives the core's sentence.
test("the page and the published folder's page describe themselves in the core's words", async () => {
    const { description } = layoutTable().texts;
    assert.ok(description, 'the layout table gives the page a description');
    const server = await startFolderServer({ folder: appFolder });
    try {
        for (const url of [pageUrl, server.url()]) {
            const page = await openPage(browser, { url });
            try {
                const described = await page.evaluate(() => [...document.querySelectorAll('meta[name="description"]')]
                    .map((meta) => meta.content));
                assert.deepEqual(described, [description], url);
            } finally {
                await page.close();
            }
        }
    } finally {
        await server.stop();
    }
});
