// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Debian's Chromium driven by playwright-core: nothing downloads a browser, and every
// test file starts its own and stops it.
import { existsSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

async function loadDriver() {
    try {
        return (await import('playwright-core')).chromium;
    } catch (error) {
        throw new Error(`playwright-core is missing (${error.code}): run "npm ci" in tests/web, as scripts/install-deps.sh does`);
    }
}
const chromium = await loadDriver();

export const pagePath = process.env.LUMIDIP_WEB_PAGE ?? new URL('../../../build/web/lumidip.html', import.meta.url).pathname;
export const pageUrl = pathToFileURL(pagePath).href;

// Chromium's own traffic (updates, sync, field trials) is switched off, so that any
// request the tests see comes from the page.
const flags = [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export async function launch() {
    if (!existsSync(pagePath)) {
        throw new Error(`the web edition's page ${pagePath} is missing: build it with ` +
            '"cmake --preset web && cmake --build --preset web" (or set LUMIDIP_WEB_PAGE)');
    }
    // launch() gives each browser a fresh profile of its own in a temporary directory.
    return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags });
}

// A page of the web edition in a new context; `requests` collects every URL it asks for.
export async function openPage(browser, { locale = 'de-DE', permissions = [], initScript } = {}) {
    const context = await browser.newContext({ locale, permissions, viewport: { width: 1100, height: 800 } });
    const page = await context.newPage();
    const requests = [];
    const errors = [];
    page.on('request', (request) => requests.push(request.url()));
    page.on('pageerror', (error) => errors.push(String(error)));
    if (initScript) {
        await page.addInitScript(initScript);
    }
    await page.goto(pageUrl);
    return { context, page, requests, errors };
}

// Opens a page, leaves the intro page as a user does and hands it to `body`.
export async function withSimulation(browser, options, body) {
    const opened = await openPage(browser, options);
    try {
        await opened.page.click('#Button7');
        await body(opened.page, opened);
        if (opened.errors.length > 0) {
            throw new Error(`the page raised ${opened.errors.join('; ')}`);
        }
    } finally {
        await opened.context.close();
    }
}
