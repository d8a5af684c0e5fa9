// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The engine the tests drive, chosen by LUMIDIP_BROWSER (chromium, firefox or webkit;
// chromium when unset), each a Debian package: nothing downloads a browser, and every
// test file starts its own and stops it.
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import { Page } from './page.mjs';

const adapters = { chromium: './chromium.mjs', firefox: './firefox.mjs', webkit: './webkit.mjs' };
export const engine = process.env.LUMIDIP_BROWSER || 'chromium';
if (!(engine in adapters)) {
    throw new Error(`LUMIDIP_BROWSER=${engine}: the engines are ${Object.keys(adapters).join(', ')}`);
}
const adapter = await import(adapters[engine]);
export const engineName = adapter.name;
// What this engine cannot do for a test, each with the reason: a test that needs it is
// skipped with that reason.
export const lacks = adapter.lacks;

export const pagePath = process.env.LUMIDIP_WEB_PAGE ?? new URL('../../../build/web/lumidip.html', import.meta.url).pathname;
export const pageUrl = pathToFileURL(pagePath).href;
// Larger than the window, which then shows at its own size.
const largeViewport = { width: 1100, height: 800 };

export async function launch() {
    if (!existsSync(pagePath)) {
        throw new Error(`the web edition's page ${pagePath} is missing: build it with ` +
            '"cmake --preset web && cmake --build --preset web" (or set LUMIDIP_WEB_PAGE)');
    }
    return adapter.launch();
}

// A page of the web edition with a fresh state of its own. The clipboard permissions
// are the only ones the page asks for; initScript runs before the page's scripts.
// inRunningBrowser opens it as a teacher opens the file in a browser that runs already, in
// a new tab beside the others rather than in a fresh browser context (where the engine
// has both, see lacks.freshContext); the pages then share their permissions and storage.
// viewport is the page's size in CSS pixels.
export async function openPage(browser, { locale = 'de-DE', permissions = [], initScript, inRunningBrowser = false,
    viewport = largeViewport } = {}) {
    return new Page(await browser.open(pageUrl, { locale, permissions, initScript, viewport, inRunningBrowser }));
}

// Opens a page, leaves the intro page as a user does and hands it to `body`.
export async function withSimulation(browser, options, body) {
    const page = await openPage(browser, options);
    try {
        await page.click('#Button7');
        await body(page);
        const errors = await page.isClosed() ? [] : await page.errors();
        if (errors.length > 0) {
            throw new Error(`the page raised ${errors.join('; ')}`);
        }
    } finally {
        await page.close();
    }
}
