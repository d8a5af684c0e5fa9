// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// axe-core's WCAG 2.0–2.2 A and AA rules and its best practices over the page in each
// state a user meets (the intro page, a drawn curve, an open error box), at the sizes of
// a large screen, the core's narrowest one and one inside each of its arrangements. The
// engine is handed axe's script as the driver runs any other; the page's policy stays as
// it is, so what axe reads is the page a user gets.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { appFolder, framedPage, launch, openPage } from './support/browser.mjs';
import { startFolderServer } from './support/folder_server.mjs';
import { layoutTable } from './support/scenario_player.mjs';
import { dialogs, ready } from './support/window.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// The narrowest screen a reader's zoom leaves, and each of the core's arrangements at the
// smallest viewport of its first range.
const { narrowest, list } = layoutTable().arrangements;
const firstOfEachKind = list.filter(({ kind }, i) => list.findIndex((other) => other.kind === kind) === i);
const sizes = [{ width: 1280, height: 1024 }, narrowest, ...firstOfEachKind.map(({ smallest }) => smallest)]
    .filter((size, i, all) => all.findIndex((other) => other.width === size.width && other.height === size.height) === i);

let browser;
let server;
before(async () => {
    browser = await launch();
    server = await startFolderServer({ folder: appFolder });
});
after(async () => {
    await browser?.close();
    await server?.stop();
});

// The page with a viewport of that size. Where the engine's window cannot be made so
// small (MiniBrowser's is 447 px wide at least), the published folder's page in a frame of
// that size stands in: the frame is its viewport.
async function openAt(width, height) {
    const page = await openPage(browser, { viewport: { width, height } });
    const viewport = () => [innerWidth, innerHeight];
    if (JSON.stringify(await page.evaluate(viewport)) === JSON.stringify([width, height])) {
        return { page, close: () => page.close() };
    }
    await page.close();
    const path = `/frame-${width}x${height}.html`;
    server.pages[path] = `<!DOCTYPE html><html lang="de"><head><meta charset="utf-8"><title>Rahmen</title></head>
<body style="margin:0"><iframe src="${server.url()}" style="border:0;width:${width}px;height:${height}px"></iframe></body></html>`;
    const framing = await openPage(browser, { url: server.url(path) });
    const framed = await framedPage(framing);
    await framed.waitFor(() => document.getElementById('Button7') !== null, undefined, { what: 'the page in the frame' });
    assert.deepEqual(await framed.evaluate(viewport), [width, height], 'the frame\'s viewport');
    return { page: framed, close: () => framing.close() };
}

// Runs in the page: axe's findings, each rule with the elements it found.
async function axeFindings(runOnly) {
    const { violations } = await window.axe.run(document, { runOnly: { type: 'tag', values: runOnly } });
    return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

for (const { width, height } of sizes) {
    test(`axe finds nothing at ${width} × ${height} on the intro page, after a compute and with an error box`, async () => {
        const { page, close } = await openAt(width, height);
        try {
            await ready(page);
            await page.evaluate(`(() => { ${axeSource}\n; return typeof window.axe.run; })()`);
            const found = { intro: await page.evaluate(axeFindings, tags) };
            await page.click('#Button7');
            await page.click('#Button1');
            found.computed = await page.evaluate(axeFindings, tags);
            await page.fill('#Edit5', 'abc');
            await page.click('#Button1');
            assert.equal((await dialogs(page)).length, 1, 'an error box is open');
            found.errorBox = await page.evaluate(axeFindings, tags);
            assert.deepEqual(found, { intro: [], computed: [], errorBox: [] });
            assert.deepEqual(await page.errors(), []);
        } finally {
            await close();
        }
    });
}
