// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// Debian's Firefox ESR through puppeteer-core over WebDriver BiDi (playwright's own
// Firefox protocol does not reach an ESR build), in a window on an X server of the
// test's own: headless, Firefox keeps only text on its clipboard, and the plot goes
// there as a picture. Keys and pointer go in as WebDriver input actions, as for WebKit.
import { importInstalled } from './installed.mjs';
import { keyValuesOf } from './webdriver.mjs';
import { startXvfb } from './xvfb.mjs';

const { default: puppeteer } = await importInstalled('puppeteer-core');

export const name = 'Firefox';
export const lacks = {
    cpuThrottling: 'only Chromium\'s driver slows the processor for a page',
    touchScreen: 'puppeteer-core over WebDriver BiDi cannot give the page a touch screen (the media feature any-pointer)',
    clipboardPermission: 'Firefox lets a click write the clipboard and asks for no permission that a test could withhold',
    accessibilityTree: 'WebDriver BiDi hands out no accessibility tree',
    installabilityReport: 'only Chromium tells a driver why it would not install a page as an app',
    clipboardFramePolicy: 'Firefox lets a click in a frame write the clipboard whatever the frame allows',
    forcedColors: 'puppeteer-core over WebDriver BiDi cannot turn on forced colours (the media feature forced-colors)',
    keptTab: 'Firefox lets a page close a tab with nothing else in its history, so the end button closes the tab and offers no restart',
};

export async function launch() {
    const x = await startXvfb();
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: false,
        env: { ...process.env, DISPLAY: x.display },
        extraPrefsFirefox: {
            // Firefox grants the asynchronous clipboard no permission a test could set:
            // reading it asks the user through a paste button, which this switch of
            // Firefox's own test suites skips.
            'dom.events.testing.asyncClipboard': true,
            // The web bench times single changes in the page, below Firefox's default
            // millisecond.
            'privacy.reduceTimerPrecision': false,
            // A finger lifted after more than Firefox's tap time (300 ms) makes no click,
            // and the driver's touch start and end are two round trips, which a loaded
            // machine can keep that far apart: the intro page's button tapped so on 2 cores
            // once left the intro page in place.
            'apz.max_tap_time': 60000,
        },
    });
    return {
        version: () => browser.version(),
        async open(url, { locale, initScript, viewport, deviceScaleFactor = 1, inRunningBrowser = false }) {
            const context = inRunningBrowser ? browser.defaultBrowserContext() : await browser.createBrowserContext();
            const page = await context.newPage();
            const requests = [];
            const errors = [];
            page.on('request', (request) => requests.push(request.url()));
            page.on('pageerror', (error) => errors.push(String(error)));
            await page.setViewport({ ...viewport, deviceScaleFactor });
            // navigator.language and Intl's default, as the browser's language setting.
            await page.emulateLocale(locale);
            // Firefox runs it in the blank document before the page too, which has no
            // clipboard, for one.
            if (initScript) {
                await page.evaluateOnNewDocument(`if (location.href === ${JSON.stringify(url)}) (${initScript})();`);
            }
            await page.goto(url);
            return {
                requests,
                errors: async () => errors,
                evaluate: (source) => page.evaluate(source),
                // The page in the first frame, whose scripts run there; keys and pointer
                // reach it as they reach the page that frames it.
                frame: () => ({
                    evaluate: (source) => page.frames().find((frame) => frame !== page.mainFrame()).evaluate(source),
                }),
                async pointer(steps) {
                    for (const step of steps) {
                        await (step.type === 'move' ? page.mouse.move(step.x, step.y)
                            : page.mouse[step.type]({ button: step.button }));
                    }
                },
                async wheel(x, y, deltaY) {
                    await page.mouse.move(x, y);
                    await page.mouse.wheel({ deltaY });
                },
                async press(keys) {
                    // The keys go straight into the page, also once Tab has moved the
                    // focus on to the browser's own controls, and the page would stay
                    // without focus. A user's Tabs through those controls lead back into
                    // the page at its start, whence Tab goes on to the first stop and
                    // Shift+Tab to the last: as a change of tab and back, which gives the
                    // page the focus, and a click on the bare corner of the viewport,
                    // which starts the next Tab there.
                    if (!await page.evaluate(() => document.hasFocus())) {
                        await (await browser.pages()).find((other) => other !== page).bringToFront();
                        await page.bringToFront();
                        await page.mouse.click(viewport.width - 1, viewport.height - 1);
                    }
                    for (const key of keys) {
                        const values = keyValuesOf(key);
                        for (const value of values) {
                            await page.keyboard.down(value);
                        }
                        for (const value of values.reverse()) {
                            await page.keyboard.up(value);
                        }
                    }
                },
                type: (text) => page.keyboard.type(text),
                async touch(points) {
                    const finger = await page.touchscreen.touchStart(points[0].x, points[0].y);
                    for (const point of points.slice(1)) {
                        await finger.move(point.x, point.y);
                    }
                    await finger.end();
                },
                screenshot: () => page.screenshot(),
                resize: (size) => page.setViewport({ ...size, deviceScaleFactor: page.viewport().deviceScaleFactor }),
                setDeviceScaleFactor: (ratio, viewport) => page.setViewport({ ...(viewport ?? page.viewport()),
                    deviceScaleFactor: ratio }),
                isClosed: async () => page.isClosed(),
                close: () => (inRunningBrowser ? page.close() : context.close()),
            };
        },
        async close() {
            await browser.close();
            await x.stop();
        },
    };
}
