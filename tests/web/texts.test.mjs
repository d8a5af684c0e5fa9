// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The field texts and readouts under a German, an English and an Egyptian Arabic browser:
// the separator is the browser language's, for writing and reading (Arabic's of two bytes),
// and every text is the desktop's; and the plot's description that a screen reader hears.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { lacks, launch, openPage, withSimulation } from './support/browser.mjs';
import { desktopShows } from './support/reference.mjs';
import { controls, differences, dismissDialogs, playAsUser, ready } from './support/window.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Egyptian Arabic's separator, U+066B, is two bytes in UTF-8.
const locales = [['de-DE', ','], ['en-US', '.'], ['ar-EG', '\u066B']];
// Written with ',' and turned into the locale's separator.
const inLocale = (text, separator) => text.replaceAll(',', separator);

// The planets' field texts and the default planet's readouts, as the desktop shows them.
const presetTexts = {
    RadioButton1: ['0,3695', '0,2774', '0,103863', '0,08'],
    RadioButton2: ['0,4378', '0,1538', '0,05574', '0,19'],
    RadioButton3: ['0,58', '1E-5', '0,055', '0,6'],
    RadioButton4: ['0,28689', '0,46809', '0,03632', '0,21'],
    RadioButton5: ['0,231', '0,517', '0,0713', '0,183'],
    RadioButton6: ['0', '0', '0', '0'],
};

for (const [locale, separator] of locales) {
    test(`${locale}: start-up texts, readouts and every planet's texts`, async () => {
        const page = await openPage(browser, { locale });
        try {
            // The fields are filled once the core has started.
            await ready(page);
            const start = await controls(page);
            assert.deepEqual([start.Edit3, start.Edit4, start.Edit5, start.Edit6],
                presetTexts.RadioButton2.map((text) => inLocale(text, separator)));
            assert.deepEqual([start.Edit1, start.Edit2, start.planet, start.CheckBox1, start.CheckBox2],
                ['', '', 'RadioButton2', true, false]);
            await page.click('#Button7');
            await page.click('#Button1');
            assert.equal((await controls(page)).Edit1, inLocale('0,372 %', separator));
            await page.click('#CheckBox2');
            await page.click('#Button1');
            const both = await controls(page);
            assert.deepEqual([both.Edit1, both.Edit2], [inLocale('0,372 %', separator), inLocale('0,311 %', separator)]);

            for (const [planet, texts] of Object.entries(presetTexts)) {
                await page.click(planet === 'RadioButton1' ? '#RadioButton2' : '#RadioButton1');
                await page.click('#Button1');
                await page.click(`#${planet}`);
                const shown = await controls(page);
                assert.deepEqual([shown.Edit3, shown.Edit4, shown.Edit5, shown.Edit6],
                    texts.map((text) => inLocale(text, separator)), planet);
                assert.deepEqual([shown.Edit1, shown.Edit2], ['', ''], `${planet} empties the readouts`);
            }
            await page.click('#RadioButton1');
            await page.click('#Button1');
            assert.equal((await controls(page)).Edit1, inLocale('1,297 %', separator));
            await page.click('#RadioButton6');
            await page.click('#Button1');
            assert.deepEqual([(await controls(page)).Edit1, (await controls(page)).Edit2],
                [inLocale('0,000 %', separator), inLocale('0,000 %', separator)]);
        } finally {
            await page.close();
        }
    });

    // What the parser reads and the readouts it leads to, against the desktop core.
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
        const desktop = desktopShows(actions, separator);
        await withSimulation(browser, { locale }, async (page) => {
            const web = await playAsUser(page, actions);
            const report = desktop.map((shown, i) => ({ label: shown.label, ...differences(shown, web[i]) }))
                .filter(({ found }) => found.length > 0).map(({ label, found }) => `${label}: ${found.join(' | ')}`);
            assert.deepEqual(report, []);
        });
        // The desktop's own words for some of them, so that a fault shared by both sides
        // shows too.
        const byLabel = Object.fromEntries(desktop.map((shown) => [shown.label, shown]));
        assert.deepEqual(byLabel[`u1 "0${other}5"`].messages, [`'0${other}5' ist kein gültiger Gleitkommawert.`]);
        assert.deepEqual(byLabel['u1 ""'].messages, ["'' ist kein gültiger Gleitkommawert."]);
        assert.deepEqual(byLabel['u1 "1E400"'].messages, ['Gleitkommaüberlauf.']);
        assert.deepEqual([byLabel['ratio 1'].Edit1, byLabel['ratio 1'].Edit2],
            [inLocale('-9900,000 %', separator), inLocale('100,000 %', separator)]);
        assert.equal(byLabel['ratio 1234'].Edit2, inLocale('1,522756E8 %', separator));
        assert.equal(byLabel['ratio 0,055'].Edit2, inLocale('0,303 %', separator));
    });
}

// What the engine hands a screen reader as the plot's description.
async function plotDescription(page) {
    const plot = (await page.accessibilityTree()).filter((node) => node.role === 'image' && node.name === 'Lichtkurve');
    assert.equal(plot.length, 1, 'one image named "Lichtkurve"');
    return plot[0].description ?? '';
}

// The desktop window's sentences (tests/desktop/window_test.cpp).
const empty = 'Die Fläche ist leer.';
const limbDarkened = 'die Kurve mit Randverdunkelung (schwarz), Helligkeitsverlust 0,372 %';
const uniform = 'die Kurve ohne Randverdunkelung (grau), Helligkeitsverlust 0,311 %';
const drawn = (yZoom, xZoom, curves) => `Gezeichnet bei y-Zoom ${yZoom} und x-Zoom ${xZoom}: ${curves}.`;

test('the plot describes itself as on the desktop after compute, Löschen, zoom and errors', { skip: lacks.accessibilityTree }, async () => {
    await withSimulation(browser, { locale: 'de-DE' }, async (page) => {
        assert.equal(await plotDescription(page), empty);
        await page.click('#Button1');
        assert.equal(await plotDescription(page), drawn(60, 55, limbDarkened));
        await page.click('#CheckBox2');
        await page.click('#Button1');
        assert.equal(await plotDescription(page), drawn(60, 55, `${limbDarkened} und ${uniform}`));
        await page.focus('#ScrollBar1');
        await page.press('ArrowRight');
        assert.equal(await plotDescription(page), drawn(61, 55, `${limbDarkened} und ${uniform}`));
        await page.click('#Button4');
        assert.equal(await plotDescription(page), empty);

        // N = 0 at the first step on the disk: the flat start of the curve is drawn.
        await page.fill('#Edit3', '3');
        await page.fill('#Edit4', '0');
        await page.click('#Button1');
        assert.deepEqual(await dismissDialogs(page), ['Gleitkommadivision durch Null.']);
        assert.equal(await plotDescription(page),
            drawn(61, 55, 'der Anfang der Kurve mit Randverdunkelung (schwarz), bis ein Fehler sie abbrach'));
        await page.fill('#Edit5', 'abc');
        await page.click('#Button1');
        assert.deepEqual(await dismissDialogs(page), ["'abc' ist kein gültiger Gleitkommawert."]);
        assert.equal(await plotDescription(page), `${empty} Die Kurve mit Randverdunkelung (schwarz) brach mit einem Fehler ab.`);
        // A planet empties the readouts but leaves the picture, and so its description.
        await page.click('#RadioButton1');
        await page.click('#RadioButton2');
        await page.click('#Button1');
        await page.click('#RadioButton1');
        assert.equal(await plotDescription(page), drawn(61, 55, `${limbDarkened} und ${uniform}`));
    });
});
