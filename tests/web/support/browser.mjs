// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The engine the tests drive, chosen by LUMIDIP_BROWSER (chromium, firefox or webkit;
// chromium when unset), each a Debian package: nothing downloads a browser, and every
// test file starts its own and stops it.
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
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
// The device pixel ratios the engine's screens have, where it can give the page no other.
export const screenRatios = adapter.screenRatios;

export const pagePath = process.env.LUMIDIP_WEB_PAGE ?? new URL('../../../build/web/lumidip.html', import.meta.url).pathname;
export const pageUrl = pathToFileURL(pagePath).href;
// The folder to publish on a web server, which the web build writes beside the page.
export const appFolder = join(dirname(pagePath), 'lumidip');
// Larger than the window, which then shows at its own size.
const largeViewport = { width: 1100, height: 800 };

// wholeBrowser asks for the browser a user runs where the engine's driver otherwise gets
// its engine alone (Chromium's headless shell): what the browser itself answers, such as
// whether it would install the page as an app, and what the web bench times.
// screen starts it on a screen of that device pixel ratio with a viewport of that size in
// CSS px, for every page it opens ({ viewport, deviceScaleFactor }), where the engine can.
export async function launch({ wholeBrowser = false, screen } = {}) {
    if (!existsSync(pagePath)) {
        throw new Error(`the web edition's page ${pagePath} is missing: build it with ` +
            '"cmake --preset web && cmake --build --preset web" (or set LUMIDIP_WEB_PAGE)');
    }
    return adapter.launch({ wholeBrowser, screen });
}

// A page of the web edition with a fresh state of its own. The clipboard permissions
// are the only ones the page asks for; initScript runs before the page's scripts.
// inRunningBrowser opens it as a teacher opens the file in a browser that runs already, in
// a new tab beside the others rather than in a fresh browser context; the pages then
// share their permissions and storage.
// url opens another copy of the page, such as the published folder's on a test's server.
// forcedColors 'active' shows it as under a high-contrast theme (see lacks.forcedColors).
// viewport is the page's size in CSS pixels, deviceScaleFactor the device pixels per CSS
// pixel (see lacks.deviceScaleFactor): a browser's zoom of Z on a screen of W × H is a
// viewport of W / Z × H / Z at a ratio of Z.
// touch gives the page a touch screen, whose finger is a coarse pointer (see lacks.touchScreen).
export async function openPage(browser, { url = pageUrl, locale = 'de-DE', permissions = [], initScript, inRunningBrowser = false,
    forcedColors, viewport = largeViewport, deviceScaleFactor, touch = false } = {}) {
    return new Page(await browser.open(url, { locale, permissions, initScript, viewport, deviceScaleFactor, inRunningBrowser,
        forcedColors, touch }));
}

// The page in the first frame of a page that frames it, to be worked as a page of its own:
// its scripts run in the frame, the keys go to it, and the pointer lands where the frame's
// points lie in the framing page.
export async function framedPage(page) {
    const { tab } = page;
    const { x, y } = await page.evaluate(() => {
        const frame = document.querySelector('iframe');
        const box = frame.getBoundingClientRect();
        return { x: box.x + frame.clientLeft, y: box.y + frame.clientTop };
    });
    return new Page({
        ...tab,
        requests: null,
        ...tab.frame(),
        pointer: (steps) => tab.pointer(steps.map((step) => (step.type === 'move' ? { ...step, x: step.x + x, y: step.y + y } : step))),
    });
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
